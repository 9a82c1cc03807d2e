#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Singleton.h"

namespace velmora {

struct SpaceAssetData;

// Shows or hides the meeple objects by the loaded space's settings: every root of
// meepleVisibilityRoots goes off for a space whose metadata sets MeepleDisabled, on otherwise.
class MeepleManager : public engine::Singleton<MeepleManager> {
public:
    std::vector<engine::Ref<engine::SceneObject>> meepleVisibilityRoots;

    void OnEnable() override;
    void OnDisable() override;
    void SetActive(bool active);

private:
    void OnSpaceLoadComplete(const SpaceAssetData& space);
};

}  // namespace velmora
