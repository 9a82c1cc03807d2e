/*
 * Names, locates, decodes and deletes the files the slide deck downloads, and supplies the base
 * addresses that media paths are appended to. The name from LocalFile serves as the cache key: a
 * caller that finds the file skips the download, so deleting it with Discard is what forces a new
 * fetch.
 */
#include "training/slides/SlideMediaFile.h"

#include <memory>
#include <span>
#include <system_error>

#include "core/config/APIManager.h"
#include "engine/log/Log.h"
#include "engine/render/ImageDecoder.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/FileTime.h"
#include "engine/storage/Paths.h"

namespace velmora::slide_media {
namespace fs = std::filesystem;

fs::path Folder() {
    return engine::Paths::PersistentDataPath() / "StreamingAssets";
}

std::optional<fs::path> LocalFile(std::string_view prefix, const std::string& mediaPath,
                                  std::int32_t mediaFileId, const std::string& updatedOn) {
    // A path without "?" is taken whole, as find then returns npos. For example, prefix "3dmodel",
    // path "decks/intro.png?v=3", id 12 and an updatedOn that is not a date give
    // "3dmodelintro_12_.png".
    const fs::path last = fs::path(mediaPath.substr(0, mediaPath.find('?'))).filename();
    std::string name = std::string(prefix) + last.stem().string() + "_" + std::to_string(mediaFileId) + "_";
    if (const std::optional<std::int64_t> fileTime = engine::FileTime::Parse(updatedOn))
        name += std::to_string(*fileTime) + "_";
    name += last.extension().string();
    std::optional<fs::path> file = engine::Paths::SafeJoin(Folder(), name);
    if (!file)
        engine::Log::Warning("Slide medium " + std::to_string(mediaFileId) + " names no safe file: " + name);
    return file;
}

std::string StorageBase() {
    const APIManager* api = APIManager::Instance();
    return api ? api->GetAppConfig().StorageEndpoint() : std::string();
}

std::string ImageStorageBase() {
    const APIManager* api = APIManager::Instance();
    return api ? api->GetAppConfig().ImageStorageEndpoint() : std::string();
}

engine::TexturePtr DecodeStoredImage(const fs::path& file, std::string_view what) {
    std::string error = "the file can not be read";
    const std::optional<std::string> bytes = engine::ReadFileBytes(file, &error);
    // The span only views the bytes read above, which outlive the call. Unreadable files skip
    // decoding and join the same failure branch.
    std::optional<engine::Texture> decoded =
        bytes ? engine::ImageDecoder::Decode(
                    std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()), &error)
              : std::nullopt;
    if (!decoded) {
        Discard(file);
        engine::Log::Error(std::string(what) + " " + file.string() + " does not decode (" + error +
                           "); deleted");
        return nullptr;
    }
    return std::make_shared<engine::Texture>(std::move(*decoded));
}

void Discard(const fs::path& file) {
    // The error is ignored and nothing is thrown, so callers may discard a file that was never
    // written.
    std::error_code error;
    fs::remove(file, error);
}

}  // namespace velmora::slide_media
