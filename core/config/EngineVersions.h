#pragma once

#include <cstdint>

namespace velmora {

// The engine release a build was made with, reported to the content service with every request
// (oldest first).
enum class EngineVersions : std::int32_t { V1 = 1, V2 = 2, V3 = 3 };

}  // namespace velmora
