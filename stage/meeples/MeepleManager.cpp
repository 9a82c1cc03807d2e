/*
 * Listens for the end of a space load while enabled and switches the meeple roots to match that
 * space's settings.
 */
#include "stage/meeples/MeepleManager.h"

#include "content_loading/records/SpaceAssetData.h"
#include "core/events/EventManager.h"

namespace velmora {

void MeepleManager::OnEnable() {
    if (EventManager* hub = EventManager::Instance())
        hub->OnSpaceLoadComplete.Add({this, &MeepleManager::OnSpaceLoadComplete});
}

void MeepleManager::OnDisable() {
    // Remove names the same object and method as Add in OnEnable, so the subscription ends with
    // the enabled state.
    if (EventManager* hub = EventManager::Instance())
        hub->OnSpaceLoadComplete.Remove({this, &MeepleManager::OnSpaceLoadComplete});
}

void MeepleManager::SetActive(bool active) {
    for (const engine::Ref<engine::SceneObject>& root : meepleVisibilityRoots) {
        // Empty references in the list are skipped.
        if (root)
            root->SetActive(active);
    }
}

// A space without settings has the defaults, which show the meeples.
void MeepleManager::OnSpaceLoadComplete(const SpaceAssetData& space) {
    SetActive(!space.MediaFilePropertyBag.MeepleDisabled);
}

}  // namespace velmora
