#pragma once

#include <optional>
#include <string>

#include "training/records/ManipChoice.h"
#include "training/records/MixedJsonResponseClass.h"

namespace velmora {

// What a state-machine step hands the tours for an answer that is a tour stop: the answer as the
// role-play medium carries it, its stop point and the opening animation of the tour's kept step,
// which names the model part the stop lies under.
struct TourStopData {
    MixedJsonResponseClass::Annotation mediaFileAnnotation;
    ManipChoice::StopPoint choiceStopPoint;
    std::optional<std::string> preAnim;
};

}  // namespace velmora
