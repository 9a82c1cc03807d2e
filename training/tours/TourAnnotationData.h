#pragma once

#include "training/records/ManipChoice.h"
#include "training/records/MixedJsonResponseClass.h"

namespace velmora {

// A tour annotation as an answer carries it: the answer and the annotation's description. The
// tour manager keeps a list of them that a reset empties.
struct TourAnnotationData {
    MixedJsonResponseClass::Annotation mediaFileAnnotation;
    ManipChoice::StopAnnotation choiceStopAnnotation;
};

}  // namespace velmora
