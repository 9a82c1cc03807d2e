/*
 * Stores one JSON value as CBOR bytes and reads it back, leaving the file work to
 * WriteFileAtomically and ReadFileBytes. Encoding finishes before the file is touched, so a value
 * that cannot be encoded leaves the old contents in place. Failures in either layer end as a false
 * or empty result.
 */
#include "engine/storage/BinarySerializer.h"

#include <vector>

#include "engine/storage/AtomicFile.h"

namespace engine {

bool BinarySerializer::Write(const std::filesystem::path& file, const nlohmann::ordered_json& value,
                             std::string* error) {
    std::vector<std::uint8_t> bytes;
    try {
        bytes = nlohmann::ordered_json::to_cbor(value);
    } catch (const nlohmann::json::exception& e) {
        if (error != nullptr)
            *error = std::string("cannot encode '") + file.string() + "': " + e.what();
        return false;
    }
    return WriteFileAtomically(
        file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error);
}

std::optional<nlohmann::ordered_json> BinarySerializer::Read(const std::filesystem::path& file,
                                                             std::string* error) {
    const std::optional<std::string> bytes = ReadFileBytes(file, error);
    if (!bytes)
        return std::nullopt;
    // Strict parsing refuses bytes left over after the value. With exceptions off, malformed input
    // comes back as a discarded value, which is tested next.
    nlohmann::ordered_json value =
        nlohmann::ordered_json::from_cbor(*bytes, /*strict=*/true, /*allow_exceptions=*/false);
    if (value.is_discarded()) {
        if (error != nullptr)
            *error = "'" + file.string() + "' is not a valid binary object file";
        return std::nullopt;
    }
    return value;
}

}  // namespace engine
