/*
 * Builds the values derived from the configuration: the service addresses from one base, the
 * common query arguments, the cache path and the version number read from a file. The getters
 * store nothing, so a changed field shows in their next result.
 */
#include "core/config/AppConfig.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/device/Device.h"
#include "engine/storage/Paths.h"

namespace velmora {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\f\v";

// A decimal number with optional surrounding white space and nothing else; 0 otherwise.
float ParseVersionNumber(std::string_view text) {
    const std::size_t begin = text.find_first_not_of(kWhiteSpace);
    if (begin == std::string_view::npos)
        return 0.0f;
    text = text.substr(begin, text.find_last_not_of(kWhiteSpace) - begin + 1);
    // std::from_chars rejects a leading plus, so it is removed here; in "+-1" it stays, which
    // makes the parse fail instead of giving -1.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
        text.remove_prefix(1);
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text left after the number gives 0, so "1.5b" is refused while "1.5" with a line break
    // passes. The finite check is needed because from_chars also accepts "inf" and "nan".
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return 0.0f;
    return value;
}

}  // namespace

void AppConfig::SetContentServiceBase(std::string_view base) {
    // The base is expected without a trailing slash, since the suffixes bring their own.
    apiEndpoint = std::string(base) + "/api";
    storageEndpoint = std::string(base) + "/storage";
    imageStorageEndpoint = std::string(base) + "/images";
    statusEndpoint = std::string(base);
    // Whether the service lives on this machine decides whether it is reachable without a network.
    engine::Device::SetServiceAddress(apiEndpoint);
}

std::string AppConfig::apiArgs() const {
    // Begins with an ampersand, so it must follow an existing query argument. The defaults give
    // "&engineVersionID=3&buildTypeID=2".
    return "&engineVersionID=" + std::to_string(EngineVersionId()) +
           "&buildTypeID=" + std::to_string(EngineBuildTypeId());
}

std::string AppConfig::GetLoacalCacheDir() const {
    return engine::Paths::Join(engine::Paths::PersistentDataPath().string(), loacalCacheSubdir);
}

float AppConfig::GetVersionId() const {
    std::ifstream file(engine::Paths::ReadOnlyDataPath() / "version.txt", std::ios::binary);
    if (!file)
        return 0.0f;
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return ParseVersionNumber(text);
}

}  // namespace velmora
