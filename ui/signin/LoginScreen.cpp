/*
 * Sends the sign-in form and, once the reply is accepted, moves the whole interface over to the
 * new user. PostOTP starts the request, and its reply runs LoginConfirmationMobile as a task,
 * while failures end in OnPostFailed or ShowRefused. The task's order matters: token, optional
 * project prefetch, stored user, signed-in event, project list, then the next screen. The continue
 * button is locked from the post until one of these paths ends.
 */
#include "ui/signin/LoginScreen.h"

#include "content_loading/cache/CachedAsset.h"
#include "content_loading/download/DownloadManager.h"
#include "content_loading/project/LoadManager.h"
#include "content_loading/replies/ReplyCheck.h"
#include "core/config/APIManager.h"
#include "core/events/EventManager.h"
#include "core/state/VelmoraManager.h"
#include "engine/device/Device.h"
#include "engine/storage/Hash128.h"
#include "engine/web/WebForm.h"
#include "engine/web/WebRequest.h"
#include "ui/UIManager.h"
#include "ui/UiRefs.h"
#include "ui/home/HomeScreen.h"
#include "ui/loading/LoadingScreen.h"
#include "ui/signin/SignInReply.h"
#include "ui/signin/UserSession.h"
#include "ui/style/Palette.h"

namespace velmora {
namespace {

constexpr const char* kProjectName = "Project";

void SetInteractable(const engine::Ref<engine::Button>& button, bool interactable) {
    if (button)
        button->SetInteractable(interactable);
}

LoadManager* Loader() {
    VelmoraManager* state = VelmoraManager::Instance();
    return state ? state->loadManager.Get() : nullptr;
}

}  // namespace

// A missing input field is sent as an empty string.
void LoginScreen::OTPLoginMobile() {
    PostOTP({emailInput ? emailInput->text() : std::string(), oTPInput ? oTPInput->text() : std::string()});
}

void LoginScreen::PostOTP(const OTPLoginInfo& info) {
    // Blocks a second post while one is running. Each failure path has to unlock the button again,
    // or the user could not retry.
    SetInteractable(continueButton, false);
    DownloadManager* downloads = DownloadManager::Instance();
    const APIManager* api = APIManager::Instance();
    if (!downloads || !api) {
        OnPostFailed("No connection to the service");
        return;
    }
    engine::WebForm form;
    form.AddField("email", info.email);
    form.AddField("password", info.password);
    // The reply can arrive after the screen is destroyed, so the callbacks hold a reference and
    // test it before use.
    const engine::Ref<LoginScreen> self(this);
    StartTask(downloads->Post(
        api->GetAppConfig().loginAPI.ApiOTPLogin(), std::move(form),
        [self](const WebRequestPtr& request) {
            if (self)
                self->StartTask(self->LoginConfirmationMobile(request->Text()));
        },
        [](const WebRequestPtr& request) {
            request->SetRequestHeader("Content-Type", "application/x-www-form-urlencoded");
        },
        [self](DownloadErrors, const std::string& failure) {
            if (self)
                self->OnPostFailed(failure);
        }));
}

// With a network the failure is shown as a refusal and its text is not used. Only without a
// network does the text go to the hub, as the no-internet notice.
void LoginScreen::OnPostFailed(const std::string& failure) {
    if (engine::Device::InternetReachability() != engine::NetworkReachability::NotReachable) {
        ShowRefused();
    } else if (EventManager* hub = EventManager::Instance()) {
        hub->OnInternetUnavailableInvoke(failure, true);
    }
    // ShowRefused has already unlocked the button; this covers the branch without a network.
    SetInteractable(continueButton, true);
}

void LoginScreen::ShowRefused() {
    if (loginMessage) {
        loginMessage->color = Palette::Current().error;
        loginMessage->text = kRefusedMessage;
        loginMessage->gameObject().SetActive(true);
    }
    SetInteractable(continueButton, true);
}

// Takes the text by value so that the task owns it across its waits, after the request may be
// gone.
engine::Task LoginScreen::LoginConfirmationMobile(std::string userData) {
    // No value means the reply was not accepted; the task then stops before any user state has
    // changed.
    const std::optional<LoginResponseJSON> reply = SignInReply::Form(userData);
    if (!reply) {
        ShowRefused();
        co_return;
    }
    const UserData data = reply->data;
    SetActive(loginMessage, false);
    // Hidden as well as locked while the success message shows; both are undone at the end of the
    // task.
    SetActive(continueButton, false);
    if (loginsuccessfullMessage) {
        loginsuccessfullMessage->gameObject().SetActive(true);
        loginsuccessfullMessage->color = Palette::Current().success;
        loginsuccessfullMessage->text = kSuccessMessage;
    }
    co_await engine::WaitForSeconds(kSuccessSeconds);

    // The project prefetch of a one-time-code sign-in asks with this token.
    UserSession::SetToken(data.token);
    if (data.OTPState() == OTPOrPassword::OTP) {
        DownloadManager* downloads = DownloadManager::Instance();
        const APIManager* api = APIManager::Instance();
        if (downloads && api) {
            // For project 42 the folder is "42" and the sub-name "Project".
            CachedAsset key{{std::to_string(data.projectID), kProjectName},
                            CachedAssetType::CachedResponses,
                            engine::Hash128::Compute(kProjectName)};
            // The callbacks are empty: the prefetch matters for the copy it leaves in the cache,
            // and a failure does not stop the sign-in.
            DownloadManager::FileFetch prefetch = downloads->DownloadOrGetFromCache(
                api->GetAppConfig().projectAPI.ProjectDetailsByProjectId(data.projectID), key,
                [](const CachedAssetHandler&) {}, [](DownloadErrors, const std::string&) {}, {},
                FetchRules{ReplyChecks::Project(data.projectID)});
            // Waits for the prefetch so that it has finished before LoadProject is called further
            // down.
            co_await prefetch.task;
        }
        PlatformUI* set = CurrentSet();
        if (set && set->loadingScreen)
            set->loadingScreen->ResetLoadingLogo();
    }

    // Must come before the signed-in event, because its handlers read the stored name to build the
    // badge and the sign-out label.
    if (VelmoraManager* state = VelmoraManager::Instance()) {
        state->SetUserId(data.userID);
        state->SetUsername(data.userName);
        state->SetProjectId(data.projectID);
    }
    if (EventManager* hub = EventManager::Instance())
        hub->OnUserLoggedInInvoke();

    PlatformUI* set = CurrentSet();
    if (HomeScreen* home = set ? set->homeScreen.Get() : nullptr) {
        home->DestroyProjectButtons();
        engine::Task list = home->GetAllProjectsForUser();
        // The old buttons are gone by now; the task goes on only when the new user's list task has
        // ended.
        co_await list;
    }
    // Closes a project left open from before the sign-in, ahead of any LoadProject below.
    if (LoadManager* loader = Loader())
        loader->UnloadProject(false);

    SetInteractable(continueButton, true);
    if (loginMessage) {
        loginMessage->gameObject().SetActive(true);
        loginMessage->text.clear();
    }
    TurnOnLogin();
    SetUserNameinLogout();
    // A one-time code belongs to a project, so that sign-in opens the project whose id was stored
    // above; a password sign-in goes to the home screen.
    if (data.otpLogin) {
        if (LoadManager* loader = Loader())
            loader->LoadProject();
    } else if (UIManager* ui = UIManager::Instance()) {
        ui->GoToScreen(ScreenType::Home);
    }
    SetActive(loginsuccessfullMessage, false);
    SetActive(continueButton, true);
}

// Also unlocks the continue button, so a form opened again after a failed or abandoned attempt can
// be sent.
void LoginScreen::ClearLoginInputFields() {
    if (emailInput)
        emailInput->SetText("");
    if (oTPInput)
        oTPInput->SetText("");
    if (loginMessage)
        loginMessage->text.clear();
    SetInteractable(continueButton, true);
}

void LoginScreen::TurnOnLogin() {
    SetActive(loginMainPanel, true);
    SetActive(LogoutPanel, false);
    SetActive(loginPanel, true);
}

void LoginScreen::SetUserNameinLogout() {
    const VelmoraManager* state = VelmoraManager::Instance();
    if (!state || !loginUserName)
        return;
    // The name ana is shown as "ana", quotes included. An empty name leaves the label's earlier
    // text in place.
    if (const std::string name = state->Username(); !name.empty())
        loginUserName->text = "\"" + name + "\"";
}

// With a project loaded, hiding the panel is enough and no screen change is asked for; otherwise
// the way back is home. The flag is kept by the base class from hub events.
void LoginScreen::GoBack() {
    if (isProjectLoaded) {
        SetActive(loginMainPanel, false);
    } else if (UIManager* ui = UIManager::Instance()) {
        ui->GoToScreen(ScreenType::Home);
    }
    ClearLoginInputFields();
}

// Reached from the signed-in event and from the base's CheckUser at start; the base sets the badge
// and this adds the sign-out label.
void LoginScreen::OnUserLoggedIn() {
    UserDetails::OnUserLoggedIn();
    SetUserNameinLogout();
}

}  // namespace velmora
