#pragma once

#include <string>
#include <vector>

namespace velmora::sample {

class SampleOutput;

// The console tour of section 604: the texts of its state-machine step and of the step's answers
// (each answer a tour stop and a stop annotation of one type), and the tour's media. The node
// records around them are the training replies' own.
class TourReplies {
public:
    struct Answer {
        int id;            // AnnotationID; the same as its stop annotation's AnnotationId
        std::string text;  // the ManipChoice text
    };

    // The medium's TextContent: a "Manipulable Choice" whose step names the tour's part.
    static std::string StepText();
    static std::vector<Answer> Answers();
    // Thumbnails and the full image on the image storage, the short video on the storage.
    static void WriteMedia(const SampleOutput& output);
};

}  // namespace velmora::sample
