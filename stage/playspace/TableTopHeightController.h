#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

struct SpaceAssetData;

// Raises or lowers the table top when a space's archive has arrived: to 1 m by default, or to the
// space's DollhouseHeight when its metadata sets OverrideDollhouseHeight.
class TableTopHeightController : public engine::Component {
public:
    static constexpr float kDefaultHeight = 1.0f;

    engine::Ref<engine::SceneObject> tableTopRoot;

    void OnEnable() override;
    void OnDisable() override;
    void OnSpaceDownloadComplete(const SpaceAssetData& space);
};

}  // namespace velmora
