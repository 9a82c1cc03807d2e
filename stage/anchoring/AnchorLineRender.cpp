/*
 * Keeps a two-point line stretched between the anchor markers by copying their current positions
 * into the renderer on every update.
 */
#include "stage/anchoring/AnchorLineRender.h"

#include "engine/scene/SceneObject.h"

namespace velmora {

void AnchorLineRender::Start() {
    auto& line = gameObject().AddComponent<engine::LineRenderer>();
    line.material = lineMaterial;
    line.widthMultiplier = lineWidth;
    line.colorGradient.SetKeys({{c1, 0.0f}, {c2, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
    line.SetPositionCount(2);
    line_ = line;
}

void AnchorLineRender::Update() {
    // Start fills this in; until then there is no line to move.
    if (!line_)
        return;
    if (Anchor1)
        line_->SetPosition(0, Anchor1->transform().position());
    if (Anchor2)
        line_->SetPosition(1, Anchor2->transform().position());
}

}  // namespace velmora
