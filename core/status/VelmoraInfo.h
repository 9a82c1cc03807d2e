#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Record.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

namespace velmora {

// A text label of the app-information panel: what it shows and in which colour.
struct InfoLabel {
    std::string text;
    engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
};

// The app-information panel: each time it is shown it asks the service's status endpoint (the
// build configuration's status host) whether the service is up and shows the answer on the service
// label, shows whether the relay is connected and shows the app's and the engine's versions. The
// reply goes through the response cache, so offline the last stored answer is shown. A diagnostic
// view: it changes nothing but its own labels.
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
    static constexpr std::string_view kEngineCaption = "Velmora engine";
    static constexpr engine::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

    InfoLabel m_SocketServerStatus;
    InfoLabel m_APIServerStatus;
    InfoLabel m_Version;  // phone builds keep the scene's text
    InfoLabel m_EngineVersion;
    std::vector<engine::Ref<engine::Image>> m_MainBGArray;    // the panel's backgrounds
    std::vector<engine::Ref<engine::Image>> m_HeaderBGArray;  // the header's backgrounds

    // Tints the backgrounds and headers with the theme's background and header colours.
    void Start() override;
    void OnEnable() override { SetVelmoraInfoUI(); }
    void SetVelmoraInfoUI();

private:
    void GetAPIServerStatus();
    void ShowStatusReply(const std::string& reply);
    void ShowStatusFailure(const std::string& failure);
    void ShowRelayStatus();
    void ShowVersions();
};

}  // namespace velmora
