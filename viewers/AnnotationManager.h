#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Singleton.h"

namespace velmora {

// The registry of the hover-annotated model parts.
class AnnotationManager : public engine::Singleton<AnnotationManager> {
public:
    std::vector<engine::Ref<engine::SceneObject>> AllAnnotatedObjects;
};

}  // namespace velmora
