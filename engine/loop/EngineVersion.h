#pragma once

#include <string_view>

namespace engine {

// The release of this engine layer as people read it (diagnostic and about screens); raise it when
// a changed engine ships. Not the engine-release id a client may report to its services.
inline constexpr std::string_view kEngineVersion = "1.0.0";

}  // namespace engine
