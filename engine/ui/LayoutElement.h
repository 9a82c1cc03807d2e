#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

// Sizes given by hand to the layout group around this object; -1 leaves a size to the object's
// other components. With ignoreLayout set the groups leave the object where it is.
class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
public:
    float minWidth() const override { return minWidth_; }
    float preferredWidth() const override { return preferredWidth_; }
    float flexibleWidth() const override { return flexibleWidth_; }
    float minHeight() const override { return minHeight_; }
    float preferredHeight() const override { return preferredHeight_; }
    float flexibleHeight() const override { return flexibleHeight_; }
    int layoutPriority() const override { return layoutPriority_; }
    bool ignoreLayout() const override { return ignoreLayout_; }

    void SetMinWidth(float value) { minWidth_ = value; }
    void SetPreferredWidth(float value) { preferredWidth_ = value; }
    void SetFlexibleWidth(float value) { flexibleWidth_ = value; }
    void SetMinHeight(float value) { minHeight_ = value; }
    void SetPreferredHeight(float value) { preferredHeight_ = value; }
    void SetFlexibleHeight(float value) { flexibleHeight_ = value; }
    void SetLayoutPriority(int value) { layoutPriority_ = value; }
    void SetIgnoreLayout(bool value) { ignoreLayout_ = value; }

private:
    float minWidth_ = -1.0f;
    float preferredWidth_ = -1.0f;
    float flexibleWidth_ = -1.0f;
    float minHeight_ = -1.0f;
    float preferredHeight_ = -1.0f;
    float flexibleHeight_ = -1.0f;
    int layoutPriority_ = 1;
    bool ignoreLayout_ = false;
};

}  // namespace engine
