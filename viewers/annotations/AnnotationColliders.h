#pragma once

#include <cstdint>
#include <string_view>

namespace engine {
class SceneObject;
}  // namespace engine

// What the annotation set-up reads from and adds to the model's objects.
namespace velmora::AnnotationColliders {

inline constexpr std::int32_t kNoHotspotId = -1;

// The section object id of a "$panorama" hotspot: the decimal text after its one "#" (0 when
// that is not a number); kNoHotspotId without exactly one "#".
std::int32_t HotspotId(std::string_view name);

// Unless the object has a collider: a box centred on it around the renderers below it, sized in
// its own axes (absolute, so mirrored or turned parents give a real box) and multiplied by
// sizeScale when that is above 0. With spritesFirst the sprites alone are measured when there
// are any; a model without sprites is measured by all its renderers.
void EnsureBox(engine::SceneObject& object, bool spritesFirst, float sizeScale);

}  // namespace velmora::AnnotationColliders
