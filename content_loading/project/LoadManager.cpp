#include "content_loading/project/LoadManager.h"

namespace velmora {

void LoadManager::LoadProject() { ++loadRequests_; }

void LoadManager::UnloadProject(bool, const std::string&, const std::string&, bool) {}

}  // namespace velmora
