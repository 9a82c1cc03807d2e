#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "ui/CoachMarksController.h"
#include "ui/MenuManager.h"
#include "ui/ProjectScreen.h"
#include "ui/ProjectSectionScreen.h"

namespace velmora {

// One widget set (phone or tablet): the holder of its screens and managers.
class PlatformUI : public engine::Component {
public:
    engine::Ref<ProjectScreen> projectScreen;
    engine::Ref<ProjectSectionScreen> projectSectionScreen;
    engine::Ref<MenuManager> menuManager;
    engine::Ref<CoachMarksController> coachMarksController;
};

}  // namespace velmora
