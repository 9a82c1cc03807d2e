#pragma once

#include <cstdint>
#include <string>

#include "core/events/RequestPointers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace velmora {

// The loading indicator of the training and collaboration panels. Show displays nothing yet.
// ShowWithoutRequest shows done/total on the indicator's bar and count label when the scene gave
// it them (the training panel's does); without them it shows nothing.
class LoadingUI : public engine::Component {
public:
    engine::Ref<engine::Slider> progressBar;
    engine::Ref<engine::Text> progressLabel;

    void Show(const WebRequestPtr& /*request*/, const std::string& /*text*/, std::int32_t /*currentCount*/,
              std::int32_t /*totalCount*/, float /*waitTime*/) {}
    void ShowWithoutRequest(float currentCount, float totalCount) {
        if (progressBar)
            progressBar->SetValue(totalCount > 0.0f ? currentCount / totalCount : 1.0f);
        if (progressLabel) {
            progressLabel->text = std::to_string(static_cast<int>(currentCount)) + " / " +
                                  std::to_string(static_cast<int>(totalCount));
        }
    }
};

}  // namespace velmora
