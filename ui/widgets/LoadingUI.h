#pragma once

#include <cstdint>
#include <string>

#include "core/events/RequestPointers.h"
#include "engine/scene/Component.h"

namespace velmora {

// The loading indicator of the training and collaboration panels. Nothing is displayed yet: both
// operations accept their arguments and show nothing.
class LoadingUI : public engine::Component {
public:
    void Show(const WebRequestPtr& /*request*/, const std::string& /*text*/, std::int32_t /*currentCount*/,
              std::int32_t /*totalCount*/, float /*waitTime*/) {}
    void ShowWithoutRequest(float /*currentCount*/, float /*totalCount*/) {}
};

}  // namespace velmora
