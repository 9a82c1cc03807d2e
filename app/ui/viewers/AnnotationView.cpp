/*
 * Builds the visuals of a DollhouseAnnotationManager (a world-space info card, a selection sound
 * and a panorama view) and the close buttons that a widget set lays over its own canvas.
 * BuildAnnotationManager creates the manager first, because BuildCanvas and BuildPanoramaView
 * store what they make in its fields. The card and the panorama root both start inactive.
 * BuildAnnotationView shares no pointer with that build: its button handlers and
 * PanoramaViewControls look the manager up through Instance() at the moment of use and do without
 * it when it is null, so the two builds do not depend on each other's order.
 */
#include "app/ui/viewers/AnnotationView.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "core/events/EventManager.h"
#include "core/extensions/CustomExtensions.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SphereMesh.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/PlatformUI.h"
#include "ui/style/Spacing.h"
#include "ui/style/UiBuilder.h"
#include "viewers/annotations/DollhouseAnnotationManager.h"
#include "viewers/panoimages/PanoDragLook.h"

namespace velmora::app {
namespace {

using engine::RectTransform;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// The card: 60 x 36 units at 200 units a metre, 2.4 m wide where the mount is unscaled (a tenth
// of that on a dollhouse, where it must still read).
constexpr Vector2 kCardSize{Spacing::Units(60), Spacing::Units(36)};
constexpr float kCardUnitsPerMetre = 200.0f;
constexpr float kCardHeaderHeight = Spacing::kHeaderHeight;
// The panorama view stands far below the stage, so nothing of the space reaches into it.
constexpr Vector3 kPanoramaPosition{0.0f, -1000.0f, 0.0f};
constexpr float kSphereRadius = 10.0f;
constexpr float kPanoramaCameraDepth = 10.0f;
constexpr float kPanoramaFieldOfView = 70.0f;
// The selection sound: a short falling tick.
constexpr int kClickRate = 22050;
constexpr float kClickSeconds = 0.06f;
constexpr float kClickPitch = 1320.0f;

// Shows the panorama view's close button while the manager's view is open: it appears in the
// frame after the view opens and goes as the view closes, so no later press lands on it.
class PanoramaViewControls : public engine::Component {
public:
    engine::Ref<SceneObject> closeButton;

