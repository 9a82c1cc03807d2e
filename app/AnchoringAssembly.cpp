/*
 * Builds the AR half of the scene and the wall-drawing tool as object trees, and returns the
 * anchoring manager as a reference into the scene. BuildAnchoring runs two steps that share only
 * the scene: one wires session, camera, simulated room, anchor markers and line, the other the
 * wall menu, the wall manager and its on-screen panel. Solid forms shapes from scaled unit cubes,
 * Place positions UI rectangles, and the templates are functions that fill a root object given to
 * them.
 */
#include "app/AnchoringAssembly.h"

#include <functional>
#include <memory>
#include <string>

#include "core/config/APIManager.h"
#include "engine/ar/ARPlaneManager.h"
#include "engine/ar/ARPointCloudManager.h"
#include "engine/ar/ARRaycastManager.h"
#include "engine/ar/ARSession.h"
#include "engine/ar/ARSessionOrigin.h"
#include "engine/ar/SimulatedRoom.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "stage/anchoring/ARAnchorPlacementManager.h"
#include "stage/anchoring/AnchorLineRender.h"
#include "stage/interactables/FurnitureDraggable.h"
#include "stage/interactables/RotationController.h"
#include "stage/walls/Wall.h"
#include "stage/walls/WallInteraction.h"
#include "stage/walls/WallManager.h"
#include "stage/walls/WallMarker.h"
#include "stage/walls/WallToolPanel.h"
#include "stage/walls/WallUI.h"
#include "ui/style/UiBuilder.h"

