/*
 * Turns focus and click events into the look of a 3D button. Focus enter and exit set flags that
 * Update reads each frame to fade the outline, move the button and tint its own material. Start
 * must come first, because it takes the scale, position and colour that focus exit, Update and
 * deselection later write back. A click passes through StartSelection to the LoadModel task, which
 * waits and then hands over to the derived button's OnSelectEvent and AfterSelectEvent.
 */
#include "ui/buttons/GazeButton.h"

#include "engine/audio/AudioSource.h"
#include "engine/loop/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ui/buttons/GazeLook.h"

namespace velmora {
namespace {

using namespace buttons_detail;

// Gives null when the scene has no object of that name or the object has no source; Play then
// stays silent.
engine::AudioSource* SourceNamed(const engine::Scene& scene, std::string_view name) {
    engine::SceneObject* object = scene.Find(name);
    return object ? object->GetComponent<engine::AudioSource>() : nullptr;
}

void Play(const engine::Ref<engine::AudioSource>& source) {
    if (source)
        source->Play();
}

}  // namespace

// ---- Start and frames ----

void GazeButton::Start() {
    engine::Component& self = AsComponent();
    const engine::Scene& scene = self.gameObject().scene();
    gazeAudioSource = SourceNamed(scene, "Gaze Audio");
    selectAudioSource = SourceNamed(scene, "Select Audio");
    deselectAudioSource = SourceNamed(scene, "Deselect Audio");
    SetShown(outlineMesh.Get(), false);
    if (engine::Camera* camera = engine::Camera::main())
        target = camera->gameObject();
    // Replaces whatever value the field held with the resting scale. Focus exit restores this
    // scale, and hoverScale * scaleOnHover is the goal while hovering.
    hoverScale = self.transform().localScale();
    thisRend = self.GetComponent<engine::MeshRenderer>();
    outlineMaterial = outlineMesh ? OwnMaterial(outlineMesh->GetComponent<engine::MeshRenderer>()) : nullptr;
    const engine::MaterialPtr own = OwnMaterial(thisRend.Get());
    originalColor = own ? own->GetColor("_Color") : kWhite;
    iconMaterial = OwnMaterial(iconMesh.Get());
    originalPosition = self.transform().localPosition();
    // The hook runs while the icon still has its first colours; after the greying below it would
    // record the grey ones.
    OnLooksTaken();
    if (!isEnabled) {
        // Dropped only after outlineMaterial was taken through it; from here on SetOutlineShown
        // has nothing to show.
        outlineMesh = nullptr;
        // Divided scales alpha too: 0.5 / 1.6 gives 0.3125 per channel and 1 / 1.6 gives an alpha
        // of 0.625.
        SetColor(iconMaterial, "_Color", Divided(kGray, 1.6f));
        SetColor(iconMaterial, "_EmissionColor", kGray);
        SetColor(own, "_Color", Divided(kGray, 1.5f));
    }
}

float GazeButton::FadeProgress() const {
    return buttons_detail::FadeProgress(engine::Time::time() - startTime, speed, journeyLength);
}

void GazeButton::Update() {
    engine::Transform& transform = AsComponent().transform();
    // timeLeft is the largest distance the approach may cover in this frame. If it was 0 at focus
    // enter, a 0.02 s frame makes it 0.02 and clears stopTime, so the next frame sets it back to 0
    // and the approach halts.
    if (stopTime) {
        timeLeft += engine::Time::deltaTime();
        if (timeLeft < 1.0f)
            stopTime = false;
    } else {
        timeLeft = 0.0f;
    }
    // Progress keeps growing past 1 during a long gaze; Lerp clamps t, but an OnGazeFrame override
    // has to clamp for itself.
    const float progress = FadeProgress();
    const float t = progress * outlineFadeIn;
    if (gazingAt) {
        if (target)
            transform.SetPosition(
                engine::MoveTowards(transform.position(), target->transform().position(), timeLeft));
        SetColor(outlineMaterial, "_EmissionColor", Lerp(kBlack, kWhite, t));
        OnGazeFrame(progress);
    }
    // leaveGaze stays set until the next focus enter, so the resting position is written back
    // every frame and a move made elsewhere does not last.
    if (leaveGaze) {
        SetColor(outlineMaterial, "_EmissionColor", Lerp(kWhite, kBlack, t));
        transform.SetLocalPosition(originalPosition);
    }
    const engine::MaterialPtr own = thisRend ? thisRend->material() : nullptr;
    // Rewritten every frame, so an emission colour set on this material elsewhere holds only until
    // the next Update. Unselected it is 0.25 grey with alpha 0.5.
    SetColor(own, "_EmissionColor", isSelected ? Lerp(kWhite, hoverColor, t) : Divided(kGray, 2.0f));
}

// ---- Icon texture ----

void GazeButton::ApplyTextures(const engine::TexturePtr& texture) {
    // A texture that arrives while there is no icon material is dropped, not kept for later.
    if (!iconMaterial)
        return;
    iconMaterial->SetTexture("_EmissionMap", texture);
    iconMaterial->SetTexture("_MainTex", texture);
}

// ---- Gaze and clicks ----

void GazeButton::SetOutlineShown(bool shown) {
    SetShown(outlineMesh.Get(), shown);
}

void GazeButton::OnFocusEnter() {
    const engine::Transform& transform = AsComponent().transform();
    SetOutlineShown(true);
    stopTime = true;
    leaveGaze = false;
    gazingAt = true;
    startTime = engine::Time::time();
    // The distance between the two scale vectors, used as the fade's length: from (1, 1, 1) to
    // (1.1, 1.1, 1.1) it is about 0.173, so at speed 1 the progress reaches 1 after about 0.17 s.
    journeyLength = glm::distance(transform.localScale(), hoverScale * scaleOnHover);
    Play(gazeAudioSource);
}

void GazeButton::OnFocusExit() {
    // The scale snaps back at once, while the position returns in the next Update through
    // leaveGaze.
    AsComponent().transform().SetLocalScale(hoverScale);
    stopTime = false;
    gazingAt = false;
    leaveGaze = true;
    if (!KeepsOutlineOnFocusExit())
        SetOutlineShown(false);
}

void GazeButton::StartSelection() {
    if (useClickFX)
        SetColor(iconMaterial, "_EmissionColor", hoverColor);
    AsComponent().StartTask(LoadModel());
}

engine::Task GazeButton::LoadModel() {
    Play(selectAudioSource);
    co_await engine::WaitForSeconds(kSelectDelay);
    OnSelectEvent();
    AfterSelectEvent();
}

void GazeButton::ShowDeselected() {
    SetOutlineShown(false);
    const engine::MaterialPtr own = thisRend ? thisRend->material() : nullptr;
    SetColor(own, "_Color", originalColor);
    SetColor(own, "_EmissionColor", Divided(kGray, 2.0f));
    SetColor(iconMaterial, "_EmissionColor", kBlack);
    Play(deselectAudioSource);
    // Left set, this flag would make Update blend the emission toward hoverColor again and
    // override the colour written above.
    isSelected = false;
}

}  // namespace velmora
