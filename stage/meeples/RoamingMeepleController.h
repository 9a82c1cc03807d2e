#pragma once

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class AudioSource;
class AudioClip;
class MeshRenderer;
}  // namespace engine

namespace velmora {

// The look and behaviour of the roaming meeple: it grows towards its gaze size while zoomed and
// settles at its rest size otherwise, records the point of interest whose trigger it stands in, and
// slides onto it after a drag when it is near one.
class RoamingMeepleController : public engine::Component {
public:
    bool IsSelected = false;
    engine::Color SelectedColor{0.0f, 1.0f, 0.0f, 1.0f};
    engine::Color POIColor{1.0f, 0.92f, 0.016f, 1.0f};
    engine::Ref<engine::AudioSource> OnPressAudio;
    float OnGazeScaleFactor = 1.1f;
    float OnGazeSizeSpeed = 6.0f;
    float restSize = 0.0f;
    float onGazeSize = 0.0f;
    bool Zoomed = false;
    engine::Ref<engine::SceneObject> currentPOI;
    bool inPOI_Vicinity = false;
    bool slideToPOI = false;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::MeshRenderer> meepleRing;
    float ringGlowFactor = 1.0f;
    engine::Color meepleRingNormal{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color meepleRingGlow{1.0f, 1.0f, 1.0f, 1.0f};
    float meepleRing_H = 0.0f;
    float meepleRing_S = 0.0f;
    float meepleRing_V = 0.0f;

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void CalcRestGazeSize();
    void Initialize(const engine::Vector3& pos);
    void ChangeColor(int userId);
    void ChangeColor(const engine::Color& color);
    void OnGazeEnter();
    void OnGazeLeave() { Zoomed = false; }
    void StartedDragging();
    void StoppedDragging();
};

}  // namespace velmora
