#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// Binary object files: one JSON value (objects keep their field order) stored as CBOR. Writes are
// atomic (AtomicFile); a missing, truncated or malformed file reads as a failure with a reason,
// never an exception.
class BinarySerializer {
public:
    static bool Write(const std::filesystem::path& file, const nlohmann::ordered_json& value,
                      std::string* error = nullptr);
    static std::optional<nlohmann::ordered_json> Read(const std::filesystem::path& file,
                                                      std::string* error = nullptr);
};

}  // namespace engine
