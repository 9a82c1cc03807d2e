#pragma once

#include <vector>

namespace velmora::ProjectSectionExtensions {

// The first element of a list of sections or section buttons; null when the list is empty, so
// that a caller that forgot to check gets no element rather than undefined behaviour.
template <typename T>
const T* First(const std::vector<T>& list) {
    return list.empty() ? nullptr : &list.front();
}

template <typename T>
T* First(std::vector<T>& list) {
    return list.empty() ? nullptr : &list.front();
}

}  // namespace velmora::ProjectSectionExtensions
