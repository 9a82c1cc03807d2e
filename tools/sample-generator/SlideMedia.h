#pragma once

#include "tools/sample-generator/SampleOutput.h"

namespace velmora::sample {

// Writes the media of the slide sections: slide images (image storage and plain storage, with a
// frame where each hotspot lies), annotation images and videos, the model and device archives,
// and the cursor images of the slide panel into the client's read-only data.
class SlideMedia {
public:
    explicit SlideMedia(const SampleOutput& output);

    void WriteAll() const;

private:
    void WriteSlides() const;
    void WriteAnnotations() const;
    void WriteArchives() const;
    void WriteCursors() const;

    const SampleOutput& output_;
};

}  // namespace velmora::sample
