#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

// The world-space UI root: a marker of loading dots at the spawn or replace point, and the tour
// panel of the training subsystem (held, not used here). One for the app, handed out by
// UIManager::WorldSpaceUI. Nothing in the system shows the dots yet.
class WorldspaceUI : public engine::Component {
public:
    // Carries a Billboard, which faces the camera for floor objects and is off for wall objects.
    engine::Ref<engine::SceneObject> loadingDots;
    engine::Ref<engine::Component> tourUIController;

    // Shows the marker at the active furniture, else at the playspace's lastSpawnPosition and
    // lastSpawnRotation: above and in front of a floor object, on the face of a wall object.
    void ShowLoadingDots(const std::string& family);
    void HideLoadingDots();
};

}  // namespace velmora
