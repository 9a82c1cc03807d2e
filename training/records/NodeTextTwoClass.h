#pragma once

#include <optional>
#include <string>

#include "engine/json/Record.h"

namespace velmora {

// The small text panel record carried in a medium's TextContent.
struct NodeTextTwoClass {
    std::optional<std::string> TargetObject;
    std::optional<std::string> FocusPoint;
    std::optional<std::string> Title;
    std::optional<std::string> TextPanel;
    std::optional<std::string> AttentionIcon;
    bool DirectionFinder = false;
    std::optional<std::string> ButtonText;
    ENGINE_JSON_RECORD(NodeTextTwoClass, TargetObject, FocusPoint, Title, TextPanel, AttentionIcon,
                       DirectionFinder, ButtonText)
};

}  // namespace velmora
