#pragma once

#include <cstdint>

namespace velmora {

// How a build's code was compiled, reported to the content service with every request.
enum class EngineBuildType : std::int32_t { Managed = 1, AheadOfTime = 2 };

}  // namespace velmora
