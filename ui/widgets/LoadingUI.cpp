/*
 * Polls a web request in Update and turns its state into a bar position and a percentage. Show
 * holds the request weakly and runs Update once itself, so the first figures appear at once.
 * ShowWithoutRequest writes to the same bar and label but leaves the followed transfer alone.
 */
#include "ui/widgets/LoadingUI.h"

#include <algorithm>

#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/web/WebRequest.h"

namespace velmora {

void LoadingUI::Show(const WebRequestPtr& request, const std::string& text, std::int32_t currentCount,
                     std::int32_t totalCount, float waitTime) {
    if (!request)
        return;
    request_ = request;
    totalCount_ = std::max(totalCount, 1);
    // The total is raised to at least 1 first, because clamp needs an upper bound no lower than 1
    // and Update divides by it.
    currentCount_ = std::clamp(currentCount, 1, totalCount_);
    waitTime_ = std::max(waitTime, 0.0f);
    // Clears a countdown that an earlier transfer may have begun.
    hideIn_ = -1.0f;
    if (messageLabel)
        messageLabel->text = text;
    gameObject().SetActive(true);
    Update();
}

void LoadingUI::ShowWithoutRequest(float currentCount, float totalCount) {
    if (progressBar)
        progressBar->SetValue(totalCount > 0.0f ? currentCount / totalCount : 1.0f);
    if (progressLabel) {
        progressLabel->text = std::to_string(static_cast<int>(currentCount)) + " / " +
                              std::to_string(static_cast<int>(totalCount));
    }
}

void LoadingUI::Update() {
    const WebRequestPtr request = request_.lock();
    if (!request)
        return;
    const bool running = request->Result() == engine::WebRequestResult::InProgress;
    const float share = running ? request->DownloadProgress() : 1.0f;
    // Item 2 of 4, half received, gives (1 + 0.5) / 4 = 0.375, which the label rounds to 38 %.
    ShowProgress((static_cast<float>(currentCount_ - 1) + share) / static_cast<float>(totalCount_));
    if (running)
        return;
    // A negative value means the countdown has not begun; with a waitTime of 0 the indicator hides
    // in this same call.
    if (hideIn_ < 0.0f)
        hideIn_ = waitTime_;
    hideIn_ -= engine::Time::unscaledDeltaTime();
    if (hideIn_ > 0.0f)
        return;
    request_.reset();
    gameObject().SetActive(false);
}

void LoadingUI::ShowProgress(float progress) {
    progress_ = std::clamp(progress, 0.0f, 1.0f);
    if (progressBar)
        progressBar->SetValue(progress_);
    if (progressLabel)
        progressLabel->text = std::to_string(static_cast<int>(progress_ * 100.0f + 0.5f)) + " %";
}

}  // namespace velmora
