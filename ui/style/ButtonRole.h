#pragma once

#include <cstdint>

namespace velmora {

// The roles a button plays; each has one style (ButtonStyle::Of).
enum class ButtonRole : std::int32_t {
    Primary,    // the one main action of a panel: filled with the accent
    Secondary,  // other actions: raised surface
    Quiet,      // text-only actions such as "Cancel" beside a primary one
    Icon,       // a glyph without face, in headers and toolbars
    Danger,     // actions that discard: sign out, leave
    Next,       // the "next" button of a panel
};

}  // namespace velmora
