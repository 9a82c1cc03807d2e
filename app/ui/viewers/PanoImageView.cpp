/*
 * Builds a 360-image viewer from three separate trees: the thumbnail panel in the side menu, the
 * full-screen overlay and a scene root with sphere and camera. The PanoImageController on the
 * thumbnail panel ties them together, holding pointers to all three, so it is created first and
 * passed to BuildSphereView to be filled in. Each tree is hidden on its own, since none is a child
 * of another.
 */
#include "app/ui/viewers/PanoImageView.h"

#include <memory>

#include "app/ui/viewers/ViewerTiles.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SphereMesh.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/PlatformUI.h"
#include "ui/style/UiBuilder.h"
#include "viewers/panoimages/PanoDragLook.h"
#include "viewers/panoimages/PanoImageController.h"
#include "viewers/panoimages/PanoImagesThumbnail.h"

namespace velmora::app {

using engine::RectTransform;
using engine::SceneObject;

namespace {

constexpr float kSphereRadius = 10.0f;
// Over every camera of the stage.
constexpr float kPanoCameraDepth = 100.0f;

// Creates the sphere and its camera under one root, so that switching that root on or off moves
// both together, and stores them in the viewer's fields.
void BuildSphereView(engine::Scene& scene, const std::string& name, PanoImageController& viewer) {
    engine::Layers::Define(kPanoImageLayer, "PanoImage");
    SceneObject& view = scene.CreateObject(name);
    SceneObject& cameraObject = view.CreateChild("PanoMainCamera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.depth = kPanoCameraDepth;
    camera.backgroundColor = {0, 0, 0, 1};
    // One bit for the sphere's layer: 1 << 14 is 16384, so this camera draws nothing from the
    // other layers. The sphere must be on the same layer or the view stays black.
    camera.cullingMask = 1u << kPanoImageLayer;
    cameraObject.AddComponent<PanoDragLook>();

    SceneObject& sphere = view.CreateChild("Sphere");
    sphere.SetLayer(kPanoImageLayer);
    auto& renderer = sphere.AddComponent<engine::MeshRenderer>();
    // The faces point inwards because the camera stands inside the sphere; those of an ordinary
    // sphere would be culled from there.
    renderer.SetMesh(engine::CreateInsideOutSphere(kSphereRadius));
    // A new material for each call, so a texture set on this sphere does not appear on another
    // widget set's.
    auto material = std::make_shared<engine::Material>();
    material->name = "PanoImage";
    material->shader = "Unlit/Texture";
    renderer.materials = {material};

    viewer.image360 = view;
    viewer.sphere = sphere;
    viewer.PanoMainCamera = &camera;
    view.SetActive(false);
}

}  // namespace

void BuildPanoImageView(SceneObject& sideMenuBody, SceneObject& viewParent, PlatformUI& set,
                        const UiBuilder& ui) {
    RectTransform& panel = ui.ScreenPanel(sideMenuBody, "PanoImageViewer");
    auto& viewer = panel.gameObject().AddComponent<PanoImageController>();
    // The last argument asks for a single column, which suits the narrow side menu.
    ViewerGrid grid = BuildViewerGrid(panel.gameObject(), "PanoThumbnails", ui, true);
    viewer.panoThumbnailPrefab = PictureTileTemplate<PanoImagesThumbnail>("PanoTile", ui);
    viewer.PanoThumnailContent = &grid.content;
    viewer.PanoThumnailParent = grid.scroll.gameObject();

    // Transparent: the 360 view shows through it.
    RectTransform& fullScreen = UiBuilder::Stretched(viewParent, "PanoImageFullScreen");
    RectTransform& close = TopRightButtonSlot(fullScreen.gameObject(), "CloseButtonSlot");
    ui.IconButton(close.gameObject(), "CloseButton", Icon::Close, ButtonRole::Secondary)
        .button.onClick.AddListener({&viewer, &PanoImageController::OnClosePanoClick});
    fullScreen.gameObject().SetActive(false);
    viewer.PanoImageFullScreen = fullScreen.gameObject();
    viewer.failureNotice = &BuildFailureNotice(viewParent, "PanoFailureNotice", ui);

    // The widget set's name goes into the root's name, which tells the views of several sets apart
    // in the scene.
    BuildSphereView(sideMenuBody.scene(), "Image360 " + set.gameObject().name(), viewer);
    set.panoImageController = &viewer;
    // The set gets the overlay, not the thumbnail panel, so its panoZoom is inactive until an
    // image is opened.
    set.panoZoom = fullScreen.gameObject();
    panel.gameObject().SetActive(false);
}

}  // namespace velmora::app
