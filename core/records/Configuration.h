#pragma once

#include <cstdint>
#include <string>

#include "engine/json/Record.h"

namespace velmora {

// One entry of a project floor's configuration list.
struct Configuration {
    std::string name;
    std::int32_t move = 0;
    std::int32_t rotate = 0;
    std::int32_t scale = 0;
    ENGINE_JSON_RECORD(Configuration, name, move, rotate, scale)
};

}  // namespace velmora