    void OnEnable() override { Listen(true); }
    void OnDisable() override { Listen(false); }
    void LateUpdate() override { Refresh(); }

private:
    // Subscribes or unsubscribes the same handler, so enabling and disabling must stay paired.
    // Without an event hub nothing is registered, and the check in LateUpdate alone keeps the
    // button right.
    void Listen(bool on) {
        if (EventManager* hub = EventManager::Instance())
            hub->OnHideActiveAnnotation.Subscribe({this, &PanoramaViewControls::OnHideActiveAnnotation}, on);
    }
    // The event's flag is ignored because Refresh reads the manager's own state. Should the
    // manager still report an open view while the event runs, the next LateUpdate hides the
    // button.
    void OnHideActiveAnnotation(bool /*isAnnotationActive*/) { Refresh(); }
    // A missing manager counts as a closed view, so the button goes away with it. SetActive is
    // called on a change of state, not in each frame.
    void Refresh() {
        const DollhouseAnnotationManager* manager = DollhouseAnnotationManager::Instance();
        const bool open = manager && manager->IsPanoramaViewOpen();
        if (closeButton && closeButton->activeSelf() != open)
            closeButton->SetActive(open);
    }
};

engine::AudioClipPtr SelectClip() {
    // 22050 samples a second for 0.06 s gives 1323 samples, about 79 waves at 1320 Hz.
    const int count = static_cast<int>(kClickRate * kClickSeconds);
    std::vector<float> samples(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / kClickRate;
        // The fade runs from 1 towards 0 and is squared below, so the loudness drops quickly: 0.4
        // at the first sample, about 0.1 halfway (0.4 x 0.5 x 0.5), and almost nothing at the
        // last, which lets the clip end without a jump.
        const float fade = 1.0f - static_cast<float>(i) / count;
        samples[static_cast<std::size_t>(i)] =
            0.4f * fade * fade * std::sin(2.0f * std::numbers::pi_v<float> * kClickPitch * t);
    }
    return engine::AudioClip::Create("AnnotationSelect", 1, kClickRate, std::move(samples));
}

// The info card under the manager: a plain holder (the canvas object the manager moves and
// scales) with the world-space canvas inside at card units.
void BuildCanvas(DollhouseAnnotationManager& manager, const UiBuilder& ui) {
    // Two objects keep two scales apart: the manager may rescale the holder freely, while the card
    // inside keeps its own conversion from units to metres. With the holder at 0.1, one card unit
    // measures 0.1 / 200 = 0.0005 m.
    SceneObject& holder = manager.gameObject().CreateChild("AnnotationCanvas");
    SceneObject& canvasObject = holder.CreateChild("Card");
    canvasObject.transform().SetLocalScale(Vector3(1.0f / kCardUnitsPerMetre));
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.renderMode = engine::RenderMode::WorldSpace;
    RectTransform& card = RectTransform::Of(canvasObject);
    card.SetSizeDelta(kCardSize);
    // The card stands on its mount, clear of the model that pops in below it.
    card.SetPivot({0.5f, 0.0f});

    RectTransform& body = UiBuilder::Stretched(canvasObject, "Background");
    engine::Image& background = UiBuilder::Solid(body, ui.palette().background);
    RectTransform& band = UiBuilder::TopBand(canvasObject, "Header", kCardHeaderHeight);
    engine::Image& header = UiBuilder::Solid(band, ui.palette().header);
    engine::Text& title =
        ui.Text(band.gameObject(), "Title", "", TextRole::Title, engine::TextAnchor::MiddleLeft);
    RectTransform::Of(title.gameObject()).Stretch({Spacing::kMedium, 0}, {-Spacing::kMedium, 0});
    title.wrap = false;
    engine::Text& description =
        ui.Text(canvasObject, "Description", "", TextRole::Body, engine::TextAnchor::UpperLeft);
    // The top inset is the header's height plus one gap, so the text starts below the band instead
    // of running under the title.
    RectTransform::Of(description.gameObject())
        .Stretch({Spacing::kMedium, Spacing::kMedium},
                 {-Spacing::kMedium, -(kCardHeaderHeight + Spacing::kMedium)});
    // The layer is set after all children exist, since the recursive call reaches just those
    // already there. An unknown layer name gives a negative index, and the objects then keep the
    // layer they have.
    if (const int layer = engine::Layers::NameToLayer(UiBuilder::kUILayerName); layer >= 0)
        CustomExtensions::SetLayerRecursively(&holder, layer);
    holder.SetActive(false);

    manager.m_MainBGArray = {&background};
    manager.m_HeaderBGArray = {&header};
    manager.annotationMobile.annotationCanvas = holder;
    manager.annotationMobile.annotationTitle = &title;
    manager.annotationMobile.annotationDescription = &description;
}

void BuildPanoramaView(engine::Scene& scene, DollhouseAnnotationManager& manager) {
    SceneObject& root = scene.CreateObject("PanoramaAnnotationView");
    root.transform().SetPosition(kPanoramaPosition);
    SceneObject& sphere = root.CreateChild("PanoramaSphere");
    auto& renderer = sphere.AddComponent<engine::MeshRenderer>();
    renderer.SetMesh(engine::CreateInsideOutSphere(kSphereRadius));
    // The view gets a material of its own, so changing its picture touches no other renderer. The
    // unlit shader shows the picture without the scene's lighting.
    auto material = std::make_shared<engine::Material>();
    material->name = "PanoramaAnnotation";
    material->shader = "Unlit/Texture";
    renderer.materials.push_back(material);
    // Neither the camera nor the sphere gets an offset from the root, so the camera looks out from
    // the sphere's centre. Moving one without the other would distort the panorama.
    SceneObject& cameraObject = root.CreateChild("PanoCamera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.depth = kPanoramaCameraDepth;
    camera.fieldOfView = kPanoramaFieldOfView;
    cameraObject.AddComponent<PanoDragLook>();
    // Sphere and camera hang under this one root, so switching it on or off takes both along, and
    // the second camera draws nothing while the view is closed.
    root.SetActive(false);
    manager.panaromaRoot = root;
    manager.sphere = sphere;
    manager.PanoCamera = camera;
}

}  // namespace

DollhouseAnnotationManager& BuildAnnotationManager(engine::Scene& scene) {
    SceneObject& object = scene.CreateObject("DollhouseAnnotationManager");
    auto& manager = object.AddComponent<DollhouseAnnotationManager>();
    // The card is built once for the scene, not per widget set, so it takes the tablet style
    // whichever set is current.
    BuildCanvas(manager, UiBuilder(Style::For(FormFactor::Tablet)));
    manager.selectAudio = SelectClip();
    BuildPanoramaView(scene, manager);
    return manager;
}

void BuildAnnotationView(PlatformUI& set, const UiBuilder& ui, SceneObject& canvas) {
    // A widget set may come without this button; the panorama controls below are built all the
    // same.
    if (engine::Button* close = set.annotationCloseButton.Get()) {
        close->onClick.AddListener([] {
            if (DollhouseAnnotationManager* manager = DollhouseAnnotationManager::Instance())
                manager->HideActiveAnnotationSynced();
        });
    }
    RectTransform& holder = UiBuilder::Stretched(canvas, "PanoramaViewControls");
    holder.gameObject().SetLayer(canvas.layer());
    const float margin = ui.metrics().margin;
    RectTransform& slot = UiBuilder::Place(holder.gameObject(), "CloseSlot", margin, margin,
                                           Spacing::kIconButton, Spacing::kIconButton);
    ButtonParts close =
        ui.IconButton(slot.gameObject(), "PanoramaCloseButton", Icon::Close, ButtonRole::Secondary);
    // This handler calls the plain hide, whereas the top bar's button calls the synced one. Keep
    // the two apart when changing either.
    close.button.onClick.AddListener([] {
        if (DollhouseAnnotationManager* manager = DollhouseAnnotationManager::Instance())
            manager->HideActiveAnnotation();
    });
    slot.gameObject().SetActive(false);
    // The component sits on the holder, which stays active, and switches the slot beneath it. On
    // the slot itself it would stop updating as soon as it hid the button, and could not show it
    // again.
    holder.gameObject().AddComponent<PanoramaViewControls>().closeButton = slot.gameObject();
}

}  // namespace velmora::app
