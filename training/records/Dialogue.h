#pragma once

#include <optional>
#include <string>

#include "engine/json/Record.h"

namespace velmora {

// The text panel and hint record carried in a medium's TextContent (read as `Response` itself).
struct Dialogue {
    struct Response {
        std::optional<std::string> HeaderText;
        std::optional<std::string> Title;
        std::optional<std::string> Text_Panel;
        std::optional<std::string> ButtonText;
        ENGINE_JSON_RECORD(Response, HeaderText, Title, Text_Panel, ButtonText)
    };

    Dialogue::Response response;
};

}  // namespace velmora
