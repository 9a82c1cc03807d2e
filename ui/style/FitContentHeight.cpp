#include "ui/style/FitContentHeight.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace velmora {

void FitContentHeight::SetLayoutVertical() {
    const engine::LayoutGroup* group = GetComponent<engine::LayoutGroup>();
    if (!group)
        return;
    engine::RectTransform::Of(gameObject())
        .SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, group->preferredHeight());
}

}  // namespace velmora
