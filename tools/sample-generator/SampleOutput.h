#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace velmora::sample {

// The output folder of the generator: every file is written below the root, folders are created on
// demand. A failed write throws std::runtime_error, which the program's main reports.
class SampleOutput {
public:
    explicit SampleOutput(std::filesystem::path root);

    const std::filesystem::path& Root() const { return root_; }
    // Removes what an earlier run wrote, so that no stale file survives a change of content.
    void Clear() const;

    std::filesystem::path PathOf(const std::string& relative) const;
    void WriteBytes(const std::string& relative, const std::vector<std::uint8_t>& bytes) const;
    void WriteText(const std::string& relative, const std::string& text) const;
    void WriteJson(const std::string& relative, const nlohmann::ordered_json& json) const;

private:
    std::filesystem::path root_;
};

}  // namespace velmora::sample
