#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Singleton.h"

namespace velmora {

// The remote users of the session: head avatars, floor markers and the paged user list.
class RemoteHeadManagerWithCustomHead : public engine::Singleton<RemoteHeadManagerWithCustomHead> {
public:
    std::vector<engine::Ref<engine::SceneObject>> AvatarPrefabList;  // entries may be null
    // Parent of every remote user's floor marker; the stage shows, hides and scales it.
    engine::Ref<engine::SceneObject> RemoteMeepleHolder;
    int currentUserPage = 0;        // page of the user list; 0 when the list closes
    bool isBackUserActive = false;  // set around a page change by the project view

    void RefreshUserListUI() {}
};

}  // namespace velmora
