#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"
#include "ui/buttons/ButtonControllerBase.h"

namespace engine {
class AudioSource;
class Camera;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace velmora {

// A 3D button in the scene that loads its space: gaze (or the mouse over its collider without a
// head-mounted display) shows its outline, fading in over time, and moves it toward the camera; a
// click plays the select sound and 0.2 s later deselects every space button of the target registry,
// selects this one and asks the command director to load the bound space. A second click within
// those 0.2 s is ignored. With `isEnabled` false it keeps a grey, disabled look and forgets its
// outline, so focus and clicks change no outline.
//
// Found at start: the camera, the three sound sources (the objects named "Gaze Audio", "Select
// Audio" and "Deselect Audio"), its own and its meshes' materials (copies, so the tints stay its
// own). A fade whose journey length is 0 (the button already at its hover scale) is complete at once.
class ButtonController : public ButtonControllerBase,
                         public engine::IFocusHandler,
                         public engine::IInputClickHandler,
                         public engine::IMouseHandler {
public:
    static constexpr float kSelectDelay = 0.2f;

    bool onoff = false;
    bool isEnabled = true;
    bool isClickEventEnabled = true;
    bool useClickFX = true;
    engine::Ref<engine::SceneObject> target;  // the main camera's object, taken at start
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
    engine::Vector3 zPosition{0.0f};                             // not used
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
    engine::UIEvent<> OnSelect;  // not raised by this button
    int index = 0;               // not used

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    // Binds a SpawnableSpace; refuses a SpawnableObject with an engine error line.
    void SetSpawnable(SpawnableBase* spawnable) override;
    // The texture goes into the icon material's "_EmissionMap" and "_MainTex".
    void ApplyTextures(const engine::TexturePtr& texture) override;
    void OnFocusEnter() override;
    void OnFocusExit() override;
    void OnInputClicked() override;
    void OnSelectEvent();
    void SelectButton();
    void SetSelectedState();
    void LoseSelection();
    void SetOtherButtonUnselected();
    engine::Task LoadModel();

    void OnMouseEnter() override;
    void OnMouseExit() override;
    void OnMouseDown() override;

    // The fade's progress: elapsed focus time × speed over the journey length.
    float FadeProgress() const;

private:
    void SetOutlineShown(bool shown);
};

}  // namespace velmora
