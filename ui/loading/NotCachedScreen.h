#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "ui/shell/ScreenBase.h"

namespace velmora {

// The not-cached panel of one widget set: shown on OnContentUnavailable (offline and not in the
// cache) while enabled; GoBack (its close button) hides it. It shows its own wording, not the
// failure text. Owned by its scene object.
class NotCachedScreen : public ScreenBase {
public:
    engine::Ref<engine::SceneObject> notCachedPanel;

    void OnContentUnavailable(const std::string& message);
    void GoBack() override;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Listen(bool on);
};

}  // namespace velmora
