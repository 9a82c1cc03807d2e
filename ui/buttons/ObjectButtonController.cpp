#include "ui/buttons/ObjectButtonController.h"

#include "collaboration/NetworkDirector.h"
#include "core/state/VelmoraManager.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "stage/interactables/FurnitureController.h"
#include "stage/playspace/PlayspaceManager.h"
#include "ui/UIManager.h"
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

void ObjectButtonController::Start() {
    const engine::Scene& scene = gameObject().scene();
    gazeAudioSource = SourceNamed(scene, "Gaze Audio");
    selectAudioSource = SourceNamed(scene, "Select Audio");
    deselectAudioSource = SourceNamed(scene, "Deselect Audio");
    SetShown(outlineMesh.Get(), false);
    if (clickAnimation)
        clickAnimation->Pause();
    if (engine::Camera* camera = engine::Camera::main())
        target = camera->gameObject();
    hoverScale = transform().localScale();
    thisRend = GetComponent<engine::MeshRenderer>();
    outlineMaterial = outlineMesh ? OwnMaterial(outlineMesh->GetComponent<engine::MeshRenderer>()) : nullptr;
    const engine::MaterialPtr own = OwnMaterial(thisRend.Get());
    originalColor = own ? own->GetColor("_Color") : kWhite;
    iconMaterial = OwnMaterial(iconMesh.Get());
    iconOriginalColor = iconMaterial ? iconMaterial->GetColor("_Color") : kWhite;
    originalScale = transform().localScale();
    originalPosition = transform().localPosition();
    if (!useClickFX)
        clickAnimation = nullptr;
    if (!isEnabled) {
        outlineMesh = nullptr;
        clickAnimation = nullptr;
        SetColor(iconMaterial, "_Color", Divided(kGray, 1.6f));
        SetColor(iconMaterial, "_EmissionColor", kGray);
        SetColor(own, "_Color", Divided(kGray, 1.5f));
    }
}

float ObjectButtonController::FadeProgress() const {
    return buttons_detail::FadeProgress(engine::Time::time() - startTime, speed, journeyLength);
}

void ObjectButtonController::Update() {
    if (stopTime) {
        timeLeft += engine::Time::deltaTime();
        if (timeLeft < 1.0f)
            stopTime = false;
    } else {
        timeLeft = 0.0f;
    }
    const float progress = FadeProgress();
    const float t = progress * outlineFadeIn;
    if (gazingAt) {
        if (target)
            transform().SetPosition(
                engine::MoveTowards(transform().position(), target->transform().position(), timeLeft));
        SetColor(outlineMaterial, "_EmissionColor", Lerp(kBlack, kWhite, t));
        const engine::Vector3 scale = transform().localScale();
        transform().SetLocalScale(scale +
                                  (hoverScale * scaleOnHover - scale) * std::clamp(progress, 0.0f, 1.0f));
    }
    if (leaveGaze) {
        SetColor(outlineMaterial, "_EmissionColor", Lerp(kWhite, kBlack, t));
        transform().SetLocalPosition(originalPosition);
    }
    const engine::MaterialPtr own = thisRend ? thisRend->material() : nullptr;
    SetColor(own, "_EmissionColor", isSelected ? Lerp(kWhite, hoverColor, t) : Divided(kGray, 2.0f));
}

void ObjectButtonController::OnEnable() {
    SubscribeTextures(true);
    LoseSelection();
}

void ObjectButtonController::OnDisable() {
    SubscribeTextures(false);
    LoseSelection();
}

void ObjectButtonController::OnDestroy() {
    SubscribeTextures(false);
}

// ---- Binding ----

void ObjectButtonController::SubscribeTextures(bool on) {
    if (!spawnableObject || subscribed_ == on)
        return;
    spawnableObject->OnLoadComplete.Subscribe({this, &ObjectButtonController::OnObjectTexture}, on);
    subscribed_ = on;
}

