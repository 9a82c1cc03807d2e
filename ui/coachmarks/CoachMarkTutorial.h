#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"

namespace engine {
class Image;
}  // namespace engine

namespace velmora {

// The paged tips tutorial with progress dots: once the current widget set's loading panel has
// closed, the first page shows after 0.2 s and each further page 5 s after the previous one; 5 s
// after the last page everything hides and the save file records that the tutorial was played.
// Starting it again while it runs starts over from the first page. A dot list shorter than the
// pages leaves the pages without a dot uncoloured.
//
// One per widget set, reached as the coachMarkTutorial of UIManager::CurrentPlatformUI; the pages
// and dots are the children of its two panels, collected at start. Its one page timer stops with
// it.
class CoachMarkTutorial : public engine::Component {
public:
    static constexpr float kFirstPageDelay = 0.2f;
    static constexpr float kPageTime = 5.0f;

    engine::Ref<engine::SceneObject> coachMarkPanel;  // its children are the pages
    engine::Ref<engine::SceneObject> progressPanel;   // its children are the dots
    std::vector<engine::Ref<engine::SceneObject>> coachMarkList;
    std::vector<engine::Ref<engine::Image>> progressList;
    int coachMarkId = 0;  // the next page to show
    engine::Task coachMarkCouroutine;
    engine::Color disabledColor;  // set by the scene
    engine::Color activeColor;

    void Start() override;

    void StartCoachMarkTutorial();
    engine::Task ShowNextCoachMark(float waitTime);
    void ShowCoachMark();

private:
    void StartPageTimer(float waitTime);
};

}  // namespace velmora
