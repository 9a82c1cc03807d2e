#pragma once

#include "core/config/AppConfig.h"
#include "engine/scene/Singleton.h"

namespace velmora {

// The single holder of the build configuration; code reaches the configuration only through it.
// When the scene creates it, it hands the engine the settings its web requests and reachability
// follow: the connection time-out and the content service's address (a service on this machine
// is reachable without a network).
class APIManager : public engine::Singleton<APIManager> {
public:
    AppConfig appConfig;

    const AppConfig& GetAppConfig() const { return appConfig; }
    AppConfig& GetAppConfig() { return appConfig; }

    void Awake() override;
};

}  // namespace velmora
