#pragma once

#include <string>
#include <utility>

namespace velmora {

// A cached file handed to a caller. Bytes and Text read the whole file afresh on every access;
// nothing is kept in memory. A missing or unreadable file gives empty contents and an error line
// in the engine log.
class CachedAssetHandler {
public:
    CachedAssetHandler() = default;
    explicit CachedAssetHandler(std::string path) : Path(std::move(path)) {}

    std::string Path;

    std::string Bytes() const;
    // The file as UTF-8 text, without a leading byte-order mark.
    std::string Text() const;
};

}  // namespace velmora
