#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Replaces a file's contents so that readers see either the old file or the complete new one:
// the bytes go to a fresh temporary file in the same folder, are flushed to the device, and the
// temporary is renamed over the target. On any failure the old file is left untouched and the
// temporary is removed. The folder must exist. Returns false with a reason in `error` on failure.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string* error = nullptr);

// Reads a whole file as bytes; empty when it is missing or cannot be read (reason in `error`).
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path, std::string* error = nullptr);

}  // namespace engine
