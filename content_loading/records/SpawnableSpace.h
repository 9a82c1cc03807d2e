/*
 * Holds one floor of a project and decides when it can be used. The base's setters for the button
 * and its texture call Validate, which looks at the cached files afresh and hands the result to
 * Settle. A file that arrives in the cache triggers nothing here, so the item turns valid only at
 * the next setter, Validate or IsValid call.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "content_loading/records/SpawnableBase.h"
#include "core/records/Configuration.h"
#include "core/records/SpaceMetaData.h"
#include "engine/json/Record.h"

namespace velmora {

// An entry of a project's "floors" list.
struct SpawnableSpace : SpawnableBase {
    std::int32_t FloorId = 0;
    std::int32_t ProjectId = 0;
    std::string FloorName;
    std::int32_t FloorActiveStatus = 0;
    // The member takes the name of its element type, so the type has to be qualified.
    std::vector<velmora::Configuration> Configuration;
    SpaceMetaData MetaData;
    // Run time: the space's model roots and meeple anchors.
    engine::Ref<engine::SceneObject> _dollHouseModel;
    engine::Ref<engine::SceneObject> _realscaleHouseModel;
    engine::Ref<engine::SceneObject> _dollHouseMeeple;
    engine::Ref<engine::SceneObject> _realscaleHouseMeeple;

    std::int32_t Id() const override { return FloorId; }
    const std::string& Name() const override { return FloorName; }
    // SpawnableFiles spells out the same text for scenario and panorama files, so a change here
    // alone would rename just the archive and button thumbnail.
    const char* ClassName() const override { return "SpawnableSpace"; }

    engine::SceneObject* DollHouseModelGO() const { return _dollHouseModel.Get(); }
    engine::SceneObject* RealscaleHouseModelGO() const { return _realscaleHouseModel.Get(); }
    engine::SceneObject* DollHouseModelMeeple() const { return _dollHouseMeeple.Get(); }
    engine::SceneObject* RealscaleHouseModelMeeple() const { return _realscaleHouseMeeple.Get(); }

    // Valid when the button exists, the archive is cached, the button texture is loaded (not for
    // id -1), and every scenario thumbnail and panorama archive of the metadata is cached.
    bool Validate() override {
        // With no button the test ends before any file is looked up. An empty projectCachePath
        // gives empty paths, which count as not cached.
        const bool valid = ButtonGO() && SpawnableFiles::Exists(CachedArchivePath()) &&
                           (Id() == -1 || HasButtonTexture()) && ScenariosReady() && PanoramasReady();
        return Settle(valid, "<b>Download Complete</b>: Space" + std::to_string(Id()));
    }

    ENGINE_JSON_RECORD_DERIVED(SpawnableSpace, SpawnableBase, FloorId, ProjectId, FloorName,
                               FloorActiveStatus, Configuration, MetaData)

private:
    // An empty list passes. The names carry the space's TimeStamp, so after a new stamp the
    // earlier files no longer count.
    bool ScenariosReady() const {
        return std::all_of(MetaData.Scenarios.begin(), MetaData.Scenarios.end(), [this](const Scenario& s) {
            return SpawnableFiles::Exists(SpawnableFiles::ScenarioThumbnailPath(
                projectCachePath, Id(), s.ScenarioObject, TimeStamp, s.Thumbnail));
        });
    }
    bool PanoramasReady() const {
        return std::all_of(MetaData.Panoramas.begin(), MetaData.Panoramas.end(), [this](const Panorama& p) {
            return SpawnableFiles::Exists(SpawnableFiles::PanoramaArchivePath(projectCachePath, Id(), p.Name,
                                                                              TimeStamp, p.AssetBundle));
        });
    }
};

}  // namespace velmora
