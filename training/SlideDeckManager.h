#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Singleton.h"

namespace velmora {

// The slide deck of a training step.
class SlideDeckManager : public engine::Singleton<SlideDeckManager> {
public:
    engine::Ref<engine::Component> LoadScreen;  // the deck's loading indicator
};

}  // namespace velmora
