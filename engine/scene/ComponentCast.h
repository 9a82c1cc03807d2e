#pragma once

#include <cstddef>
#include <limits>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"

namespace engine::scene_detail {

// Casts a component to one of its bases or interfaces, as dynamic_cast does, without walking the
// class hierarchy (and comparing type names) on every call: component lookups run for every
// object of a UI tree each frame. Each component class gets a small index when its first instance
// is added; per target type, a table by that index keeps where the target sits inside such a
// component, learnt from the first dynamic_cast. A class's layout is the same in every instance,
// so the place found once holds for all. Each thread keeps its own tables; nothing is shared.
// A component without an index (never added through AddComponent) takes the plain dynamic_cast.

std::size_t NextComponentTypeIndex();

// The index of a component class; 0 is never given out.
template <typename U>
std::size_t ComponentTypeIndex() {
    static const std::size_t index = NextComponentTypeIndex();
    return index;
}

template <typename T>
T* CastComponent(Component* component) {
    using Target = std::remove_cv_t<T>;
    if constexpr (std::is_base_of_v<Target, Component>) {
        return component;
    } else {
        const std::size_t index = component->typeIndex_;
        if (index == 0)
            return dynamic_cast<T*>(component);
        constexpr std::ptrdiff_t kUnknown = std::numeric_limits<std::ptrdiff_t>::min();
        constexpr std::ptrdiff_t kNotATarget = std::numeric_limits<std::ptrdiff_t>::max();
        thread_local std::vector<std::ptrdiff_t> offsets;
        if (index >= offsets.size())
            offsets.resize(index + 1, kUnknown);
        std::ptrdiff_t& offset = offsets[index];
        if (offset == kUnknown) {
            auto* typed = dynamic_cast<Target*>(component);
            offset =
                typed ? reinterpret_cast<char*>(typed) - reinterpret_cast<char*>(component) : kNotATarget;
        }
        if (offset == kNotATarget)
            return nullptr;
        return reinterpret_cast<Target*>(reinterpret_cast<char*>(component) + offset);
    }
}

}  // namespace engine::scene_detail
