#pragma once

#include "engine/scene/Singleton.h"

namespace velmora {

// The space annotations and panorama hotspots of the loaded space.
class DollhouseAnnotationManager : public engine::Singleton<DollhouseAnnotationManager> {
public:
    bool IsRealScaleAnnotation = false;

    void HideActiveAnnotation() {}
    // Hides the active annotation for every member of the session.
    void HideActiveAnnotationSynced() {}
};

}  // namespace velmora
