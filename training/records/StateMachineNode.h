#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/Record.h"

namespace velmora {

// A state-machine step: the QuestionText of a "Manipulable Choice" (read as `Response` itself).
struct StateMachineNode {
    struct Response {
        std::optional<std::string> LoadSpaceID;  // present: the step arms no answers
        std::optional<std::string> TargetObject;
        std::optional<std::string> PreAnimName;   // node under the model root played when the step opens
        std::optional<std::string> PostAnimName;  // node armed for the end of the step
        std::optional<std::string> ProgType;      // "Object", "Gaze", "Touch" or "Animation"
        std::optional<std::string> SortBool;
        std::optional<std::string> ObjectConstraints;
        std::optional<std::string> TaskLocation;  // node where the task panel is placed
        std::optional<std::string> TaskTitle;
        std::optional<std::string> TaskText;
        bool HideDirectionalIndicator = false;
        bool DollhouseExperience = false;
        bool DollhouseRealscaleExperience = false;
        std::int32_t TourId = 0;
        std::optional<std::string> TourName;
        std::int32_t StopId = 0;
        std::optional<std::string> StopName;
        bool isTourLoaded = false;  // set by the runner on the kept first step of a tour
        ENGINE_JSON_RECORD(Response, LoadSpaceID, TargetObject, PreAnimName, PostAnimName, ProgType, SortBool,
                           ObjectConstraints, TaskLocation, TaskTitle, TaskText, HideDirectionalIndicator,
                           DollhouseExperience, DollhouseRealscaleExperience, TourId, TourName, StopId,
                           StopName, isTourLoaded)
    };

    StateMachineNode::Response response;
};

}  // namespace velmora
