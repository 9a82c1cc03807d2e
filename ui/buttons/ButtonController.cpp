#include "ui/buttons/ButtonController.h"

#include "collaboration/NetworkDirector.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "stage/interactables/TargetManager.h"
#include "ui/buttons/GazeLook.h"

namespace velmora {
namespace {

using namespace buttons_detail;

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

void ButtonController::Start() {
    const engine::Scene& scene = gameObject().scene();
    gazeAudioSource = SourceNamed(scene, "Gaze Audio");
    selectAudioSource = SourceNamed(scene, "Select Audio");
    deselectAudioSource = SourceNamed(scene, "Deselect Audio");
    SetShown(outlineMesh.Get(), false);
    if (engine::Camera* camera = engine::Camera::main())
        target = camera->gameObject();
    hoverScale = transform().localScale();
    thisRend = GetComponent<engine::MeshRenderer>();
    outlineMaterial = outlineMesh ? OwnMaterial(outlineMesh->GetComponent<engine::MeshRenderer>()) : nullptr;
    const engine::MaterialPtr own = OwnMaterial(thisRend.Get());
    originalColor = own ? own->GetColor("_Color") : kWhite;
    iconMaterial = OwnMaterial(iconMesh.Get());
    originalPosition = transform().localPosition();
    if (!isEnabled) {
        outlineMesh = nullptr;
        SetColor(iconMaterial, "_Color", Divided(kGray, 1.6f));
        SetColor(iconMaterial, "_EmissionColor", kGray);
        SetColor(own, "_Color", Divided(kGray, 1.5f));
    }
}

float ButtonController::FadeProgress() const {
    return buttons_detail::FadeProgress(engine::Time::time() - startTime, speed, journeyLength);
}

void ButtonController::Update() {
    if (stopTime) {
        timeLeft += engine::Time::deltaTime();
        if (timeLeft < 1.0f)
            stopTime = false;
    } else {
        timeLeft = 0.0f;
    }
    const float t = FadeProgress() * outlineFadeIn;
    if (gazingAt) {
        if (target)
            transform().SetPosition(
                engine::MoveTowards(transform().position(), target->transform().position(), timeLeft));
        SetColor(outlineMaterial, "_EmissionColor", Lerp(kBlack, kWhite, t));
    }
    if (leaveGaze) {
        SetColor(outlineMaterial, "_EmissionColor", Lerp(kWhite, kBlack, t));
        transform().SetLocalPosition(originalPosition);
    }
    const engine::MaterialPtr own = thisRend ? thisRend->material() : nullptr;
    SetColor(own, "_EmissionColor", isSelected ? Lerp(kWhite, hoverColor, t) : Divided(kGray, 2.0f));
}

void ButtonController::OnEnable() {
    SubscribeTextures(true);
}

void ButtonController::OnDisable() {
    SubscribeTextures(false);
}

// ---- Binding ----

void ButtonController::SetSpawnable(SpawnableBase* spawnable) {
    if (auto* bound = dynamic_cast<SpawnableSpace*>(spawnable)) {
        SetSpace(bound);
        return;
    }
    if (spawnable)
        engine::Log::Error("ButtonController only supports Space type.");
}

void ButtonController::ApplyTextures(const engine::TexturePtr& texture) {
    if (!iconMaterial)
        return;
    iconMaterial->SetTexture("_EmissionMap", texture);
    iconMaterial->SetTexture("_MainTex", texture);
}

// ---- Gaze and clicks ----

void ButtonController::SetOutlineShown(bool shown) {
    SetShown(outlineMesh.Get(), shown);
}

void ButtonController::OnFocusEnter() {
    SetOutlineShown(true);
    stopTime = true;
    leaveGaze = false;
    gazingAt = true;
    startTime = engine::Time::time();
    journeyLength = glm::distance(transform().localScale(), hoverScale * scaleOnHover);
    Play(gazeAudioSource);
}

void ButtonController::OnFocusExit() {
    transform().SetLocalScale(hoverScale);
    stopTime = false;
    gazingAt = false;
    leaveGaze = true;
    if (!onoff)
        SetOutlineShown(false);
}

void ButtonController::OnInputClicked() {
    if (!isClickEventEnabled)
        return;
    isClickEventEnabled = false;
    if (useClickFX)
        SetColor(iconMaterial, "_EmissionColor", hoverColor);
    StartTask(LoadModel());
}

engine::Task ButtonController::LoadModel() {
    Play(selectAudioSource);
    co_await engine::WaitForSeconds(kSelectDelay);
    OnSelectEvent();
}

void ButtonController::OnSelectEvent() {
    SetOtherButtonUnselected();
    SelectButton();
    SetSelectedState();
    if (space) {
        if (NetworkDirector* director = NetworkDirector::Instance())
            director->LoadSpace(space->Id(), "");
    }
    isClickEventEnabled = true;
}

void ButtonController::SelectButton() {
    if (!useClickFX || !thisRend)
        return;
    SetOutlineShown(true);
    isSelected = true;
    SetColor(thisRend->material(), "_EmissionColor", hoverColor);
    onoff = true;
}

void ButtonController::SetSelectedState() {
    SetOutlineShown(true);
}

void ButtonController::LoseSelection() {
    SetOutlineShown(false);
    const engine::MaterialPtr own = thisRend ? thisRend->material() : nullptr;
    SetColor(own, "_Color", originalColor);
    SetColor(own, "_EmissionColor", Divided(kGray, 2.0f));
    SetColor(iconMaterial, "_EmissionColor", kBlack);
    Play(deselectAudioSource);
    isSelected = false;
    onoff = false;
}

void ButtonController::SetOtherButtonUnselected() {
    const TargetManager* targets = TargetManager::Instance();
    if (!targets)
        return;
    const std::vector<engine::Ref<engine::SceneObject>> buttons = targets->allSpaceButtons;
    for (const engine::Ref<engine::SceneObject>& button : buttons) {
        if (auto* controller = button ? button->GetComponentInChildren<ButtonController>(true) : nullptr)
            controller->LoseSelection();
    }
}

void ButtonController::OnMouseEnter() {
    if (!engine::EventSystem::IsHeadMountedDisplayActive())
        OnFocusEnter();
}

void ButtonController::OnMouseExit() {
    if (!engine::EventSystem::IsHeadMountedDisplayActive())
        OnFocusExit();
}

void ButtonController::OnMouseDown() {
    if (!engine::EventSystem::IsHeadMountedDisplayActive())
        OnInputClicked();
}

}  // namespace velmora
