#pragma once

#include "tools/sample-generator/SampleOutput.h"

#include <string>

namespace velmora::sample {

// Writes the media of the sample: content archives, pictures and videos behind the storage and
// image-storage endpoints (the slide sections' through SlideMedia), and the client's read-only
// "version.txt".
class MediaWriter {
public:
    explicit MediaWriter(const SampleOutput& output);

    void WriteAll() const;

private:
    void WriteSpaces() const;
    void WriteImageArchives() const;
    void WritePictures() const;
    void WriteVideos() const;
    void Storage(const std::string& path, const std::vector<std::uint8_t>& bytes) const;
    void Images(const std::string& path, const std::vector<std::uint8_t>& bytes) const;

    const SampleOutput& output_;
};

}  // namespace velmora::sample
