#pragma once

#include <string>
#include <vector>

#include "content_loading/records/SpawnableObject.h"
#include "engine/json/Record.h"

namespace velmora {

// The catalogue objects of one family name, as the furniture catalogue groups them.
struct ObjectFamily {
    std::string family;
    std::vector<SpawnableObject> spawnableObjects;
    ENGINE_JSON_RECORD(ObjectFamily, family, spawnableObjects)
};

}  // namespace velmora