namespace velmora::app {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

constexpr float kWallHeight = 2.5f;            // metres
constexpr float kWallThickness = 0.114f;       // metres, as the wall component's default
constexpr float kLabelHeight = 1.6f;           // metres above the floor, at eye height
constexpr float kLabelGap = 0.01f;             // metres in front of each face
constexpr float kMenuUnitsPerMetre = 1000.0f;  // the wall menu is laid out in millimetres
constexpr Color kFirstAnchorColor{0.10f, 0.65f, 0.95f, 1.0f};
constexpr Color kSecondAnchorColor{0.95f, 0.55f, 0.10f, 1.0f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

engine::MaterialPtr MakeMaterial(const std::string& name, const std::string& shader, const Color& color) {
    auto material = std::make_shared<engine::Material>();
    material->name = name;
    material->shader = shader;
    material->SetColor("_Color", color);
    return material;
}

// Appends one cube face with four vertices of its own, so neighbouring faces keep separate flat
// normals and texture corners at a shared edge. `normal` and `up` must be unit length and at right
// angles, or `right` comes out too short. For normal (0, 0, -1) and up (0, 1, 0), `right` is (1,
// 0, 0) and the first corner is (-0.5, -0.5, -0.5).
void AddFace(engine::Mesh& mesh, const Vector3& normal, const Vector3& up) {
    // Seen from outside, the corners run bottom-left, top-left, top-right, bottom-right.
    const Vector3 right = glm::cross(up, -normal);
    const Vector3 centre = normal * 0.5f;
    const Vector3 u = right * 0.5f;
    const Vector3 v = up * 0.5f;
    // Taken before the four pushes below, so it is the index of this face's first vertex: 0 for
    // the first face, 4 for the second, whose triangles become 4, 5, 6 and 4, 6, 7.
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    const Vector3 corners[] = {centre - u - v, centre - u + v, centre + u + v, centre + u - v};
    const Vector2 uvs[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (int i = 0; i < 4; ++i) {
        mesh.positions.push_back(corners[i]);
        mesh.normals.push_back(normal);
        mesh.uvs.push_back(uvs[i]);
    }
    mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

// A cube of side 1 around its origin.
engine::MeshPtr UnitCube() {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "Cube";
    AddFace(*mesh, {1, 0, 0}, {0, 1, 0});
    AddFace(*mesh, {-1, 0, 0}, {0, 1, 0});
    AddFace(*mesh, {0, 0, 1}, {0, 1, 0});
    AddFace(*mesh, {0, 0, -1}, {0, 1, 0});
    // The Y axis cannot be `up` for the top and bottom: it is parallel to their normals, so the
    // cross product would be zero and the face would collapse to a line.
    AddFace(*mesh, {0, 1, 0}, {0, 0, 1});
    AddFace(*mesh, {0, -1, 0}, {0, 0, 1});
    return mesh;
}

// `position` is the cube's centre and `scale` its edge lengths, so a part that stands on the
// parent's floor sits at half its height: the marker base is 0.01 high and placed at 0.005. The
// material is held by pointer, so parts given the same one change together.
SceneObject& Solid(SceneObject& parent, const std::string& name, const engine::MeshPtr& mesh,
                   const engine::MaterialPtr& material, const Vector3& position, const Vector3& scale) {
    SceneObject& object = parent.CreateChild(name);
    object.transform().SetLocalPosition(position);
    object.transform().SetLocalScale(scale);
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.SetMesh(mesh);
    renderer.materials.push_back(material);
    return object;
}

// ---- AR session, origin and room ----

// An anchor marker: a flat square on the floor with a short bar pointing along its forward axis.
SceneObject& AnchorMarker(engine::Scene& scene, const std::string& name, const Color& color) {
    SceneObject& marker = scene.CreateObject(name);
    const engine::MeshPtr cube = UnitCube();
    const engine::MaterialPtr material = MakeMaterial(name, "Unlit/Color", color);
    Solid(marker, "Base", cube, material, {0, 0.005f, 0}, {0.2f, 0.01f, 0.2f});
    Solid(marker, "Pointer", cube, material, {0, 0.015f, 0.15f}, {0.04f, 0.02f, 0.2f});
    return marker;
}

ARAnchorPlacementManager& BuildSessionOrigin(engine::Scene& scene) {
    auto& session = scene.CreateObject("AR Session").AddComponent<engine::ARSession>();
    if (const APIManager* api = APIManager::Instance())
        engine::ARSession::SetDeviceSupported(api->GetAppConfig().IsARSupported());

    SceneObject& originObject = scene.CreateObject("AR Session Origin");
    SceneObject& cameraObject = originObject.CreateChild("AR Camera");
    cameraObject.SetTag("MainCamera");
    // From 1.4 m up and tilted 35 degrees down, the centre of the view meets the floor about 1.4 /
    // tan 35° = 2.0 m ahead, which with z = -2 is the position of the session origin.
    cameraObject.transform().SetLocalPosition({0.0f, 1.4f, -2.0f});
    cameraObject.transform().SetLocalEulerAngles({35.0f, 0.0f, 0.0f});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.nearClipPlane = 0.05f;
    auto& origin = originObject.AddComponent<engine::ARSessionOrigin>();
    origin.camera = camera;
    origin.trackablesParent = originObject.CreateChild("Trackables");
    originObject.AddComponent<engine::ARRaycastManager>();
    originObject.AddComponent<engine::ARPlaneManager>();
    originObject.AddComponent<engine::ARPointCloudManager>();

    auto& room = originObject.CreateChild("Room").AddComponent<engine::SimulatedRoom>();
    room.session = session;
    room.origin = origin;

    auto& anchors = originObject.AddComponent<ARAnchorPlacementManager>();
    anchors.ArCamera = camera;
    anchors.FirstAnchor = AnchorMarker(scene, "FirstAnchor", kFirstAnchorColor);
    anchors.SecondAnchor = AnchorMarker(scene, "SecondAnchor", kSecondAnchorColor);

    // Under the second marker: the line shows while the second tap is aimed and goes with it.
    auto& line = anchors.SecondAnchor->CreateChild("AnchorLine").AddComponent<AnchorLineRender>();
    line.Anchor1 = anchors.FirstAnchor;
    line.Anchor2 = anchors.SecondAnchor;
    line.lineWidth = 0.02f;
    line.lineMaterial = MakeMaterial("AnchorLine", "Unlit/Color", kWhite);
    return anchors;
}

// ---- Wall tool ----

engine::Prefab LabelTemplate() {
    return {"WallMeasurementText", [](SceneObject& root) {
                auto& text = root.AddComponent<engine::TextMesh>();
                text.fontSize = 48.0f;
                text.characterSize = 0.03f;
                text.anchorHorizontal = engine::HorizontalAlignment::Center;
                text.anchorVertical = engine::VerticalAlignment::Middle;
                text.alignment = engine::HorizontalAlignment::Center;
                text.color = {0.1f, 0.1f, 0.1f, 1.0f};
                // One step past the queue of the wall slabs, so the text is drawn after the slab
                // behind it and is not covered by it.
                text.renderQueue = engine::Material::kOverlayQueue + 1;
            }};
}

// A wall whose object stands at its start, forward along its length: the slab spans z 0..1 of
// the object, so the object's z scale is the wall's length.
engine::Prefab WallTemplate() {
    return {"Wall", [](SceneObject& root) {
                root.SetLayer(kWallLayer);
                // Made inside the function, so each run gives its wall a slab material of its own
                // and a change to it stays with that wall.
                const engine::MaterialPtr slabMaterial =
                    MakeMaterial("WallSlab", "Standard", {0.93f, 0.92f, 0.88f, 1.0f});
                slabMaterial->renderQueue = engine::Material::kOverlayQueue;  // over a panorama
                SceneObject& slab = Solid(root, "WallMesh", UnitCube(), slabMaterial,
                                          {0, kWallHeight / 2, 0.5f}, {1.0f, kWallHeight, kWallThickness});
                // The slab's scale is on its own axes, length on x and thickness on z; the quarter
                // turn about y lays its x along the wall's forward axis. A z scale of 3 on the
                // root then gives a slab from z 0 to 3 that is still 0.114 m thick.
                slab.transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
                SceneObject& scaling = root.CreateChild("ScalingHandle");
                scaling.SetActive(false);
                SceneObject& front = root.CreateChild("FrontTextPoint");
                // Measured from the wall's centre plane: 0.114 / 2 + 0.01 = 0.067 m out on the -x
                // side. A z of 0.5 stays at mid-length because it scales with the root. The turn
                // points the forward axis at the wall, the way a reader on that side looks; the
                // back point mirrors both.
                front.transform().SetLocalPosition({-(kWallThickness / 2 + kLabelGap), kLabelHeight, 0.5f});
                front.transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
                SceneObject& back = root.CreateChild("BackTextPoint");
                back.transform().SetLocalPosition({kWallThickness / 2 + kLabelGap, kLabelHeight, 0.5f});
                back.transform().SetLocalEulerAngles({0.0f, 270.0f, 0.0f});

                // Off while the wall is drawn, so the aiming ray passes through it.
                auto& collider = root.AddComponent<engine::BoxCollider>();
                // The same box as the slab, but in the root's axes: with no quarter turn here,
                // thickness is on x and length on z. A change to the slab's shape must be repeated
                // here.
                collider.center = {0.0f, kWallHeight / 2, 0.5f};
                collider.size = {kWallThickness, kWallHeight, 1.0f};
                collider.SetEnabled(false);
                auto& draggable = root.AddComponent<FurnitureDraggable>();
                draggable.SetEnabled(false);
                auto& rotation = root.AddComponent<RotationController>();
                rotation.SetEnabled(false);
                root.AddComponent<WallInteraction>();

                auto& wall = root.AddComponent<Wall>();
                wall.m_WallMeshLeft = slab.GetComponent<engine::MeshRenderer>();
                wall.m_FurnitureDraggableLeft = draggable;
                wall.m_RotationControllerLeft = rotation;
                wall.m_ScalingTransform = scaling;
                wall.m_WallCollider = collider;
                wall.m_WallMeausrementTextPrefab = LabelTemplate();
                wall.m_WallMeausrementTextFrontPoint = front;
                wall.m_WallMeausrementTextBackPoint = back;
                // The same figure that the slab, the collider and the label offsets are built
                // with; a different value here would make the component disagree with them about
                // where the faces are.
                wall.m_WallThickness = kWallThickness;
            }};
}

// Two shapes share one root: a flat plate for the floor, shown at first, and a hidden upright
// plate whose lower edge is at the root's height (centre 0.06, height 0.12).
engine::Prefab MarkerTemplate() {
    return {"WallMarker", [](SceneObject& root) {
                const engine::MeshPtr cube = UnitCube();
                const engine::MaterialPtr material =
                    MakeMaterial("WallMarker", "Unlit/Color", {0.2f, 0.8f, 0.3f, 1});
                material->renderQueue = engine::Material::kOverlayQueue;
                SceneObject& floor =
                    Solid(root, "MarkerFloor", cube, material, {0, 0.005f, 0}, {0.12f, 0.01f, 0.12f});
                SceneObject& wall =
                    Solid(root, "MarkerWall", cube, material, {0, 0.06f, 0}, {0.12f, 0.12f, 0.01f});
                wall.SetActive(false);
                auto& marker = root.AddComponent<WallMarker>();
                marker.m_MarkerFloor = floor;
                marker.m_MarkerWall = wall;
            }};
}

// The anchor doubles as the pivot, so `position` is the offset between the same point of parent
// and child. With anchor (1, 0.5) and position (-20, 60), the right edge lies 20 units inside the
// parent's right edge and the middle 60 units above the parent's middle.
engine::RectTransform& Place(SceneObject& parent, const std::string& name, const Vector2& anchor,
                             const Vector2& position, const Vector2& size) {
    engine::RectTransform& rect = engine::RectTransform::Create(parent, name, size);
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    rect.SetAnchoredPosition(position);
    return rect;
}

// A design-system button in a slot named `name`, where the tests and the layout find it.
engine::Button& ToolButton(const UiBuilder& ui, SceneObject& parent, const std::string& name, const Vector2& anchor,
                           const Vector2& position, const Vector2& size, ButtonRole role = ButtonRole::Secondary) {
    engine::RectTransform& slot = Place(parent, name, anchor, position, size);
    return ui.Button(slot.gameObject(), "Button", name, role).button;
}

// `wallUi` must exist before the menu and live as long as its buttons, because every listener is
// bound to its address. The menu is a child of the object that carries it.
SceneObject& WallMenu(const UiBuilder& ui, SceneObject& wallUiObject, WallUI& wallUi) {
    SceneObject& menu = wallUiObject.CreateChild("InteractableMenu");
    // One canvas unit becomes a millimetre, so the 400 by 120 canvas measures 0.4 by 0.12 m in the
    // room.
    menu.transform().SetLocalScale(Vector3(1.0f / kMenuUnitsPerMetre));
    auto& canvas = menu.AddComponent<engine::Canvas>();
    canvas.renderMode = engine::RenderMode::WorldSpace;
    engine::RectTransform::Of(menu).SetSizeDelta({400, 120});
    menu.AddComponent<engine::GraphicRaycaster>();
    const Vector2 centre{0.5f, 0.5f};
    const Vector2 size{90, 50};
    // Four 90-wide buttons spaced 100 apart leave gaps of 10 and reach from -195 to 195, just
    // within the 400-wide canvas. This row covers y 0 to 50, and Close below it -60 to -10.
    ToolButton(ui, menu, "Move", centre, {-150, 25}, size).onClick.AddListener({&wallUi, &WallUI::OnMoveClick});
    ToolButton(ui, menu, "Rotate", centre, {-50, 25}, size).onClick.AddListener({&wallUi, &WallUI::ORotateClick});
    ToolButton(ui, menu, "Scale", centre, {50, 25}, size).onClick.AddListener({&wallUi, &WallUI::OnScaleClick});
    ToolButton(ui, menu, "Delete", centre, {150, 25}, size, ButtonRole::Danger)
        .onClick.AddListener({&wallUi, &WallUI::OnDeleteClick});
    ToolButton(ui, menu, "Close", centre, {0, -35}, size, ButtonRole::Quiet)
        .onClick.AddListener({&wallUi, &WallUI::CloseInteractableMenu});
    menu.SetActive(false);
    return menu;
}

// The free-look controls: a column at the right edge of the screen, drawn below the interface's
// widget sets so that their dialogs cover it.
void WallToolControls(const UiBuilder& ui, engine::Scene& scene, WallToolPanel& controls) {
    SceneObject& panel = scene.CreateObject("WallToolPanel");
    panel.AddComponent<engine::Canvas>().sortingOrder = -1;
    panel.AddComponent<engine::GraphicRaycaster>();
    const Vector2 right{1.0f, 0.5f};
    const Vector2 size{140, 48};

    engine::RectTransform& drawRect = Place(panel, "Draw walls", right, {-20, 60}, size);
    engine::Image& face = UiBuilder::Solid(drawRect, ui.palette().sideButton);
    engine::RectTransform& check = Place(drawRect.gameObject(), "Checkmark", {0.0f, 0.5f}, {8, 0}, {12, 32});
    engine::Image& mark = UiBuilder::Solid(check, ui.palette().success);
    // The mark and the label lie over the button's face; with their raycasts off, a tap on them
    // reaches the face that belongs to the toggle.
    mark.raycastTarget = false;
    ui.Text(drawRect.gameObject(), "Label", "Draw walls", TextRole::Body, engine::TextAnchor::MiddleCenter)
        .raycastTarget = false;
    auto& toggle = drawRect.gameObject().AddComponent<engine::Toggle>();
    toggle.targetGraphic = face;
    toggle.graphic = mark;
    toggle.SetIsOnWithoutNotify(false);

    controls.panel = panel;
    controls.drawToggle = toggle;
    controls.placeButton = ToolButton(ui, panel, "Place", right, {-20, 0}, size);
    controls.clearButton = ToolButton(ui, panel, "Clear walls", right, {-20, -60}, size);
    // Hides only the panel object. WallToolPanel sits on the WallManager object, so it stays
    // active while its controls are hidden.
    panel.SetActive(false);
}

void BuildWallTool(engine::Scene& scene) {
    // Has to come before the Mask("Wall") call below, which finds the layer by this name.
    engine::Layers::Define(kWallLayer, "Wall");

    // The wall controls use the interface's palette and type scale, which both widget sets share.
    const UiBuilder look(Style::For(FormFactor::Phone));
    SceneObject& uiObject = scene.CreateObject("WallUI");
    auto& wallUi = uiObject.AddComponent<WallUI>();
    wallUi.m_InteractableMenu = WallMenu(look, uiObject, wallUi);
    // Apart from the menu's object, which moves to each wall tapped.
    wallUi.m_WallMeasurementRoot = scene.CreateObject("WallMeasurementRoot");

    SceneObject& toolObject = scene.CreateObject("WallManager");
    auto& tool = toolObject.AddComponent<WallManager>();
    tool.m_WallPrefab = WallTemplate();
    tool.m_WallMarkerPrefab = MarkerTemplate();
    // One bit for each layer, so a ray cast with this mask can hit the floor or a wall. Layer 11
    // contributes 1 << 11 = 2048.
    tool.m_WallLayerMask = engine::Layers::Mask("FloorLayer") | engine::Layers::Mask("Wall");
    WallToolControls(look, scene, toolObject.AddComponent<WallToolPanel>());
}

}  // namespace

// Call it once for a scene: only the EventSystem is checked for, and a second call would build
// another session, origin and wall tool.
ARAnchorPlacementManager& BuildAnchoring(engine::Scene& scene) {
    if (!engine::EventSystem::Instance())
        scene.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
    ARAnchorPlacementManager& anchors = BuildSessionOrigin(scene);
    BuildWallTool(scene);
    return anchors;
}

}  // namespace velmora::app
