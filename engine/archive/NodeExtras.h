#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {

// The application data ("extras") that a content archive attached to a node, kept as the JSON
// text it was written as. Added only to objects whose node has extras.
class NodeExtras : public Component {
public:
    std::string json;
};

}  // namespace engine
