#pragma once

namespace velmora {

// The one spacing grid: every gap, padding, margin and control size is a whole number of units
// (or half of one).
struct Spacing {
    static constexpr float kUnit = 8.0f;

    static constexpr float Units(float count) { return count * kUnit; }

    static constexpr float kTight = 0.5f * kUnit;         // inside small controls
    static constexpr float kSmall = 1 * kUnit;            // between related items
    static constexpr float kMedium = 2 * kUnit;           // panel padding, between groups
    static constexpr float kLarge = 3 * kUnit;            // between sections
    static constexpr float kHuge = 6 * kUnit;             // around a centred form
    static constexpr float kControlHeight = 6 * kUnit;    // buttons and input fields
    static constexpr float kIconButton = 6 * kUnit;       // square icon buttons
    static constexpr float kHeaderHeight = 8 * kUnit;     // the one header
    static constexpr float kOutline = 0.25f * kUnit;      // outline and divider thickness
};

}  // namespace velmora
