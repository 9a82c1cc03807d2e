#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/json/Record.h"

namespace velmora {

// The choice record carried in a medium's TextContent (read as `Response` itself). A HeaderText of
// exactly kManipulableChoiceHeader makes QuestionText the JSON text of a StateMachineNode::Response.
struct DialogueWithChoice {
    static constexpr const char* kManipulableChoiceHeader = "Manipulable Choice";

    // Carried only: the answers come from the medium's Annotations.
    struct Choice {
        std::optional<std::string> AnnotationName;
        std::optional<std::string> Choicetext;
        ENGINE_JSON_RECORD(Choice, AnnotationName, Choicetext)
    };

    struct Response {
        std::optional<std::string> HeaderText;
        std::optional<std::string> QuestionText;
        std::vector<DialogueWithChoice::Choice> Choices;
        ENGINE_JSON_RECORD(Response, HeaderText, QuestionText, Choices)
    };

    DialogueWithChoice::Response response;
};

}  // namespace velmora
