#pragma once

#include <vector>

#include "core/save/CoachMarkType.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"
#include "ui/coachmarks/CoachMark.h"

namespace velmora {

struct Project;

// The coach marks of one widget set: short hints over the project view, at most one visible. It
// picks the first hint once a project has loaded and the loading panel has closed, follows the AR
// anchoring steps through the hub, hides a hint after screenDisableTime (marks configured so) or
// when the user does what it asks, and remembers in the save file which one-time hints were shown:
// at start the played flags are restored from the saved list by type, and the saved list is
// brought to one entry per configured type when its length differs.
//
// One per widget set, reached as the coachMarksController of UIManager::CurrentPlatformUI; the
// hub handlers live while it is enabled. Only the auto-hide timer is tracked; several show tasks
// may be pending, each acting when its wait ends. A screen that is not a configured hint screen is
// never shown (an engine error names it). Save-file failures are VelmoraData's.
class CoachMarksController : public engine::Component {
public:
    static constexpr float kFadeInTime = 0.5f;
    static constexpr float kFirstHintDelay = 0.5f;

    CoachMarkType currentCoachMarkType = CoachMarkType::None;
    float screenDisableTime = 3.0f;
    engine::Ref<engine::SceneObject> currentScreen;
    std::vector<engine::Ref<engine::SceneObject>> allScreens;  // filled at start
    std::vector<CoachMark> coachMarkList;                      // configured in the scene
    engine::Task currentCoroutine;                             // the auto-hide timer
    float currentWaitTime = 0.0f;

    CoachMarkType CurrentCoachMarkType() const { return currentCoachMarkType; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowCoachMark(CoachMarkType type, float waitTime);
    engine::Task _ShowCoachMark(CoachMarkType type, float waitTime);
    void GoToCoachMark(engine::SceneObject* screen, bool canDisable);
    engine::Task WaitAndDisableCurrentScreen();
    void _DisableCurrentScreen();
    // Dismisses the visible hint only when the type is the current one.
    void DisableCoachMark(CoachMarkType type);
    void _DisableCoackMark();
    void ShowFirstCoachMark();
    void _ShowFirstCoachMark(CoachMarkType type);
    void Reset();
    // A full-screen view (a 360 video, a hotspot's panorama) covers the project view: the hint
    // showing is dismissed and the layer stays hidden while covered, so no hint pending meanwhile
    // comes up over the view.
    void SetCovered(bool covered);
    // HUD buttons: dismiss their hint, then the project screen's own handler.
    void OnARButtonClick();
    void OnHamburgerButtonClick();
    void OnCollectionButtonClick();

private:
    void Listen(bool on);
    static bool LoadingPanelShown();
    void RestorePlayedFlags();
    engine::Task FirstCoachMarkTask();
    void HideAllScreens();
    bool IsConfiguredScreen(const engine::SceneObject* screen) const;
    void ShowAnchoringHint(CoachMarkType type);
    void OnDownloadComplete(bool isDefaultSection);
    void OnProjectLoadComplete(const Project& project);
    void OnStartAnchorPlacement() { ShowAnchoringHint(CoachMarkType::MoveCamera); }
    void OnAnchorPlanesDetected() { ShowAnchoringHint(CoachMarkType::TapFirstAnchor); }
    void OnSecondAnchorPlacement() { ShowAnchoringHint(CoachMarkType::TapSecondAnchor); }
    void OnAnchorPlaced() { ShowAnchoringHint(CoachMarkType::ResetAnchor); }

    // The full colour of each screen of allScreens, in its order: the fade-in's end.
    std::vector<engine::Color> screenColors_;
};

}  // namespace velmora
