#pragma once

#include <algorithm>
#include <memory>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

// What the gaze buttons share: the fade's progress and the colour steps of their looks.
namespace velmora::buttons_detail {

inline constexpr engine::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr engine::Color kGray{0.5f, 0.5f, 0.5f, 1.0f};

// A colour divided by a number: all four components, alpha included.
constexpr engine::Color Divided(const engine::Color& c, float by) {
    return {c.r / by, c.g / by, c.b / by, c.a / by};
}

// a + (b - a) × t with t clamped to 0..1.
inline engine::Color Lerp(const engine::Color& a, const engine::Color& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// How far a fade has come: elapsed time × speed over the journey length. A journey of length 0
// (the button already at its hover scale) has nothing to cross, so the fade is complete.
inline float FadeProgress(float elapsed, float speed, float journeyLength) {
    return journeyLength > 0.0f ? elapsed * speed / journeyLength : 1.0f;
}

// The renderer's first material made its own (a copy), so tinting it leaves shared ones alone.
inline engine::MaterialPtr OwnMaterial(engine::MeshRenderer* renderer) {
    if (!renderer || renderer->materials.empty() || !renderer->materials.front())
        return nullptr;
    renderer->materials.front() = std::make_shared<engine::Material>(*renderer->materials.front());
    return renderer->materials.front();
}

inline void SetColor(const engine::MaterialPtr& material, std::string_view property, const engine::Color& c) {
    if (material)
        material->SetColor(property, c);
}

inline void SetShown(engine::SceneObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

}  // namespace velmora::buttons_detail
