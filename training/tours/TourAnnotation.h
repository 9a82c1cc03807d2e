#pragma once

#include "engine/scene/Component.h"
#include "training/records/ManipChoice.h"

namespace velmora {

// The clickable tour annotation on a named real-scale model part: the runner adds it for an
// answer that carries a tour annotation and initialises it with that record. Tours are not built
// yet: the component only keeps its record; it lives with its node.
class TourAnnotation : public engine::Component {
public:
    void Init(const ManipChoice::StopAnnotation& annotation) { annotation_ = annotation; }
    const ManipChoice::StopAnnotation& annotation() const { return annotation_; }

private:
    ManipChoice::StopAnnotation annotation_;
};

}  // namespace velmora
