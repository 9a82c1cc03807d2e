#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content_loading/download/DownloadCallbacks.h"
#include "content_loading/records/SpaceAssetData.h"
#include "content_loading/records/SpawnableBase.h"
#include "content_loading/records/SpawnableObject.h"
#include "core/records/Project.h"
#include "core/records/ProjectSection.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class ContentArchive;
}  // namespace engine

namespace velmora {

class CachedAssetHandler;

// Opens the project held by the state holder and tears it down again; also
// loads catalogue objects from their own content archives.
//
// A load always ends: it completes with OnProjectLoadComplete, or it fails
// (OnContentUnavailable when offline and not cached) and returns to the home
// screen. A section kind with no space to wait for completes once its reply is
// in; a space section completes when its space has loaded and fails when the
// space manager reports that it could not load it.
//
// The teardown (UnloadProject) first ends everything that belongs to the
// project: the pending wait, the first section's fetch, the space download and
// build, and the catalogue loads.
class LoadManager : public engine::Component {
public:
    enum class SpawnableType : std::int32_t { DollhouseSpace = 0, RealscaleSpace = 1, SpawnableObject = 2 };

    // What the archive loader is asked to load.
    struct ArchiveLoaderInfo {
        SpawnableBase* Loadable = nullptr;
        std::int32_t SpaceId = 0;
        std::string TimeStamp;
        bool IncrementLoadStartCount = false;

        ArchiveLoaderInfo(SpawnableBase* loadable, std::int32_t spaceId, std::string timeStamp,
                          bool incrementLoadStartCount)
            : Loadable(loadable),
              SpaceId(spaceId),
              TimeStamp(std::move(timeStamp)),
              IncrementLoadStartCount(incrementLoadStartCount) {}
    };

    // Scene references and settings.
    engine::Ref<engine::SceneObject> dollHouseContainer;
    engine::Ref<engine::SceneObject> realscaleContainer;
    engine::Ref<engine::SceneObject> spawnableContainer;
    std::int32_t dollHouseLayerId = 0;

    bool isInitialLoadComplete = false;
    bool isProjectLoadingComplete = false;
    velmora::Project currentProject;
    std::vector<SpawnableBase*> allSpawnables;  // entries of currentProject
    std::vector<SpaceAssetData> spaceAssetDataArray;
    std::vector<std::shared_ptr<engine::ContentArchive>> loadedArchives;

    engine::SceneObject* DollHouseContainer() const { return dollHouseContainer.Get(); }
    engine::SceneObject* RealscaleContainer() const { return realscaleContainer.Get(); }
    engine::SceneObject* SpawnableContainer() const { return spawnableContainer.Get(); }
    std::int32_t DollHouseLayerId() const { return dollHouseLayerId; }
    std::int32_t ProjectType() const { return projectType_; }
    void SetProjectType(std::int32_t type) { projectType_ = type; }
    bool OfflineMode() const { return offlineMode_; }
    void SetOfflineMode(bool offline) { offlineMode_ = offline; }

    void LoadProject();
    void LoadAllAssets();
    void UnloadProject(bool unloadAllLoadedObjects) { UnloadProject(unloadAllLoadedObjects, "", "", false); }
    void UnloadProject(bool unloadAllLoadedObjects, const std::string& privateSession,
                       const std::string& previousAudioChannel, bool back);
    void ResetProject();
    // The completion latch: raises OnProjectLoadComplete once per load.
    void ValidateProject(bool isInitialLoad);

    void LoadSpawnableObject(const SpawnableObject& spawnableObject, std::function<void()> onComplete);
    void UnloadAllLoadedArchives(bool unloadAllLoadedObjects);

    // True from LoadProject until the load completes, fails or is torn down.
    bool IsLoading() const { return pendingWait_ != Wait::None || sectionFetch_ != nullptr || loading_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    enum class Wait { None, Space };

    void OpenProjectRecord();
    void FetchProjectRecord(std::int32_t projectId);
    void ProcessProjectSections();
    void FetchFirstSection(const ProjectSection& section);
    void OnFirstSectionReply(const ProjectSection& section, const CachedAssetHandler& reply);
    void OnSpaceReply(const CachedAssetHandler& reply);
    void FailLoad(DownloadErrors kind, const std::string& text);
    void CompleteLoad();
    void TakeProjectRecord();

    void StartSpaceWait();
    void DropWaits();
    void OnLoadFirstSpace(const SpaceAssetData& space);
    void OnFirstSpaceFailed(const SpaceAssetData& space, const std::string& reason);
    void BackToProjectList();
    void AbortProjectWork();
    void OnVelmoraHome() { UnloadProject(true); }

    SpawnableObject* FindCatalogueObject(std::int32_t objectId);
    engine::Task LoadSpawnableObjectTask(std::int32_t objectId, std::function<void()> onComplete);
    engine::Task FetchCatalogueArchive(std::int32_t objectId);
    engine::Task LoadArchive(ArchiveLoaderInfo info);
    void OrganizeSpawnableObject(engine::SceneObject& root, SpawnableObject& record);
    void OnArchiveLoadError(SpawnableBase& record);

    std::int32_t projectType_ = 0;
    bool offlineMode_ = false;
    Wait pendingWait_ = Wait::None;
    bool loading_ = false;
    // Changes with every load and teardown, so replies of an earlier load are
    // ignored.
    std::uint64_t loadGeneration_ = 0;
    WebRequestPtr sectionFetch_;
};

}  // namespace velmora
