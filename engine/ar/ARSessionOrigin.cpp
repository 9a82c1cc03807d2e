/*
 * Gives the origin a "Trackables" child unless a parent was assigned before Awake.
 */
#include "engine/ar/ARSessionOrigin.h"

namespace engine {

void ARSessionOrigin::Awake() {
    if (!trackablesParent)
        trackablesParent = &gameObject().CreateChild("Trackables");
}

}  // namespace engine
