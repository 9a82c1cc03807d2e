#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace velmora {

// A bus of argument-less events keyed by name (exact, case-sensitive), for new code.
class GlobalEventManager : public engine::Component {
public:
    using Listener = engine::Event<>::Handler;

    // The one active bus of the scene, found on first use; null (logged) when the scene has none.
    static GlobalEventManager* instance();
    void Init() {}

    static void StartListening(const std::string& eventName, const Listener& listener);
    static void StopListening(const std::string& eventName, const Listener& listener);
    static void TriggerEvent(const std::string& eventName);

private:
    std::map<std::string, engine::Event<>, std::less<>> eventDictionary;
    static inline engine::Ref<GlobalEventManager> eventManager;
};

}  // namespace velmora
