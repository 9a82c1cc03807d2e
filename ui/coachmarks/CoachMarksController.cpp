#include "ui/coachmarks/CoachMarksController.h"

#include <algorithm>

#include "content_loading/space/SpaceManager.h"
#include "core/events/EventManager.h"
#include "core/save/VelmoraData.h"
#include "core/state/VelmoraManager.h"
#include "engine/animation/Tween.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "stage/anchoring/ARAnchorPlacementManager.h"
#include "ui/UIManager.h"
#include "ui/loading/LoadingScreen.h"
#include "ui/project/ProjectScreen.h"

namespace velmora {
namespace {

VelmoraData* SaveFile() {
    VelmoraManager* state = VelmoraManager::Instance();
    return state ? state->velmoraData.Get() : nullptr;
}

PlatformUI* CurrentSet() {
    UIManager* ui = UIManager::Instance();
    return ui ? ui->CurrentPlatformUI() : nullptr;
}

ProjectScreen* Hud() {
    PlatformUI* set = CurrentSet();
    return set ? set->projectScreen.Get() : nullptr;
}

bool ARSupported() {
    const ARAnchorPlacementManager* anchors = ARAnchorPlacementManager::Instance();
    return anchors && anchors->isARSupported;
}

const VelmoraCoachMark* SavedOfType(const std::vector<VelmoraCoachMark>& saved, CoachMarkType type) {
    const auto entry = std::find_if(saved.begin(), saved.end(), [type](const VelmoraCoachMark& mark) {
        return mark.coachMarkType == type;
    });
    return entry == saved.end() ? nullptr : &*entry;
}

bool IsConfiguredType(const std::vector<CoachMark>& marks, CoachMarkType type) {
    return std::any_of(marks.begin(), marks.end(),
                       [type](const CoachMark& mark) { return mark.coachMarkType == type; });
}

// The saved list brought to one entry per configured type: the first saved entry of each type is
// kept, in saved order; entries of types no longer configured and repeats are dropped, and a type
// that has none gets an unplayed one at the end.
std::vector<VelmoraCoachMark> Reconciled(const std::vector<VelmoraCoachMark>& saved,
                                         const std::vector<CoachMark>& configured) {
    std::vector<VelmoraCoachMark> list;
    for (const VelmoraCoachMark& entry : saved) {
        if (IsConfiguredType(configured, entry.coachMarkType) && !SavedOfType(list, entry.coachMarkType))
            list.push_back(entry);
    }
    for (const CoachMark& mark : configured) {
        if (!SavedOfType(list, mark.coachMarkType))
            list.push_back({mark.coachMarkType, mark.isPlayed});
    }
    return list;
}

}  // namespace

// ---- Lifecycle ----

void CoachMarksController::Start() {
    Reset();
    RestorePlayedFlags();
    allScreens.clear();
    screenColors_.clear();
    for (const CoachMark& mark : coachMarkList) {
        allScreens.push_back(mark.coachMarkScreen);
        const auto* image =
            mark.coachMarkScreen ? mark.coachMarkScreen->GetComponent<engine::Image>() : nullptr;
        screenColors_.push_back(image ? image->color : engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    }
}

// The saved flags are matched by type, not by position: a list that was extended for newly
// configured marks holds them in another order than the configuration.
void CoachMarksController::RestorePlayedFlags() {
    VelmoraData* save = SaveFile();
    if (!save)
        return;
    std::vector<VelmoraCoachMark>& saved = save->VelmoraUser().velmoraCoachMarkList;
    const bool rewrite = saved.size() != coachMarkList.size();
    if (rewrite)
        saved = Reconciled(saved, coachMarkList);
    for (CoachMark& mark : coachMarkList) {
        if (const VelmoraCoachMark* entry = SavedOfType(saved, mark.coachMarkType))
            mark.isPlayed = entry->isPlayed;
    }
    if (rewrite)
        save->SaveData();
}

void CoachMarksController::OnEnable() {
    Listen(true);
}

void CoachMarksController::OnDisable() {
    Listen(false);
}

void CoachMarksController::Listen(bool on) {
    EventManager* hub = EventManager::Instance();
    if (!hub)
        return;
    hub->OnDownloadComplete.Subscribe({this, &CoachMarksController::OnDownloadComplete}, on);
    hub->OnProjectLoadComplete.Subscribe({this, &CoachMarksController::OnProjectLoadComplete}, on);
    hub->OnStartAnchorPlacement.Subscribe({this, &CoachMarksController::OnStartAnchorPlacement}, on);
    hub->OnAnchorPlanesDetected.Subscribe({this, &CoachMarksController::OnAnchorPlanesDetected}, on);
    hub->OnSecondAnchorPlacement.Subscribe({this, &CoachMarksController::OnSecondAnchorPlacement}, on);
    hub->OnAnchorPlaced.Subscribe({this, &CoachMarksController::OnAnchorPlaced}, on);
    hub->OnStopAnchorPlacement.Subscribe({this, &CoachMarksController::Reset}, on);
    hub->OnVelmoraHome.Subscribe({this, &CoachMarksController::Reset}, on);
    hub->OnProjectUnloaded.Subscribe({this, &CoachMarksController::Reset}, on);
}

void CoachMarksController::OnDownloadComplete(bool isDefaultSection) {
    if (isDefaultSection)
        ShowFirstCoachMark();
}

void CoachMarksController::OnProjectLoadComplete(const Project& /*project*/) {
    ShowFirstCoachMark();
}

void CoachMarksController::ShowAnchoringHint(CoachMarkType type) {
    currentCoachMarkType = type;
    ShowCoachMark(type, 0.0f);
}

// ---- Showing a hint ----

void CoachMarksController::ShowCoachMark(CoachMarkType type, float waitTime) {
    currentCoachMarkType = type;
    StartTask(_ShowCoachMark(type, waitTime));
}

engine::Task CoachMarksController::_ShowCoachMark(CoachMarkType type, float waitTime) {
    co_await engine::WaitForSeconds(waitTime);
    currentCoachMarkType = type;
    for (CoachMark& mark : coachMarkList) {
        if (mark.coachMarkType != type)
            continue;
        if (mark.canPlayAgain || !mark.isPlayed) {
            mark.isPlayed = true;
            GoToCoachMark(mark.coachMarkScreen.Get(), mark.disableAutomatic);
            if (!mark.canPlayAgain) {
                if (VelmoraData* save = SaveFile())
                    save->CoachMarkPlayed({mark.coachMarkType, true});
            }
        } else if (currentCoroutine.IsValid() && !currentCoroutine.IsDone()) {
            currentCoroutine.Stop();
            HideAllScreens();
            currentCoroutine = {};
        }
    }
}

bool CoachMarksController::IsConfiguredScreen(const engine::SceneObject* screen) const {
    return screen &&
           std::any_of(allScreens.begin(), allScreens.end(),
                       [screen](const engine::Ref<engine::SceneObject>& s) { return s.Get() == screen; });
}

void CoachMarksController::HideAllScreens() {
    for (const engine::Ref<engine::SceneObject>& screen : allScreens) {
        if (screen)
            screen->SetActive(false);
    }
}

void CoachMarksController::GoToCoachMark(engine::SceneObject* screen, bool canDisable) {
    HideAllScreens();
    if (!IsConfiguredScreen(screen)) {
        engine::Log::Error((screen ? screen->name() : std::string("(none)")) +
                           " does not exists in coach Mark Screens");
        return;
    }
    currentScreen = screen;
    const std::size_t index =
        static_cast<std::size_t>(std::find_if(allScreens.begin(), allScreens.end(),
                                              [screen](const auto& s) { return s.Get() == screen; }) -
                                 allScreens.begin());
    if (auto* image = screen->GetComponent<engine::Image>()) {
        const engine::Color full = index < screenColors_.size() ? screenColors_[index] : image->color;
        engine::Tween::StopTarget(screen);
        image->color = {full.r, full.g, full.b, 0.0f};
        const engine::Ref<engine::Image> fading = image;
        engine::Tween::To([fading] { return fading ? fading->color : engine::Color{}; },
                          [fading](engine::Color c) {
                              if (fading)
                                  fading->color = c;
                          },
                          full, kFadeInTime)
            .SetLink(*screen);
    }
    screen->SetActive(true);
    currentCoroutine.Stop();
    currentCoroutine = {};
    if (canDisable)
        currentCoroutine = StartTask(WaitAndDisableCurrentScreen());
}

// ---- Hiding ----

engine::Task CoachMarksController::WaitAndDisableCurrentScreen() {
    currentWaitTime = 0.0f;
    while (currentWaitTime < screenDisableTime) {
        currentWaitTime += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    _DisableCurrentScreen();
}

void CoachMarksController::_DisableCurrentScreen() {
    engine::SceneObject* screen = currentScreen.Get();
    if (!screen)
        return;
    if (!IsConfiguredScreen(screen)) {
        engine::Log::Error(screen->name() + " does not exists in coach Mark Screens");
        return;
    }
    if (!screen->activeSelf())
        return;
    engine::Log::Info("____Disabled CoachMark -> " + screen->name());
    screen->SetActive(false);
    currentScreen = nullptr;
    currentCoroutine = {};
    CoachMarkType followUp;
    if (currentCoachMarkType == CoachMarkType::GoToARMode)
        followUp = CoachMarkType::None;
    else if (currentCoachMarkType == CoachMarkType::DoubeTapToFreeLook)
        followUp = ARSupported() ? CoachMarkType::GoToARMode : CoachMarkType::None;
    else
        return;
    currentCoachMarkType = followUp;
    StartTask(_ShowCoachMark(followUp, 0.0f));
}

void CoachMarksController::DisableCoachMark(CoachMarkType type) {
    if (type == currentCoachMarkType)
        _DisableCoackMark();
}

void CoachMarksController::_DisableCoackMark() {
    if (!currentScreen)
        return;
    currentCoroutine.Stop();
    _DisableCurrentScreen();
}

void CoachMarksController::Reset() {
    currentCoachMarkType = CoachMarkType::None;
    currentCoroutine.Stop();
    if (currentScreen)
        currentScreen->SetActive(false);
    HideAllScreens();
    currentCoroutine = {};
    currentScreen = nullptr;
}

void CoachMarksController::SetCovered(bool covered) {
    if (covered)
        Reset();
    gameObject().SetActive(!covered);
}

// ---- The first hint ----

bool CoachMarksController::LoadingPanelShown() {
    const PlatformUI* set = CurrentSet();
    const LoadingScreen* loading = set ? set->loadingScreen.Get() : nullptr;
    return loading && loading->loadingPanel && loading->loadingPanel->activeSelf();
}

void CoachMarksController::ShowFirstCoachMark() {
    StartTask(FirstCoachMarkTask());
}

engine::Task CoachMarksController::FirstCoachMarkTask() {
    while (LoadingPanelShown())
        co_await engine::NextFrame();
    co_await engine::WaitForSeconds(kFirstHintDelay);
    VelmoraManager* state = VelmoraManager::Instance();
    const SpaceManager* spaces = state ? state->spaceManager.Get() : nullptr;
    const SpaceAssetData* space = spaces ? spaces->CurrentSpace() : nullptr;
    if (!space || space->MediaFilePropertyBag.IsRealscaleDisabled)
        co_return;
    const bool dollhouse = !space->MediaFilePropertyBag.IsDollHouseDisabled;
    if (dollhouse) {
        _ShowFirstCoachMark(CoachMarkType::DoubeTapToFreeLook);
    } else if (ARSupported()) {
        const ARAnchorPlacementManager* anchors = ARAnchorPlacementManager::Instance();
        if (!anchors->isAnchorindDone)
            ShowCoachMark(CoachMarkType::GoToARMode, 0.0f);
    }
}

// A type without a configured mark counts as seen: the chain goes on to the next type.
void CoachMarksController::_ShowFirstCoachMark(CoachMarkType type) {
    CoachMarkType next;
    switch (type) {
        case CoachMarkType::DoubeTapToFreeLook:
            next = ARSupported() ? CoachMarkType::GoToARMode : CoachMarkType::None;
            break;
        case CoachMarkType::GoToARMode:
        case CoachMarkType::ExperienceList:
            next = CoachMarkType::None;
            break;
        default:
            return;
    }
    const auto mark = std::find_if(coachMarkList.begin(), coachMarkList.end(),
                                   [type](const CoachMark& m) { return m.coachMarkType == type; });
    if (mark == coachMarkList.end() || (mark->isPlayed && !mark->canPlayAgain)) {
        _ShowFirstCoachMark(next);
        return;
    }
    ShowCoachMark(type, 0.0f);
}

// ---- HUD buttons ----

void CoachMarksController::OnARButtonClick() {
    if (currentCoachMarkType == CoachMarkType::GoToARMode)
        _DisableCoackMark();
    if (ProjectScreen* hud = Hud())
        hud->OnARButtonClick();
}

void CoachMarksController::OnHamburgerButtonClick() {
    if (currentCoachMarkType == CoachMarkType::ResetAnchor)
        _DisableCoackMark();
    if (ProjectScreen* hud = Hud())
        hud->OnHamburgerButtonClick();
}

void CoachMarksController::OnCollectionButtonClick() {
    if (currentCoachMarkType == CoachMarkType::ExperienceList)
        _DisableCoackMark();
    if (ProjectScreen* hud = Hud())
        hud->OnCollectionButtonClick();
}

}  // namespace velmora
