#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace velmora {

// Opens the project held by the state holder and tears it down again.
class LoadManager : public engine::Component {
public:
    void LoadProject();
    void UnloadProject(bool unloadAllLoadedObjects) { UnloadProject(unloadAllLoadedObjects, "", "", false); }
    void UnloadProject(bool unloadAllLoadedObjects, const std::string& privateSession,
                       const std::string& previousAudioChannel, bool back);

    // How often a project load was started; lets the start-up paths be observed.
    int loadRequests() const { return loadRequests_; }

private:
    int loadRequests_ = 0;
};

}  // namespace velmora
