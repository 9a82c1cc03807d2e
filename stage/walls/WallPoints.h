#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

// The start and end point objects of one wall of the point tool.
struct WallPoints {
    engine::Ref<engine::SceneObject> wallStartPoint;
    engine::Ref<engine::SceneObject> wallEndPoint;
};

}  // namespace velmora
