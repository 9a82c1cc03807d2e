#include "engine/json/Json.h"

#include <charconv>

namespace engine::json {

Json ParseDocument(std::string_view text) {
    return Json::parse(text.data(), text.data() + text.size(), nullptr, /*allow_exceptions=*/false);
}

std::string Dump(const Json& document) {
    return document.dump(-1, ' ', false, Json::error_handler_t::replace);
}

namespace detail {

double WidenFloat(float value) {
    if (!std::isfinite(value))
        return static_cast<double>(value);
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double wide = 0.0;
    std::from_chars(text, written.ptr, wide);
    return wide;
}

}  // namespace detail

}  // namespace engine::json
