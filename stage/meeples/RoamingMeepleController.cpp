/*
 * Drives the look and state of the roaming meeple: its size under gaze, its ring during a drag,
 * its user colour and its snap to a point of interest. Start hooks the drag callbacks into the
 * drag handle and measures the sizes that Update moves between. The trigger callbacks record a
 * nearby point of interest, StoppedDragging requests the slide if there is one, and LateUpdate
 * carries it out.
 */
#include "stage/meeples/RoamingMeepleController.h"

#include <algorithm>

#include "collaboration/NetworkDirector.h"
#include "core/config/APIManager.h"
#include "engine/animation/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "stage/meeples/MeepleHandDraggable.h"

namespace velmora {
namespace {

constexpr std::string_view kPointOfInterest = "POI";

void Tint(engine::SceneObject& root, const engine::Color& color) {
    for (engine::MeshRenderer* mesh : root.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        for (engine::MaterialPtr& material : mesh->materials) {
            if (!material)
                continue;
            // Materials are shared pointers, so each slot gets its own copy before it is coloured.
            // Setting the colour on the original would also tint other objects that use it.
            material = std::make_shared<engine::Material>(*material);
            material->SetColor("_Color", color);
        }
    }
}

engine::MaterialPtr RingMaterial(const engine::Ref<engine::MeshRenderer>& ring) {
    return ring ? ring->material() : nullptr;
}

void TweenLight(const engine::MaterialPtr& material, float to, float duration) {
    if (!material)
        return;
    // The tween holds only a weak pointer, so it does not keep the material alive; once the
    // material is gone, the remaining steps do nothing.
    const std::weak_ptr<engine::Material> target = material;
    engine::Tween::Value(material->GetFloat("_LightIntensity"), to, duration, [target](float value) {
        if (const engine::MaterialPtr alive = target.lock())
            alive->SetFloat("_LightIntensity", value);
    });
}

}  // namespace

void RoamingMeepleController::Start() {
    audioSource = GetComponent<engine::AudioSource>();
    if (auto* drag = GetComponent<MeepleHandDraggable>()) {
        // The callback is stored in the drag handle, so it tests its reference to this component
        // on each call instead of relying on it still being there.
        drag->StartedDragging.emplace_back([self = engine::Ref<RoamingMeepleController>(this)] {
            if (self)
                self->StartedDragging();
        });
        drag->StoppedDragging.emplace_back([self = engine::Ref<RoamingMeepleController>(this)] {
            if (self)
                self->StoppedDragging();
        });
    }
    CalcRestGazeSize();
}

// Takes the current y scale as the rest size, so it has to run while the meeple is not zoomed;
// otherwise the enlarged size becomes the new rest size.
void RoamingMeepleController::CalcRestGazeSize() {
    restSize = transform().localScale().y;
    onGazeSize = restSize * OnGazeScaleFactor;
}

void RoamingMeepleController::Update() {
    const float sign = Zoomed ? 1.0f : -1.0f;
    // The step is a share of the size range, so zooming takes the same time at any scale. With
    // sizes 1 and 1.5, a speed of 4 and a frame of 0.02 seconds, it is 4 * 0.02 * 0.5 = 0.04.
    const float grown = transform().localScale().y +
                        sign * OnGazeSizeSpeed * engine::Time::deltaTime() * (onGazeSize - restSize);
    // A gaze factor below 1 makes the gaze size the smaller one, and clamp needs its bounds in
    // order.
    const float low = std::min(restSize, onGazeSize);
    const float high = std::max(restSize, onGazeSize);
    const float size = std::clamp(grown, low, high);
    transform().SetLocalScale(engine::Vector3(size));
}

void RoamingMeepleController::LateUpdate() {
    if (!slideToPOI)
        return;
    if (currentPOI)
        transform().SetPosition(currentPOI->transform().position());
    // Cleared even when the point of interest is gone, so a request lasts one frame and cannot
    // fire later.
    slideToPOI = false;
}

void RoamingMeepleController::OnTriggerEnter(engine::Collider& other) {
    const std::string& name = other.gameObject().name();
    engine::Log::Info("Meeple entered " + name);
    // Matched by name prefix: an object called "POI_3" counts, one called "Floor" does not.
    if (name.starts_with(kPointOfInterest)) {
        currentPOI = other.gameObject();
        inPOI_Vicinity = true;
    }
}

void RoamingMeepleController::OnTriggerExit(engine::Collider& other) {
    const std::string& name = other.gameObject().name();
    engine::Log::Info("Meeple left " + name);
    if (name.starts_with(kPointOfInterest)) {
        currentPOI = nullptr;
        inPOI_Vicinity = false;
    }
}

void RoamingMeepleController::Initialize(const engine::Vector3& pos) {
    // The position is in world space and raised by 0.001, just off the given point, while the
    // rotation is reset relative to the parent.
    transform().SetPosition(pos + engine::Vector3(0.0f, 0.001f, 0.0f));
    transform().SetLocalRotation(engine::IdentityRotation());
    if (const engine::MaterialPtr ring = RingMaterial(meepleRing))
        meepleRingNormal = ring->GetColor("_Color");
}

void RoamingMeepleController::ChangeColor(int userId) {
    const APIManager* api = APIManager::Instance();
    // An empty colour list must stop here, since the clamp below would otherwise get an upper
    // bound of -1.
    if (!api || api->GetAppConfig().UserColors().empty())
        return;
    const std::vector<engine::Color>& colors = api->GetAppConfig().UserColors();
    // User ids count from 1 and out-of-range ids take the nearest end: with three colours, id 1
    // gives index 0, id 0 also gives 0 and id 7 gives 2.
    const int index = std::clamp(userId - 1, 0, static_cast<int>(colors.size()) - 1);
    ChangeColor(colors[static_cast<std::size_t>(index)]);
}

void RoamingMeepleController::ChangeColor(const engine::Color& color) {
    Tint(gameObject(), color);
}

void RoamingMeepleController::OnGazeEnter() {
    // A selected meeple does not start to grow while it is being handled.
    if (!IsSelected)
        Zoomed = true;
}

void RoamingMeepleController::StartedDragging() {
    IsSelected = true;
    const engine::MaterialPtr ring = RingMaterial(meepleRing);
    if (!ring)
        return;
    engine::Tween::Color(ring, meepleRingGlow, 0.3f);
    TweenLight(ring, 0.75f, 0.3f);
}

void RoamingMeepleController::StoppedDragging() {
    if (const engine::MaterialPtr ring = RingMaterial(meepleRing)) {
        engine::Tween::Color(ring, meepleRingNormal, 0.2f);
        TweenLight(ring, 0.35f, 0.3f);
    }
    if (NetworkDirector* director = NetworkDirector::Instance())
        director->ServerSyncMeeple(transform().localPosition(), transform().localRotation());
    // Only a request: LateUpdate does the move, after the updates of this frame.
    if (inPOI_Vicinity)
        slideToPOI = true;
    IsSelected = false;
}

}  // namespace velmora
