/*
 * Hands out thread-safe component type indices, counting up from 1.
 */
#include "engine/scene/ComponentCast.h"

#include <atomic>

namespace engine::scene_detail {

std::size_t NextComponentTypeIndex() {
    static std::atomic<std::size_t> last{0};
    return ++last;
}

}  // namespace engine::scene_detail
