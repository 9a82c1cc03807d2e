#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/events/RequestPointers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace velmora {

// The loading indicator of the training, slide deck and collaboration panels.
//
// Show follows one transfer: the indicator's object is shown with the text on messageLabel, and once
// a frame the bar and the label show how much of the transfer has arrived (item currentCount of
// totalCount, the running one counted by its share received). waitTime seconds after the transfer
// ended the indicator hides itself; a newer Show replaces the transfer followed.
// ShowWithoutRequest shows done/total on the bar and the count label; without them it shows nothing.
class LoadingUI : public engine::Component {
public:
    engine::Ref<engine::Slider> progressBar;
    engine::Ref<engine::Text> progressLabel;
    engine::Ref<engine::Text> messageLabel;

    void Show(const WebRequestPtr& request, const std::string& text, std::int32_t currentCount,
              std::int32_t totalCount, float waitTime);
    void ShowWithoutRequest(float currentCount, float totalCount);

    // The share shown for the followed transfer: 0 to 1.
    float Progress() const { return progress_; }
    // Whether a transfer is being followed (until the indicator hid itself).
    bool IsFollowing() const { return !request_.expired(); }

    void Update() override;

private:
    void ShowProgress(float progress);

    std::weak_ptr<engine::WebRequest> request_;
    std::int32_t currentCount_ = 1;
    std::int32_t totalCount_ = 1;
    float waitTime_ = 0.0f;
    float hideIn_ = -1.0f;  // seconds until hiding once the transfer ended; -1 while it runs
    float progress_ = 0.0f;
};

}  // namespace velmora
