#pragma once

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
    std::vector<velmora::Configuration> Configuration;
    SpaceMetaData MetaData;

    std::int32_t Id() const override { return FloorId; }
    const std::string& Name() const override { return FloorName; }

    ENGINE_JSON_RECORD_DERIVED(SpawnableSpace, SpawnableBase, FloorId, ProjectId, FloorName,
                               FloorActiveStatus, Configuration, MetaData)
};

}  // namespace velmora
