#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/json/Record.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace velmora {

// A text label of the app-information panel: what it shows and in which colour.
struct InfoLabel {
    std::string text;
    engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
};

// The app-information panel: each time it is shown it asks the service's status endpoint whether
// the service is up and shows the answer on the service label. The reply goes through the
// response cache, so offline the last stored answer is shown.
class VelmoraInfo : public engine::Component {
public:
    // The status endpoint's reply; `data` is "Success" when the service is up.
    struct APIServerStatus {
        std::int32_t code = 0;
        std::string data;
        std::string message;
        ENGINE_JSON_RECORD(APIServerStatus, code, data, message)
    };

    static constexpr std::string_view kStatusPath = "/checkServerStatus";
    static constexpr engine::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

    // The service's status host, fixed in the build and separate from the REST base address.
    std::string statusHost = "http://127.0.0.1:8765";
    InfoLabel m_APIServerStatus;

    void OnEnable() override { SetVelmoraInfoUI(); }
    void SetVelmoraInfoUI();

private:
    void GetAPIServerStatus();
    void ShowStatusReply(const std::string& reply);
    void ShowStatusFailure(const std::string& failure);
};

}  // namespace velmora
