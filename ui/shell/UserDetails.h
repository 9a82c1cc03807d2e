#pragma once

#include "core/records/Project.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/shell/ScreenBase.h"

namespace velmora {

// Base of the screens that carry the user button: the initials badge of the signed-in user (or
// the signed-out picture), the user button's action, the sign-out confirmation panel and the
// sign-out sequence. While enabled it follows the hub: sign-in and sign-out update the badge,
// a project's load completion and its unload (or going home) set and clear isProjectLoaded,
// each through the virtual slot so a derived screen's override is the one called. Owned by its
// scene object; it keeps no state beyond the flag and its widget references.
class UserDetails : public ScreenBase {
public:
    // How many characters of the stored user name the badge shows, each upper-cased.
    static constexpr std::size_t kBadgeLetters = 2;
    // The sign-out task ends this long after its steps (they all run in its first frame).
    static constexpr float kLogoutSettleSeconds = 2.0f;

    engine::Ref<engine::Text> username;       // the initials badge
    engine::Ref<engine::Button> userButton;   // the user button; its face shows the picture
    engine::Ref<engine::SceneObject> LogoutPanel;  // the sign-out confirmation
    bool isProjectLoaded = false;

    void GoBack() override {}
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    virtual void OnUserLoggedIn();
    virtual void CheckUser();
    virtual void OnUserButtonClick();
    virtual void OnUserButtonLoggedOutClick() {}
    virtual void GoBackFromLogoutScreen();
    virtual void OnProjectLoadComplete(const Project& project);
    virtual void OnUnloadProject();

    // The sign-out panel's confirm action: starts OnLogout.
    void Logout();
    // The sign-out sequence (see the .cpp); returns its task.
    engine::Task OnLogout();
    void TurnOnLogout();

    // The badge text for a stored user name: its first two characters upper-cased ("" for "").
    static std::string BadgeOf(const std::string& name);

private:
    void Listen(bool on);
    void HandleUserLoggedIn() { OnUserLoggedIn(); }
    void HandleCheckUser() { CheckUser(); }
    void HandleProjectLoadComplete(const Project& project) { OnProjectLoadComplete(project); }
    void HandleUnloadProject() { OnUnloadProject(); }
};

}  // namespace velmora
