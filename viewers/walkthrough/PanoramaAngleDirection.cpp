/*
 * Turns a camera move into one of eight compass sectors and a sector into its step on the grid.
 * The enum's numbers tie the parts together: DirectionOf computes the number, and StepOf and
 * ToString use it as a table index.
 */
#include "viewers/walkthrough/PanoramaAngleDirection.h"

#include <array>
#include <cmath>

namespace velmora {
namespace {

constexpr float kRadiansToDegrees = 57.29578f;
constexpr float kSectorDegrees = 45.0f;

// The order must follow the enum's values.
constexpr std::array<const char*, 10> kNames = {
    "Right", "RightForward", "Forward", "LeftForward", "Left", "LeftBack", "Back", "RightBack", "Up", "Down"};

// Row n belongs to direction n; Up and Down lie past the end, which is how StepOf refuses them.
constexpr std::array<PanoramaStep, 8> kSteps = {{
    {{+1, 0, 0}, {-1, 0}},
    {{+1, 0, +1}, {-1, +1}},
    {{0, 0, +1}, {0, +1}},
    {{-1, 0, +1}, {+1, +1}},
    {{-1, 0, 0}, {+1, 0}},
    {{-1, 0, -1}, {+1, -1}},
    {{0, 0, -1}, {0, -1}},
    {{+1, 0, -1}, {-1, -1}},
}};

}  // namespace

std::string ToString(PanoramaAngleDirection direction) {
    // A negative value becomes a huge index here, so the one upper check covers both ends.
    const auto index = static_cast<std::size_t>(direction);
    return index < kNames.size() ? kNames[index] : std::to_string(static_cast<std::int32_t>(direction));
}

std::optional<PanoramaStep> StepOf(PanoramaAngleDirection direction) {
    const auto index = static_cast<std::size_t>(direction);
    if (index >= kSteps.size())
        return std::nullopt;
    return kSteps[index];
}

// The half-sector shift is composed as a second turn about the vertical axis and read back as
// the yaw, which keeps the result in [0, 360).
PanoramaAngleDirection DirectionOf(const engine::Vector3& move) {
    float angle = std::atan2(move.z, move.x) * kRadiansToDegrees;
    // atan2 gives -180 to 180 degrees; negative angles move up a turn, so -90 (Back) becomes 270.
    if (angle < 0.0f)
        angle += 360.0f;
    const engine::Quaternion turned = engine::Euler(engine::Vector3(0.0f, angle, 0.0f)) *
                                      engine::Euler(engine::Vector3(0.0f, kSectorDegrees * 0.5f, 0.0f));
    const float yaw = engine::EulerAngles(turned).y;
    // A move of (1, 0, 1) has angle 45, turned to 67.5, and 67.5 / 45 cuts to 1, RightForward. An
    // angle of 350 turns to 12.5 and gives 0, Right.
    const auto sector = static_cast<std::int32_t>(yaw / kSectorDegrees);
    // The remainder folds a yaw that rounds up to 360 back to Right instead of letting it become
    // 8, Up.
    return static_cast<PanoramaAngleDirection>(sector % 8);
}

}  // namespace velmora
