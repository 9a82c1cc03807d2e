#pragma once

#include <cstdint>

namespace velmora {

// What the space annotation manager has open: a hotspot's panorama view, an annotation, nothing.
enum class AnnotationType : std::int32_t { Panaroma = 0, Other = 1, None = 2 };

}  // namespace velmora
