#pragma once

#include "engine/scene/Component.h"
#include "training/interaction/IInteractInterface.h"

namespace velmora {

// The action of a task target: a tap hands the target to the runner, which ticks the task and
// continues the training 1.5 s later in a routine of this component (destroying or deactivating the
// object cancels it). The runner ignores the tap unless the object is the target of the current
// step and no such wait runs. Added with the tap component by the runner's task panel; removed when
// a later task leaves the object out or the training closes.
class AnnotationInteractionManager : public engine::Component, public IInteractInterface {
public:
    void OnAction() override;
};

}  // namespace velmora
