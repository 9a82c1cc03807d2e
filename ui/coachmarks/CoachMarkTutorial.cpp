/*
 * Runs the pages as a chain of single timers: StartPageTimer starts ShowNextCoachMark, which waits
 * and calls ShowCoachMark, which shows a page and starts the next timer. coachMarkId carries the
 * position from one link to the next, and coachMarkCouroutine holds the pending timer so that a
 * restart can stop it. Start must have filled the page list first, because an empty list ends the
 * tutorial at its first step.
 */
#include "ui/coachmarks/CoachMarkTutorial.h"

#include "core/save/VelmoraData.h"
#include "core/state/VelmoraManager.h"
#include "engine/ui/Image.h"
#include "ui/UIManager.h"
#include "ui/loading/LoadingScreen.h"

namespace velmora {
namespace {

// Any missing link counts as not shown, so the tutorial does not wait for a panel that does not
// exist.
bool LoadingPanelShown() {
    UIManager* ui = UIManager::Instance();
    const PlatformUI* set = ui ? ui->CurrentPlatformUI() : nullptr;
    const LoadingScreen* loading = set ? set->loadingScreen.Get() : nullptr;
    return loading && loading->loadingPanel && loading->loadingPanel->activeSelf();
}

}  // namespace

void CoachMarkTutorial::Start() {
    coachMarkList.clear();
    progressList.clear();
    if (coachMarkPanel) {
        for (std::size_t i = 0; i < coachMarkPanel->childCount(); ++i)
            coachMarkList.emplace_back(coachMarkPanel->GetChild(i));
    }
    if (progressPanel) {
        // A child without an image still takes a place, as a null entry, so dot i stays matched to
        // page i.
        for (std::size_t i = 0; i < progressPanel->childCount(); ++i)
            progressList.emplace_back(progressPanel->GetChild(i)->GetComponent<engine::Image>());
    }
}

void CoachMarkTutorial::StartPageTimer(float waitTime) {
    // Stopped before being replaced; two live timers would each advance the pages.
    coachMarkCouroutine.Stop();
    coachMarkCouroutine = StartTask(ShowNextCoachMark(waitTime));
}

// A start while the tutorial runs begins again from the first page.
void CoachMarkTutorial::StartCoachMarkTutorial() {
    coachMarkId = 0;
    StartPageTimer(kFirstPageDelay);
}

engine::Task CoachMarkTutorial::ShowNextCoachMark(float waitTime) {
    // Checked before every page, but only ahead of the wait: a panel that opens during the wait
    // does not hold the page back.
    while (LoadingPanelShown())
        co_await engine::NextFrame();
    co_await engine::WaitForSeconds(waitTime);
    // This task is the running timer: ShowCoachMark stops the handle's task, which must not be
    // this one while it runs.
    coachMarkCouroutine = {};
    ShowCoachMark();
}

void CoachMarkTutorial::ShowCoachMark() {
    const int page = coachMarkId;
    coachMarkId = page + 1;
    // With three pages, calls at ids 0, 1 and 2 each show one, and the call at id 3 lands here and
    // closes the tutorial. The id returns to 0 so that a later call begins with the first page.
    if (page >= static_cast<int>(coachMarkList.size())) {
        coachMarkId = 0;
        coachMarkCouroutine.Stop();
        for (const engine::Ref<engine::SceneObject>& each : coachMarkList) {
            if (each)
                each->SetActive(false);
        }
        if (progressPanel)
            progressPanel->SetActive(false);
        VelmoraManager* state = VelmoraManager::Instance();
        // Without a manager or its data the tutorial still closes, but nothing is recorded.
        if (state && state->velmoraData)
            state->velmoraData->CoachMarkPlayed();
        return;
    }
    for (std::size_t i = 0; i < coachMarkList.size(); ++i) {
        if (coachMarkList[i])
            coachMarkList[i]->SetActive(static_cast<int>(i) == page);
    }
    if (progressPanel && !progressPanel->activeSelf())
        progressPanel->SetActive(true);
    for (std::size_t i = 0; i < progressList.size(); ++i) {
        if (progressList[i])
            progressList[i]->color = static_cast<int>(i) == page ? activeColor : disabledColor;
    }
    // Also started after the last page, since the call it leads to does the closing.
    StartPageTimer(kPageTime);
}

}  // namespace velmora
