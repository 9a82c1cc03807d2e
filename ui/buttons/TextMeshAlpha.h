#pragma once

#include "engine/render/TextMesh.h"
#include "engine/scene/SceneObject.h"

namespace velmora::buttons_detail {

// Sets the alpha of every text mesh under the object, inactive ones included, keeping the colour.
inline void SetTextMeshAlpha(const engine::SceneObject& root, float alpha) {
    for (engine::TextMesh* text : root.GetComponentsInChildren<engine::TextMesh>(true))
        text->color.a = alpha;
}

}  // namespace velmora::buttons_detail
