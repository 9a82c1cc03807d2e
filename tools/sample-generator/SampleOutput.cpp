/*
 * Maps relative names to files below one root and writes them there. WriteJson turns its value
 * into text, WriteText turns text into bytes, and WriteBytes creates the folders, writes the file
 * and reports failure for all three.
 */
#include "tools/sample-generator/SampleOutput.h"

#include "tools/content-service/ContentLayout.h"

#include <fstream>
#include <stdexcept>

namespace velmora::sample {

SampleOutput::SampleOutput(std::filesystem::path root) : root_(std::move(root)) {}

void SampleOutput::Clear() const {
    for (const char* dir :
         {content::kServiceDir, content::kStorageDir, content::kImagesDir, content::kReadOnlyDir}) {
        std::filesystem::remove_all(root_ / dir);
    }
}

// relative_path() drops a leading slash; with it kept, joining "/a/b.png" to the root would
// discard the root.
std::filesystem::path SampleOutput::PathOf(const std::string& relative) const {
    return root_ / std::filesystem::path(relative).relative_path();
}

void SampleOutput::WriteBytes(const std::string& relative, const std::vector<std::uint8_t>& bytes) const {
    const auto path = PathOf(relative);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open sets the stream's fail state too, so this check also reports a file that could
    // not be opened.
    if (!file) {
        throw std::runtime_error("could not write " + path.string());
    }
}

void SampleOutput::WriteText(const std::string& relative, const std::string& text) const {
    WriteBytes(relative, std::vector<std::uint8_t>(text.begin(), text.end()));
}

void SampleOutput::WriteJson(const std::string& relative, const nlohmann::ordered_json& json) const {
    WriteText(relative, json.dump(2) + "\n");
}

}  // namespace velmora::sample
