#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// One visible character with the style the rich-text tags give it.
struct StyledChar {
    char32_t codepoint = 0;
    bool bold = false;
    std::optional<Color> color;  // from the innermost open <color> tag
};

// Decodes UTF-8 (invalid bytes become U+FFFD) and, when richText is set, applies the tags
// "<b>...</b>" and "<color=#RRGGBB>", "<color=#RRGGBBAA>" or "<color=name>" ... "</color>",
// nested. A tag that is not one of these, a value that is not a colour and a closing tag with
// nothing open to close are shown as text; tags left open run to the end.
std::vector<StyledChar> ParseRichText(std::string_view text, bool richText);

// "#RRGGBB", "#RRGGBBAA" or a colour name ("red", "white", ...), without quotes.
std::optional<Color> ParseColorValue(std::string_view value);

}  // namespace engine
