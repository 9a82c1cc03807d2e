#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace velmora {

// The component of one hover label: its texts, the part it belongs to and its countdown. The
// countdown starts when the label is activated (if the manager's time-outs are on), runs once a
// frame and, at the limit, collapses any expansion and fires the label's "Deactivate" trigger;
// the label's closing state then returns it to the pool. Deactivating the label clears it.
class AnnotationPlayer : public engine::Component {
public:
    engine::Ref<engine::Text> annotationTitle;
    engine::Ref<engine::Text> annotationDescription;
    engine::Ref<engine::SceneObject> target;
    engine::Ref<engine::Animator> animator;  // taken from the label when it is created
    float timeElapsed = 0.0f;
    bool updateTimer = false;
    bool overrideTimeout = false;  // count to the manager's opened time-out instead

    std::string AnnotationTitle() const;
    std::string AnnotationDescription() const;
    engine::SceneObject* Target() const { return target.Get(); }

    void ActivateTimeout(bool run);
    void OverrideTimeout(bool opened) { overrideTimeout = opened; }
    void SetTarget(engine::SceneObject* part) { target = part; }
    void SetTexts(const std::string& title, const std::string& description);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

}  // namespace velmora
