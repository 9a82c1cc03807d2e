#pragma once

#include "engine/math/Color.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

// Draws a line from the first anchor marker to the second, coloured c1 to c2. It adds its line
// renderer at start and moves the ends every frame; a missing marker leaves that end where it is.
class AnchorLineRender : public engine::Component {
public:
    engine::Color c1{0.0f, 0.0f, 0.0f, 1.0f};
    engine::Color c2{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Ref<engine::SceneObject> Anchor1;
    engine::Ref<engine::SceneObject> Anchor2;
    float lineWidth = 0.1f;
    engine::MaterialPtr lineMaterial;

    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::LineRenderer> line_;
};

}  // namespace velmora
