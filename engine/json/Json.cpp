/*
 * Parses and prints JSON text. ParseDocument scans the nesting first, and text that is too deep
 * comes back as the same discarded value as a syntax error.
 */
#include "engine/json/Json.h"

#include <charconv>

namespace engine::json {

bool WithinNestingLimit(std::string_view text, std::size_t limit) {
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skip the escaped character, so that an escaped quote does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit)
                return false;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // A stray closing bracket leaves the depth at 0 instead of wrapping it.
            --depth;
        }
    }
    return true;
}

Json ParseDocument(std::string_view text) {
    if (!WithinNestingLimit(text))
        return Json(Json::value_t::discarded);
    return Json::parse(text.data(), text.data() + text.size(), nullptr, /*allow_exceptions=*/false);
}

std::string Dump(const Json& document) {
    return document.dump(-1, ' ', false, Json::error_handler_t::replace);
}

namespace detail {

double WidenFloat(float value) {
    if (!std::isfinite(value))
        return static_cast<double>(value);
    // Without a precision, to_chars writes the shortest round-trip text: 0.1f becomes "0.1", which
    // reads back as the double 0.1.
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double wide = 0.0;
    std::from_chars(text, written.ptr, wide);
    return wide;
}

}  // namespace detail

}  // namespace engine::json
