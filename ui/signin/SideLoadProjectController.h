#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

// A side-load build's start: fetches the project of the configured project key through the
// response cache and opens it without a sign-in, keeping the splash screen up until it arrives.
// The reply's token becomes the service token (kept in memory only; the cached reply is
// stored without it) and its project id the current project id. A failed fetch leaves the
// splash screen up and changes nothing.
class SideLoadProjectController : public engine::Component {
public:
    engine::Ref<engine::SceneObject> splashScreen;

    void Start() override { LoadProject(); }
    void LoadProject();
};

}  // namespace velmora
