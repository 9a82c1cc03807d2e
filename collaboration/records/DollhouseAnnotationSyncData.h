#pragma once

#include <cstdint>
#include <string>

#include "engine/json/Record.h"

namespace velmora {

// Payload of "_SyncDollhouseAnnotation": show or hide a space's annotation. It carries no user id.
struct DollhouseAnnotationSyncData {
    static constexpr std::int32_t kShow = 0;
    static constexpr std::int32_t kHide = 1;

    std::int32_t spaceId = 0;
    std::string annotatedObject;  // empty for a hide
    std::int32_t action = kShow;
    ENGINE_JSON_RECORD(DollhouseAnnotationSyncData, spaceId, annotatedObject, action)
};

}  // namespace velmora
