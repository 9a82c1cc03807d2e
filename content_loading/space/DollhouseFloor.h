#pragma once

#include <cstdint>

#include "engine/render/Texture.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

// One level of a multi-level dollhouse: the level node, its full-resolution part and the
// low-resolution stand-ins shown for levels above and below the active one.
struct DollhouseFloor {
    std::int32_t Index = 0;  // the level's number from its node name
    engine::Ref<engine::SceneObject> Root;
    engine::TexturePtr ButtomImage;  // nothing sets it
    engine::Ref<engine::SceneObject> FullResFloor;
    engine::Ref<engine::SceneObject> LowResAboveFloor;
    engine::Ref<engine::SceneObject> LowResBelowFloor;
    engine::Ref<engine::SceneObject> RealscaleFloor;   // nothing sets it
    engine::Ref<engine::SceneObject> ButtonReference;  // the level's floor button
    float CurrentDelta = 0.0f;                         // set by the floor switcher

    DollhouseFloor(std::int32_t index, engine::SceneObject* root, engine::SceneObject* fullResFloor,
                   engine::SceneObject* lowResAboveFloor, engine::SceneObject* lowResBelowFloor)
        : Index(index),
          Root(root),
          FullResFloor(fullResFloor),
          LowResAboveFloor(lowResAboveFloor),
          LowResBelowFloor(lowResBelowFloor) {}
};

}  // namespace velmora
