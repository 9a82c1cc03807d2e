#pragma once

#include <optional>

#include "core/theme/ThemeColor.h"
#include "engine/math/Color.h"

namespace velmora::theme_detail {

// The colour a themed component applies at start, with `alpha` kept: the configuration's primary
// or secondary colour, middle grey for any other value; none when the configuration is missing
// or its `applyColors` is clear.
std::optional<engine::Color> TintFor(ThemeColor themeColor, float alpha);

}  // namespace velmora::theme_detail
