#include "training/interaction/TouchInteractionManager.h"

#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "training/interaction/IInteractInterface.h"

namespace velmora {

void TouchInteractionManager::Start() {
    interactionComponent = gameObject().GetComponent<IInteractInterface>();
}

void TouchInteractionManager::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    OnClicked.Invoke();
    engine::Log::Info("i am clicked");
    // Taken afresh: the action taken at start may have been destroyed since (a task that made the
    // object a non-target removes it), and calling it would reach freed memory.
    interactionComponent = gameObject().GetComponent<IInteractInterface>();
    if (interactionComponent)
        interactionComponent->OnAction();
}

}  // namespace velmora
