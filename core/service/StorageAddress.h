#pragma once

#include <string>
#include <string_view>

namespace velmora {

// The address of a media file or content archive that a record names: the record's text itself
// when it is a full http or https address, else the storage base address followed by it.
std::string StorageAddress(std::string_view storageEndpoint, std::string_view mediaPath);

}  // namespace velmora
