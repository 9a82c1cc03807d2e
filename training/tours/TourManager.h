#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "training/records/ManipChoice.h"

namespace velmora {

// What a state-machine step hands the tours for an answer that is a tour stop: the answer, its
// stop point and the opening animation of the tour's kept step.
struct TourStopData {
    ManipChoice::Response mediaFileAnnotation;
    ManipChoice::StopPoint choiceStopPoint;
    std::optional<std::string> preAnim;
};

// The tour state of a training: the stops and annotations that state-machine steps hand over while
// a tour runs. Held by the experience list (ExperienceManager::tourManager) for the whole run.
// Tours are not built yet: a handed-over stop is accepted and dropped, and annotations never load.
class TourManager : public engine::Component {
public:
    // True while the tour's annotations are being fetched; the runner then plays no opening
    // animation of a tour step.
    bool isAnnotationsLoading = false;

    void SetTourStopData(const TourStopData& /*record*/) {}
};

}  // namespace velmora
