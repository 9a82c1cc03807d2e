#include "stage/playspace/TableTopHeightController.h"

#include "content_loading/records/SpaceAssetData.h"
#include "core/events/EventManager.h"

namespace velmora {

void TableTopHeightController::OnEnable() {
    if (EventManager* hub = EventManager::Instance())
        hub->OnSpaceDownloadComplete.Add({this, &TableTopHeightController::OnSpaceDownloadComplete});
}

void TableTopHeightController::OnDisable() {
    if (EventManager* hub = EventManager::Instance())
        hub->OnSpaceDownloadComplete.Remove({this, &TableTopHeightController::OnSpaceDownloadComplete});
}

// The override keeps its own height: a space that sets it asks for the table top there.
void TableTopHeightController::OnSpaceDownloadComplete(const SpaceAssetData& space) {
    if (!tableTopRoot)
        return;
    const SpaceMetaData& settings = space.MediaFilePropertyBag;
    const float height = settings.OverrideDollhouseHeight ? settings.DollhouseHeight : kDefaultHeight;
    tableTopRoot->transform().SetLocalPosition(engine::Vector3(0.0f, height, 0.0f));
}

}  // namespace velmora
