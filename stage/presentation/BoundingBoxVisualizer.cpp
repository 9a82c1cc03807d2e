/*
 * The box centre is written as a world position and its size as a local scale, so the outline
 * matches where the parents add no scale.
 */
#include "stage/presentation/BoundingBoxVisualizer.h"

#include "core/extensions/CustomExtensions.h"

namespace velmora {

void BoundingBoxVisualizer::Update() {
    if (!source)
        return;
    const engine::Bounds box = CustomExtensions::CalculateBoundsWithChildren(*source);
    transform().SetPosition(box.center);
    transform().SetLocalScale(box.size());
}

}  // namespace velmora
