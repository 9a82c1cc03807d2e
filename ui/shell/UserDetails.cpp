/*
 * Keeps the user button's badge in step with the stored user name and carries out the button's
 * action and the sign-out. Hub events reach the virtual methods through small handlers that Listen
 * adds on enable and removes on disable. Start checks the stored name once, which covers a sign-in
 * that happened before the screen was listening. Sign-out ends in GoBackFromLogoutScreen, the same
 * way home that the user button takes from a project.
 */
#include "ui/shell/UserDetails.h"

#include <cctype>

#include "content_loading/project/LoadManager.h"
#include "core/events/EventManager.h"
#include "core/state/VelmoraManager.h"
#include "engine/ui/Image.h"
#include "ui/UIManager.h"
#include "ui/UiRefs.h"
#include "ui/home/HomeScreen.h"
#include "ui/project/ProjectScreen.h"
#include "ui/signin/LoginScreen.h"
#include "ui/signin/UserSession.h"

namespace velmora {
namespace {

VelmoraManager* State() {
    return VelmoraManager::Instance();
}

void GoToScreen(ScreenType screen) {
    if (UIManager* ui = UIManager::Instance())
        ui->GoToScreen(screen);
}

// Does nothing when the state or its load manager is missing, so it can be called whether or not a
// project is open.
void UnloadProject() {
    VelmoraManager* state = State();
    if (state && state->loadManager)
        state->loadManager->UnloadProject(false);
}

}  // namespace

// "maria" becomes "MA", "x" becomes "X", and an empty name stays empty because the length is
// capped at the name's size.
std::string UserDetails::BadgeOf(const std::string& name) {
    std::string badge = name.substr(0, std::min(name.size(), kBadgeLetters));
    // toupper is undefined for negative values other than EOF, and char may be signed, hence the
    // cast to unsigned char first.
    for (char& c : badge)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return badge;
}

void UserDetails::OnEnable() {
    Listen(true);
}

void UserDetails::OnDisable() {
    Listen(false);
}

// A member delegate does not keep this screen alive: the handlers go when it is disabled.
void UserDetails::Listen(bool on) {
    EventManager* hub = EventManager::Instance();
    if (!hub)
        return;
    // The same five pairs serve both directions, so an event added here is also removed on
    // disable. Unload and home share one handler, as both mean that no project is open.
    hub->OnUserLoggedIn.Subscribe({this, &UserDetails::HandleUserLoggedIn}, on);
    hub->OnUserLoggedOut.Subscribe({this, &UserDetails::HandleCheckUser}, on);
    hub->OnProjectLoadComplete.Subscribe({this, &UserDetails::HandleProjectLoadComplete}, on);
    hub->OnProjectUnloaded.Subscribe({this, &UserDetails::HandleUnloadProject}, on);
    hub->OnVelmoraHome.Subscribe({this, &UserDetails::HandleUnloadProject}, on);
}

void UserDetails::Start() {
    CheckUser();
}

// Goes by the stored name: a non-empty one is passed to OnUserLoggedIn, which a derived screen may
// extend; otherwise the badge is hidden and the signed-out picture set.
void UserDetails::CheckUser() {
    const VelmoraManager* state = State();
    if (state && !state->Username().empty()) {
        OnUserLoggedIn();
        return;
    }
    if (username) {
        username->text.clear();
        username->gameObject().SetActive(false);
    }
    if (userButton) {
        if (auto* face = userButton->GetComponent<engine::Image>(); face && UIManager::Instance())
            face->sprite = UIManager::Instance()->userSprite;
    }
}

void UserDetails::OnUserLoggedIn() {
    const VelmoraManager* state = State();
    const std::string name = state ? state->Username() : std::string();
    // An empty stored name is nobody signed in: the signed-out badge, not an empty one.
    if (name.empty()) {
        if (username) {
            username->text.clear();
            username->gameObject().SetActive(false);
        }
        if (userButton) {
            if (auto* face = userButton->GetComponent<engine::Image>(); face && UIManager::Instance())
                face->sprite = UIManager::Instance()->userSprite;
        }
        return;
    }
    if (username) {
        username->text = BadgeOf(name);
        username->gameObject().SetActive(true);
    }
    if (userButton) {
        if (auto* face = userButton->GetComponent<engine::Image>(); face && UIManager::Instance())
            face->sprite = UIManager::Instance()->outlineSprite;
    }
}

// Chooses between three results: the sign-in screen for nobody, the sign-out screen when home is
// showing, and a return home from anywhere else.
void UserDetails::OnUserButtonClick() {
    PlatformUI* set = CurrentSet();
    if (set && set->loginScreen)
        set->loginScreen->ClearLoginInputFields();
    const VelmoraManager* state = State();
    // Signed in is judged here by the id, and 0 counts as a user. The badge goes by the name
    // instead, so id and name have to be set together.
    if (!state || state->UserId() < 0) {
        GoToScreen(ScreenType::Login);
        return;
    }
    const HomeScreen* home = set ? set->homeScreen.Get() : nullptr;
    if (home && home->homeScreenPanel && home->homeScreenPanel->activeSelf()) {
        GoToScreen(ScreenType::Logout);
        return;
    }
    GoBackFromLogoutScreen();
}

void UserDetails::GoBackFromLogoutScreen() {
    UnloadProject();
    GoToScreen(ScreenType::Home);
    SetActive(LogoutPanel, false);
}

void UserDetails::OnProjectLoadComplete(const Project& /*project*/) {
    isProjectLoaded = true;
}

void UserDetails::OnUnloadProject() {
    isProjectLoaded = false;
}

void UserDetails::TurnOnLogout() {
    SetActive(LogoutPanel, true);
}

void UserDetails::Logout() {
    StartTask(OnLogout());
}

// All steps run without a pause up to the final wait, so the raw pointers taken at the top are not
// used after a suspension.
engine::Task UserDetails::OnLogout() {
    PlatformUI* set = CurrentSet();
    HomeScreen* home = set ? set->homeScreen.Get() : nullptr;
    // The session is dropped first, so the new project list and the signed-out handlers, which
    // read the stored name again, run after it.
    UserSession::Forget();
    if (home)
        home->DestroyProjectButtons();
    UnloadProject();
    if (home)
        home->GetAllProjectsForUser();
    if (EventManager* hub = EventManager::Instance())
        hub->OnUserLoggedOutInvoke();
    GoBackFromLogoutScreen();
    UnloadProject();
    if (ProjectScreen* hud = set ? set->projectScreen.Get() : nullptr) {
        SetActive(hud->BackgroundPanel, false);
        SetActive(hud->CurrentUserOptionPanel, false);
    }
    GoToScreen(ScreenType::Home);
    co_await engine::WaitForSeconds(kLogoutSettleSeconds);
}

}  // namespace velmora
