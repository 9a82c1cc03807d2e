#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/Record.h"

namespace velmora {

// The task record carried in a task medium's TextContent.
struct NodeTaskClass {
    std::optional<std::string> TargetObject;  // key of the playspace's object reference map
    std::optional<std::string> FocusPoint;
    std::optional<std::string> Title;
    std::optional<std::string> TextPanel;
    bool TaskCheckBox = false;
    bool DirectionFinder = false;
    std::int32_t ProgressionType = 0;  // 1 to 6: how a tap takes the task
    ENGINE_JSON_RECORD(NodeTaskClass, TargetObject, FocusPoint, Title, TextPanel, TaskCheckBox,
                       DirectionFinder, ProgressionType)
};

}  // namespace velmora
