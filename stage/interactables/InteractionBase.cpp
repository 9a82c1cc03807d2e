/*
 * Ends a pending tap-and-hold when the mouse is released; without a state object or a playspace,
 * the release does nothing.
 */
#include "stage/interactables/InteractionBase.h"

#include "core/state/VelmoraManager.h"
#include "stage/playspace/PlayspaceManager.h"

namespace velmora {

void InteractionBase::OnMouseUp() {
    VelmoraManager* state = VelmoraManager::Instance();
    if (state && state->playspaceManager)
        state->playspaceManager->StopTapAndHoldCoroutine();
}

}  // namespace velmora
