/*
 * Paints each picture by asking a coverage function about every pixel centre and storing the
 * answer as the alpha of a white pixel. The functions are built from signed distances, negative
 * inside a shape, and are combined with min for an intersection and max for a union.
 */
#include "ui/style/Shapes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "engine/render/Texture.h"

namespace velmora {
namespace {

using Coverage = std::function<float(float x, float y)>;  // x, y in -1..1, y up

// Anti-aliasing: distances are turned into coverage over about one pixel.
constexpr float kEdge = 2.0f / static_cast<float>(Shapes::kSize);
constexpr float kRingInner = 0.78f;

// Gives 0.5 on the outline itself, 1 from half of kEdge inside and 0 from half of kEdge outside.
float Inside(float signedDistance) {
    return std::clamp(0.5f - signedDistance / kEdge, 0.0f, 1.0f);
}

float Circle(float x, float y, float cx, float cy, float radius) {
    return Inside(std::hypot(x - cx, y - cy) - radius);
}

// Inside the outer circle and outside the inner one; swapping the operands of the second distance
// turns that disc inside out.
float RingAt(float x, float y) {
    const float r = std::hypot(x, y);
    return std::min(Inside(r - 0.98f), Inside(kRingInner - r));
}

// Distance from (x, y) to the segment a-b.
float Segment(float x, float y, float ax, float ay, float bx, float by, float halfWidth) {
    const float vx = bx - ax;
    const float vy = by - ay;
    // Clamping t to the segment's ends makes the stroke's ends round.
    const float t = std::clamp(((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
    return Inside(std::hypot(x - (ax + t * vx), y - (ay + t * vy)) - halfWidth);
}

engine::SpritePtr Draw(const char* name, const Coverage& coverage) {
    auto texture = std::make_shared<engine::Texture>();
    texture->name = name;
    texture->width = Shapes::kSize;
    texture->height = Shapes::kSize;
    texture->pixels.reserve(static_cast<std::size_t>(Shapes::kSize * Shapes::kSize * 4));
    for (int row = 0; row < Shapes::kSize; ++row) {
        for (int column = 0; column < Shapes::kSize; ++column) {
            // Rows are stored from the top.
            const float x = (static_cast<float>(column) + 0.5f) / Shapes::kSize * 2.0f - 1.0f;
            // Row 0 is the top, so y is flipped: it starts near 0.996 and falls to -0.996.
            const float y = 1.0f - (static_cast<float>(row) + 0.5f) / Shapes::kSize * 2.0f;
            const auto alpha = static_cast<std::uint8_t>(std::lround(coverage(x, y) * 255.0f));
            texture->pixels.insert(texture->pixels.end(), {255, 255, 255, alpha});
        }
    }
    return engine::Sprite::Create(std::move(texture));
}

}  // namespace

const engine::SpritePtr& Shapes::SignedOutBadge() {
    static const engine::SpritePtr sprite = Draw("SignedOutBadge", [](float x, float y) {
        const float disc = Circle(x, y, 0.0f, 0.0f, 0.98f);
        const float head = Circle(x, y, 0.0f, 0.28f, 0.28f);
        // The second term keeps only what lies above y = -0.25, leaving a cap up to -0.07, just
        // below the head, which ends at 0.
        const float shoulders = std::min(Circle(x, y, 0.0f, -0.62f, 0.55f), Inside(-0.25f - y));
        return disc * (1.0f - std::max(head, shoulders));
    });
    return sprite;
}

const engine::SpritePtr& Shapes::Ring() {
    static const engine::SpritePtr sprite = Draw("Ring", RingAt);
    return sprite;
}

const engine::SpritePtr& Shapes::LogoMark() {
    static const engine::SpritePtr sprite = Draw("LogoMark", [](float x, float y) {
        // Both strokes end at (0, -0.45), so their round ends merge into the point of the V.
        const float left = Segment(x, y, -0.42f, 0.42f, 0.0f, -0.45f, 0.11f);
        const float right = Segment(x, y, 0.42f, 0.42f, 0.0f, -0.45f, 0.11f);
        return std::max({RingAt(x, y), left, right});
    });
    return sprite;
}

}  // namespace velmora
