#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/LayoutInterfaces.h"

namespace velmora {

// Sets its own rectangle's height to the preferred height of the layout group on the same object,
// so a scroll view's content grows with its children. Anchor the rectangle to the top.
class FitContentHeight : public engine::Component, public engine::ILayoutController {
public:
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override;
    bool controlsSelf() const override { return true; }
};

}  // namespace velmora
