/*
 * Tells a full web address from a storage path by looking only at the start of the text.
 */
#include "core/service/StorageAddress.h"

namespace velmora {

namespace {

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        const char c = text[i];
        const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower != prefix[i])
            return false;
    }
    return true;
}

}  // namespace

std::string StorageAddress(std::string_view storageEndpoint, std::string_view mediaPath) {
    if (StartsWithIgnoreCase(mediaPath, "http://") || StartsWithIgnoreCase(mediaPath, "https://"))
        return std::string(mediaPath);
    // Nothing is put between the two, so a separating slash must come from one of them.
    return std::string(storageEndpoint) + std::string(mediaPath);
}

}  // namespace velmora
