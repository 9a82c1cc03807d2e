/*
 * Passes a tap on a task target to the training runner, if one exists.
 */
#include "training/interaction/AnnotationInteractionManager.h"

#include "training/runner/AgentTrainingUI.h"

namespace velmora {

void AnnotationInteractionManager::OnAction() {
    if (AgentTrainingUI* runner = AgentTrainingUI::Instance())
        runner->OnTaskTargetTapped(*this);
}

}  // namespace velmora
