/*
 * Polls the shared player state each frame and calls Present only when the answer differs from
 * presenting_.
 */
#include "viewers/video/Video360Presenter.h"

#include "ui/PlatformUI.h"
#include "ui/coachmarks/CoachMarksController.h"
#include "ui/project/DesignController.h"

namespace velmora {

void Video360Presenter::Update() {
    const DesignController* design = DesignController::Instance();
    // The set must also be the current one, so if the widget set changes during playback, this
    // presenter withdraws its view.
    const bool playing = design && design->MediaPlayerContainer && design->CurrentPlatformUI() == set.Get();
    if (playing != presenting_)
        Present(playing);
}

void Video360Presenter::Present(bool playing) {
    // Recorded even when some parts are unset, so Update does not repeat the switch every frame.
    presenting_ = playing;
    if (playerPanel)
        playerPanel->SetActive(playing);
    if (set && set->mainPanel)
        set->mainPanel->SetActive(!playing);
    if (CoachMarksController* hints = set ? set->coachMarksController.Get() : nullptr)
        hints->SetCovered(playing);
    const DesignController* design = DesignController::Instance();
    if (design && design->updateStereoMaterial)
        design->updateStereoMaterial->SetActive(playing);
}

}  // namespace velmora
