/*
 * Slides a panel between its remembered place and x = 0, and does nothing until Remember has been
 * given a panel that still exists.
 */
#include "ui/home/SlidingPanel.h"

namespace velmora {

void SlidingPanel::Remember(engine::SceneObject& panel) {
    panel_ = &panel;
    remembered_ = panel.transform().localPosition();
}

void SlidingPanel::Show() {
    engine::SceneObject* panel = panel_.Get();
    if (!panel)
        return;
    panel->SetActive(true);
    engine::Tween::MoveLocal(*panel, {0.0f, remembered_.y, 0.0f}, kSeconds);
}

void SlidingPanel::Close() {
    engine::SceneObject* panel = panel_.Get();
    if (!panel)
        return;
    // The callback runs after the move, when the panel may already be destroyed, so it holds a Ref
    // that it can test instead of a raw pointer.
    const engine::Ref<engine::SceneObject> target(panel);
    engine::Tween::MoveLocal(*panel, remembered_, kSeconds).OnComplete([target] {
        if (target)
            target->SetActive(false);
    });
}

}  // namespace velmora
