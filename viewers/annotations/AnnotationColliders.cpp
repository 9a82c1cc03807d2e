/*
 * Reads a numeric id out of an object's name and fits box colliders to objects from the bounds of
 * their hierarchy. The two functions are independent and keep no state.
 */
#include "viewers/annotations/AnnotationColliders.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/extensions/CustomExtensions.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace velmora::AnnotationColliders {

std::int32_t HotspotId(std::string_view name) {
    // "Door#12" gives 12, while "Door" and "A#1#2" give kNoHotspotId.
    if (std::count(name.begin(), name.end(), '#') != 1)
        return kNoHotspotId;
    const std::string_view digits = name.substr(name.find('#') + 1);
    std::int32_t id = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    // The whole rest of the name must be a number that fits: "Door#", "Door#12a" and an
    // overflowing value give 0.
    return error == std::errc() && end == digits.data() + digits.size() ? id : 0;
}

void EnsureBox(engine::SceneObject& object, bool spritesFirst, float sizeScale) {
    if (object.GetComponent<engine::Collider>())
        return;
    const bool sprites =
        spritesFirst && !object.GetComponentsInChildren<engine::SpriteRenderer>(true).empty();
    const engine::Bounds bounds =
        sprites ? CustomExtensions::CalculateBoundsWithChildren<engine::SpriteRenderer>(object)
                : CustomExtensions::CalculateBoundsWithChildren(object);
    auto& box = CustomExtensions::EnsureComponent<engine::BoxCollider>(object);
    box.center = engine::Vector3(0.0f);
    // The size is turned into the object's local space, where rotation can make components
    // negative, hence the absolute value.
    box.size = glm::abs(object.transform().InverseTransformVector(bounds.size()));
    // A scale of 0 or less keeps the fitted size.
    if (sizeScale > 0.0f)
        box.size *= sizeScale;
}

}  // namespace velmora::AnnotationColliders
