#pragma once

#include <vector>

#include "core/records/ProjectSection.h"
#include "engine/scene/Component.h"

namespace velmora {

// The project view's sliding section panel.
class ProjectSectionScreen : public engine::Component {
public:
    void InstantiateProjectSectionButtons(const std::vector<ProjectSection>& /*sections*/) {}
    // Closes the section panel and shows the current space's name.
    void LoadCurrentSpace() {}
};

}  // namespace velmora
