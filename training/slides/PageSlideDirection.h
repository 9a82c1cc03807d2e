#pragma once

#include <cstdint>

namespace velmora {

// Where a page button of the slide deck turns to.
enum class PageSlideDirection : std::int32_t {
    SLIDE_LEFT = 0,
    SLIDE_RIGHT = 1,
    SLIDE_LAST = 2,
    SLIDE_FIRST = 3
};

}  // namespace velmora