void ObjectButtonController::SetSpawnableObject(velmora::SpawnableObject* bound) {
    SubscribeTextures(false);
    spawnableObject = bound;
    if (isActiveAndEnabled())
        SubscribeTextures(true);
}

void ObjectButtonController::SetSpawnable(SpawnableBase* spawnable) {
    if (auto* bound = dynamic_cast<velmora::SpawnableObject*>(spawnable)) {
        SetSpawnableObject(bound);
        return;
    }
    if (spawnable)
        engine::Log::Error("ObjectButtonController only supports SpawnableObject type.");
}

void ObjectButtonController::ApplyTextures(const engine::TexturePtr& texture) {
    if (!iconMaterial)
        return;
    iconMaterial->SetTexture("_EmissionMap", texture);
    iconMaterial->SetTexture("_MainTex", texture);
}

// ---- Gaze and clicks ----

void ObjectButtonController::OnFocusEnter() {
    SetShown(outlineMesh.Get(), true);
    stopTime = true;
    leaveGaze = false;
    gazingAt = true;
    startTime = engine::Time::time();
    journeyLength = glm::distance(transform().localScale(), hoverScale * scaleOnHover);
    Play(gazeAudioSource);
}

void ObjectButtonController::OnFocusExit() {
    transform().SetLocalScale(hoverScale);
    stopTime = false;
    gazingAt = false;
    leaveGaze = true;
    SetShown(outlineMesh.Get(), false);
}

void ObjectButtonController::OnInputClicked() {
    if (useClickFX)
        SetColor(iconMaterial, "_EmissionColor", hoverColor);
    StartTask(LoadModel());
    if (clickAnimation)
        clickAnimation->SetTime(0.0f);
}

engine::Task ObjectButtonController::LoadModel() {
    Play(selectAudioSource);
    co_await engine::WaitForSeconds(kSelectDelay);
    OnSelectEvent();
    OnSelect.Invoke();
}

void ObjectButtonController::OnSelectEvent() {
    engine::Log::Info("Button Click event in ButtonController");
    LoseSelection();
    NetworkDirector* director = NetworkDirector::Instance();
    VelmoraManager* state = VelmoraManager::Instance();
    const PlayspaceManager* playspace = state ? state->playspaceManager.Get() : nullptr;
    const FurnitureController* active = playspace ? playspace->ActiveFurnitureObject.Get() : nullptr;
    if (director && spawnableObject) {
        if (!active) {
            UIManager* ui = UIManager::Instance();
            PlatformUI* set = ui ? ui->CurrentPlatformUI() : nullptr;
            const engine::Vector3 at =
                set && set->menuManager ? set->menuManager->transform().position() : engine::Vector3(0.0f);
            director->SpawnObject(at.x, at.y, at.z, spawnableObject->ObjectId);
        } else {
            director->ReplaceObject(active->id, spawnableObject->ObjectId);
        }
    }
    LoseSelection();
    if (director)
        director->BringUpMenu(-1, 0, 1, -1, -1);
}

void ObjectButtonController::SelectButton() {
    if (!useClickFX)
        return;
    isSelected = true;
    SetColor(thisRend ? thisRend->material() : nullptr, "_EmissionColor", hoverColor);
    if (clickAnimation)
        clickAnimation->Play();
}

void ObjectButtonController::showSelection() {
    if (!thisRend)
        return;
    isSelected = true;
    SetColor(thisRend->material(), "_EmissionColor", hoverColor);
}

void ObjectButtonController::LoseSelection() {
    if (!thisRend)
        return;
    SetShown(outlineMesh.Get(), false);
    SetColor(thisRend->material(), "_Color", originalColor);
    SetColor(thisRend->material(), "_EmissionColor", Divided(kGray, 2.0f));
    SetColor(iconMaterial, "_EmissionColor", kBlack);
    Play(deselectAudioSource);
    isSelected = false;
}

}  // namespace velmora
