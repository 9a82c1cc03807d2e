#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "stage/presentation/ColorTransitionData.h"

namespace velmora {

// Fades the "_Color" of a set of materials to a colour over TransitionTime seconds, linearly or
// eased. Without Materials set before it awakes it takes its target's renderer's materials, each
// replaced by the renderer's own copy first so the fade touches no other object. A fade asked for
// a name that matches no material changes nothing.
class ColorTransition : public engine::Component {
public:
    engine::Ref<engine::SceneObject> TargetObject;  // its own object when not set
    float TransitionTime = 0.75f;
    bool SmoothTransition = false;
    std::vector<engine::MaterialPtr> Materials;
    std::vector<ColorTransitionData> mData;

    const std::vector<engine::MaterialPtr>& GetMaterials() const { return Materials; }
    void SetMaterials(std::vector<engine::MaterialPtr> materials) { Materials = std::move(materials); }
    // Fades the materials whose name (up to the first blank) is `name`, or all for an empty name.
    void StartTransition(const engine::Color& color, std::string_view name);

    void Awake() override;
    void Update() override;
};

}  // namespace velmora
