#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content_loading/download/DownloadCallbacks.h"
#include "content_loading/download/DownloadManager.h"
#include "content_loading/records/SpaceAssetData.h"
#include "content_loading/space/DollhouseFloor.h"
#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace engine {
class ContentArchive;
class SceneObject;
}  // namespace engine

namespace velmora {

class LoadManager;

// Loads one 3D space of a project: fetches its content archive through the
// archive cache, builds the "Dollhouse" and "Realscale" models under the load
// manager's containers, sets up the dollhouse's floors, layers, colliders and
// size, and announces the loaded space on the hub.
//
// The new space's archive and both templates are checked before the current
// space is unloaded: a new space that cannot be built leaves the current one
// standing. Every load that ends without its space (offline and not cached,
// transfer error or abort, unreadable archive, missing template) raises
// OnSpaceLoadFailed.
class SpaceManager : public engine::Component {
public:
    static constexpr std::string_view DEFAULT_MEEPLE_POSITION = "DefaultMeeplePosition";
    static constexpr std::string_view MEEPLE_PLACEMENT_SURFACE = "MeeplePlacementSurface";
    static constexpr std::string_view FLOOR_LAYER = "FloorLayer";
    static constexpr std::string_view FLOOR = "Floor";
    static constexpr std::string_view ALL_LEVELS = "AllLevels";

    enum class SpawnableType : std::int32_t { DollhouseSpace = 0, RealscaleSpace = 1 };

    ArchiveRequestPtr currentSpaceDownloadRequest;
    std::shared_ptr<SpaceAssetData> currentSpace;
    std::vector<std::shared_ptr<DollhouseFloor>> dollhouseFloorsList;

    // A load of this space ended without it, and why (the current space, if any,
    // still stands).
    engine::Event<const SpaceAssetData&, const std::string&> OnSpaceLoadFailed;

    SpaceAssetData* CurrentSpace() const { return currentSpace.get(); }
    engine::SceneObject* CurrentRealscale() const;
    engine::SceneObject* CurrentDollHouse() const;

    void LoadSpace(const SpaceAssetData& space);
    void CancelDownloadSpace();
    void UnloadCurrentSpace();
    void UnloadSpace(SpaceAssetData& space);
    // Ends the download and build of every space not yet loaded, without raising
    // anything: the project they belong to is being torn down.
    void StopLoading();
    // True while a space is being downloaded or built.
    bool IsLoading() const { return !pending_.empty(); }

private:
    struct PendingLoad;

    void OnArchiveError(const std::shared_ptr<PendingLoad>& load, DownloadErrors kind,
                        const std::string& text);
    void OnArchiveReady(const std::shared_ptr<PendingLoad>& load,
                        std::shared_ptr<engine::ContentArchive> archive);
    engine::Task BuildSpace(std::shared_ptr<PendingLoad> load);
    void Fail(const std::shared_ptr<PendingLoad>& load, const std::string& reason);
    // Makes the load's space current and announces it; false when a subscriber
    // tore it down meanwhile.
    bool Finish(const std::shared_ptr<PendingLoad>& load);
    void OrganizeModel(engine::SceneObject& root, SpaceAssetData& space, SpawnableType type);
    void OrganizeRealscale(engine::SceneObject& root, SpaceAssetData& space, engine::SceneObject* anchor);
    void OrganizeDollhouse(engine::SceneObject& root, SpaceAssetData& space, engine::SceneObject* anchor);
    void SetUpDollhouseLevels(engine::SceneObject& allLevels, const SpaceAssetData& space);
    void SetUpDollhouseFloor(engine::SceneObject& root);
    void SizeDollhouse(engine::SceneObject& root, const SpaceAssetData& space);
    LoadManager* Loader() const;

    std::vector<std::shared_ptr<PendingLoad>> pending_;
};

// Static forwarders to the state holder's space manager.
struct SpaceManagerExtensions {
    static void LoadSpace(const SpaceAssetData& space);
    static void UnloadSpace(SpaceAssetData& space);
};

}  // namespace velmora
