#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "viewers/hover/AnnotationPlayer.h"

namespace velmora {

// The expand toggle of a hover label. Each activation of the label starts collapsed; a click
// flips it, shows or removes the sub-annotation points of the label's part and switches the
// label's countdown between the normal and the opened time-out (with persisted openings, the
// countdown restarts and runs only while collapsed).
class AnnotationButtonController : public engine::Component {
public:
    bool isOn = false;
    engine::Ref<AnnotationPlayer> annotationPlayer;
    engine::Ref<engine::Image> imageIcon;
    engine::SpritePtr imageEnter;  // collapsed
    engine::SpritePtr imageExit;   // expanded

    // The toggle's click handler.
    void OnSelectEvent();
    void SelectButton();

    void OnEnable() override;

private:
    void ShowIcon();
};

}  // namespace velmora
