#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"

namespace engine {
class AudioSource;
class Camera;
class MeshRenderer;
}  // namespace engine

namespace velmora {

// What the two 3D gaze buttons (the space button ButtonController and the catalogue button
// ObjectButtonController) share: their fields, the looks taken at start, the per-frame fade,
// outline and approach, focus enter and exit, the texture on the icon, the click's tint and the
// delayed selection task. It is not a component and not a button on its own: each button derives
// from it beside its component base, hands itself over through AsComponent and fills in the hooks
// where the two differ. The selection task runs on that component, so it stops with it.
class GazeButton : public engine::IFocusHandler, public engine::IInputClickHandler {
public:
    static constexpr float kSelectDelay = 0.2f;

    bool onoff = false;
    bool isEnabled = true;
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
    engine::UIEvent<> OnSelect;
    int index = 0;  // not used

    virtual ~GazeButton() = default;

    // The texture goes into the icon material's "_EmissionMap" and "_MainTex".
    void ApplyTextures(const engine::TexturePtr& texture);
    void OnFocusEnter() override;
    void OnFocusExit() override;
    virtual void OnSelectEvent() = 0;
    // Plays the select sound, then after kSelectDelay runs OnSelectEvent and AfterSelectEvent.
    engine::Task LoadModel();

    // The fade's progress: elapsed focus time × speed over the journey length. A journey of
    // length 0 (the button already at its hover scale) is complete at once.
    float FadeProgress() const;

protected:
    // The component this button is; its transform, scene and tasks are the button's.
    virtual engine::Component& AsComponent() = 0;

    // The component's Start and Update. Start finds the camera, the sound sources (the objects
    // named "Gaze Audio", "Select Audio" and "Deselect Audio") and its own, the outline's and the
    // icon's materials (copies, so the tints stay its own); a disabled button then takes the grey
    // look and forgets its outline.
    void Start();
    void Update();

    // At start, after the looks are taken and before a disabled button greys them.
    virtual void OnLooksTaken() {}
    // Each frame while gazed at, after the approach and the outline's fade.
    virtual void OnGazeFrame(float /*progress*/) {}
    // Whether focus exit leaves the outline shown.
    virtual bool KeepsOutlineOnFocusExit() const { return false; }
    // After OnSelectEvent in LoadModel.
    virtual void AfterSelectEvent() {}

    void SetOutlineShown(bool shown);
    // The click's icon tint (with useClickFX) and the start of LoadModel.
    void StartSelection();
    // The deselected look: outline hidden, own colours back, icon dark, the deselect sound;
    // isSelected cleared.
    void ShowDeselected();
};

}  // namespace velmora
