#pragma once

#include "engine/json/Record.h"

namespace velmora {

// The empty base of the project and space settings records.
struct MetaData {
    ENGINE_JSON_RECORD(MetaData)
};

}  // namespace velmora
