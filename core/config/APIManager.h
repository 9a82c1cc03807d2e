#pragma once

#include "core/config/AppConfig.h"
#include "engine/scene/Singleton.h"

namespace velmora {

// The single holder of the build configuration; code reaches the configuration only through it.
class APIManager : public engine::Singleton<APIManager> {
public:
    AppConfig appConfig;

    const AppConfig& GetAppConfig() const { return appConfig; }
    AppConfig& GetAppConfig() { return appConfig; }
};

}  // namespace velmora
