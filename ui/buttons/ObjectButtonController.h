#pragma once

#include "content_loading/records/SpawnableObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"
#include "ui/buttons/ISpawnableButton.h"

namespace engine {
class AudioSource;
class Camera;
class MeshRenderer;
class TimelinePlayer;
}  // namespace engine

namespace velmora {

// A 3D button in the scene that spawns its catalogue object (or replaces the active interactable
// with it): gaze shows its outline and grows it toward its hover scale; a click plays the select
// sound and its click animation and 0.2 s later asks the command director to spawn the object at
// the current widget set's menu manager (or to replace the active interactable), closes the menus
// and raises OnSelect. Unlike the space button a second click starts a second selection.
//
// The bound record belongs to the project record and must outlive the binding (see
// ButtonControllerBase). With `isEnabled` false it keeps the disabled look and forgets its outline
// and click animation. A fade whose journey length is 0 is complete at once.
class ObjectButtonController : public engine::Component,
                               public ISpawnableButton,
                               public engine::IFocusHandler,
                               public engine::IInputClickHandler {
public:
    static constexpr float kSelectDelay = 0.2f;

    bool onoff = false;
    bool isEnabled = true;
    bool useClickFX = true;
    engine::Ref<engine::SceneObject> target;
    engine::Ref<engine::Camera> sceneCamera;  // not used
    engine::Vector3 hoverScale{1.0f};
    float timeLeft = 1.0f;
    engine::Ref<engine::MeshRenderer> iconMesh;
    float scaleOnHover = 1.1f;
    float speed = 1.0f;
    engine::Color hoverColor;
    engine::MaterialPtr outlineMaterial;
    engine::Ref<engine::SceneObject> outlineMesh;
    float outlineFadeIn = 1.0f;
    engine::Vector3 zPosition{0.0f};  // not used
    engine::Vector3 originalScale{1.0f};
    engine::Ref<engine::TimelinePlayer> clickAnimation;
    engine::AudioClipPtr gazeAudio, selectAudio, deselectAudio;  // not used
    engine::Ref<engine::AudioSource> gazeAudioSource, selectAudioSource, deselectAudioSource;
    engine::Ref<engine::MeshRenderer> thisRend;
    engine::MaterialPtr iconMaterial;
    engine::Vector3 originalPosition{0.0f};
    bool stopTime = false;
    bool leaveGaze = false;
    bool gazingAt = false;
    bool isSelected = false;
    float startTime = 0.0f;
    float journeyLength = 0.0f;
    engine::Color originalColor;
    engine::Color iconOriginalColor;
    engine::UIEvent<> OnSelect;  // raised after each selection
    int index = 0;               // not used
    velmora::SpawnableObject* spawnableObject = nullptr;

    velmora::SpawnableObject* SpawnableObject() const { return spawnableObject; }
    // Binds the object and subscribes ApplyTextures to its OnLoadComplete.
    void SetSpawnableObject(velmora::SpawnableObject* bound);

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Binds a SpawnableObject; refuses a SpawnableSpace with an engine error line.
    void SetSpawnable(SpawnableBase* spawnable) override;
    void ApplyTextures(const engine::TexturePtr& texture);
    void OnFocusEnter() override;
    void OnFocusExit() override;
    void OnInputClicked() override;
    void OnSelectEvent();
    void SelectButton();
    void showSelection();
    void LoseSelection();
    engine::Task LoadModel();

    float FadeProgress() const;

private:
    void SubscribeTextures(bool on);
    void OnObjectTexture(const engine::TexturePtr& texture) { ApplyTextures(texture); }
    bool subscribed_ = false;
};

}  // namespace velmora
