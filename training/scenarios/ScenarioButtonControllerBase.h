#pragma once

#include <cstdint>

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "training/records/Scenario.h"

namespace velmora {

// A scenario button: the scenario it starts and the id of the space it belongs to. The screen
// and the 3D variant differ in how they show their picture and take a press.
class ScenarioButtonControllerBase : public engine::Component {
public:
    std::int32_t spaceId = 0;
    Scenario scenario;

    void SetSpaceId(std::int32_t id) { spaceId = id; }
    virtual void SetScenario(const Scenario& bound) { scenario = bound; }

    virtual void LoseSelection() = 0;
    virtual void SetButtonTexture(const engine::TexturePtr& texture) = 0;
    // What a press does: asks the director to load the space with the scenario's title.
    virtual void Press() = 0;

protected:
    void RequestScenarioLoad() const;
};

}  // namespace velmora
