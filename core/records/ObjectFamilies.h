#pragma once

#include <string>

#include "engine/json/Record.h"

namespace velmora {

// One entry of a project's "ObjectFamilies" list.
struct ObjectFamilies {
    std::string ObjectFamily;
    ENGINE_JSON_RECORD(ObjectFamilies, ObjectFamily)
};

}  // namespace velmora
