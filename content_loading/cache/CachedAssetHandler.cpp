/*
 * Reads a cached file from disk on demand; Text builds on Bytes, so both share its failure
 * handling.
 */
#include "content_loading/cache/CachedAssetHandler.h"

#include <optional>
#include <string_view>

#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"

namespace velmora {

std::string CachedAssetHandler::Bytes() const {
    std::string error;
    std::optional<std::string> bytes = engine::ReadFileBytes(Path, &error);
    if (!bytes) {
        engine::Log::Error("Cannot read the cached file " + Path + ": " + error);
        return {};
    }
    return std::move(*bytes);
}

std::string CachedAssetHandler::Text() const {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::string text = Bytes();
    // The mark is three bytes long, so a file holding nothing else gives an empty string.
    if (std::string_view(text).starts_with(kByteOrderMark))
        text.erase(0, kByteOrderMark.size());
    return text;
}

}  // namespace velmora
