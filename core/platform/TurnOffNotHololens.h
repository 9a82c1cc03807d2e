#pragma once

#include "core/platform/XRUtility.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

// Hides its object on head-mounted builds; on phones and tablets it does nothing.
class TurnOffNotHololens : public engine::Component {
public:
    void Start() override {
        if (XRUtility::GetXRPlatform() == XRPlatform::HoloLens)
            gameObject().SetActive(false);
    }
};

}  // namespace velmora
