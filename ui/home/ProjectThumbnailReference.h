#pragma once

#include "core/records/UserProjects.h"
#include "engine/scene/Ref.h"
#include "ui/home/ProjectButtonController.h"

namespace velmora {

// A tile still waiting for its thumbnail, with the project record it shows. The tile may be gone
// (a rebuild or sign-out destroyed it) by the time its thumbnail arrives: the Ref then reads null.
struct ProjectThumbnailReference {
    UserProjects::ProjectInfo projectInfo;
    engine::Ref<ProjectButtonController> ProjectButton;
};

}  // namespace velmora
