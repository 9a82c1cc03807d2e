#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

// Private training sessions of one widget set. The sessions come with the collaboration core;
// until then its panel is only shown and hidden by the project view.
class PrivateSessionManager : public engine::Component {
public:
    engine::Ref<engine::SceneObject> privateSessionPanel;
};

}  // namespace velmora
