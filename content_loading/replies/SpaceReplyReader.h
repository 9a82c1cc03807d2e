#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/records/SpaceResponseData.h"

namespace velmora {

// Reads the reply of the 3D-space address. The reply is read as it stands, escapes and all; the
// one member that the service sends as a JSON text instead of an object, each space's
// `MediaFilePropertyBag`, is parsed from that text (cleaned with SanitizeJson when it does not
// parse as it stands). Nothing here throws.
//
// A reply is usable when it is a JSON object whose `data` is an object holding an `assetdata`
// array (an empty array included); anything else reads as nothing.
struct SpaceReplyReader {
    static std::optional<SpaceResponseData> Read(std::string_view reply);
};

}  // namespace velmora
