#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

// The stage of the loaded 3D space. So far only the shared collection is here: the root of
// everything anchored in the room, which the app audio reads when it silences the space.
class PlayspaceManager : public engine::Component {
public:
    engine::Ref<engine::SceneObject> SharedCollection;
};

}  // namespace velmora
