#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UIEvent.h"

namespace engine {
class AudioSource;
class MeshRenderer;
}  // namespace engine

namespace velmora {

class ButtonBarController;

// One mesh button of a head-mounted button bar: gaze swaps its material between the normal and
// gazed looks of its state; a select on an unselected button plays the press sound and raises
// OnSelect (the scene binds the bar's Select to it), on a selected one only the error sound at
// 0.2 volume.
class ButtonConttollerr : public engine::Component {
public:
    static constexpr float kErrorVolume = 0.2f;

    engine::Ref<engine::MeshRenderer> meshRenderer;
    engine::MaterialPtr ActiveMaterial;
    engine::MaterialPtr ActiveGazedMaterial;
    engine::MaterialPtr NormalMaterial;
    engine::MaterialPtr NormalGazedMaterial;
    engine::MaterialPtr DisabledMaterial;  // not used
    engine::AudioClipPtr OnPressAudio;
    engine::AudioClipPtr OnErrorAudio;
    std::string Key = "condo";  // not used
    bool IsSelected = false;
    engine::UIEvent<> OnSelect;
    bool IsEnabled = true;    // not used
    float restSize = 0.0f;    // not used
    float onGazeSize = 0.0f;  // not used
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<ButtonBarController> bc;  // not used

    void OnGazeEnter();
    void OnGazeLeave();
    void OnSelectEvent();
    // The mesh's first material.
    void SetMaterial(const engine::MaterialPtr& material);
};

}  // namespace velmora
