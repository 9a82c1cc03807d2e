#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ui/shell/UserDetails.h"
#include "ui/signin/LoginRecords.h"

namespace velmora {

// The sign-in form (e-mail plus a password or one-time code, one form POST) and, on the same main
// panel, the sign-out confirmation. A reply stores the user only when it passes SignInReply's
// checks; otherwise the red message shows and nothing is stored. A one-time-code sign-in caches
// the named project's details and opens it; a password sign-in returns home. While the reply is
// handled the continue button is not interactable. The token of a successful sign-in is set
// before the one-time-code prefetch (which needs it) and stored sealed (StoredToken); it is never
// logged or shown. Owned by its scene object.
class LoginScreen : public UserDetails {
public:
    static constexpr const char* kRefusedMessage = "Unable to login, Please check your credentials.";
    static constexpr const char* kSuccessMessage = "Login successful!";
    static constexpr float kSuccessSeconds = 2.0f;

    engine::Ref<engine::SceneObject> loginMainPanel;
    engine::Ref<engine::SceneObject> loginPanel;
    engine::Ref<engine::InputField> emailInput;
    engine::Ref<engine::InputField> oTPInput;
    engine::Ref<engine::Text> loginMessage;
    engine::Ref<engine::Text> loginsuccessfullMessage;
    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Text> loginUserName;

    void GoBack() override;
    void OnUserLoggedIn() override;

    // The continue button's action.
    void OTPLoginMobile();
    // Sends the sign-in POST; also the "e"/"o" deep link's road once the user confirmed.
    void PostOTP(const OTPLoginInfo& info);
    // Handles a POST that ended well; `userData` is the reply text.
    engine::Task LoginConfirmationMobile(std::string userData);
    void ClearLoginInputFields();
    void TurnOnLogin();
    void SetUserNameinLogout();

private:
    void ShowRefused();
    void OnPostFailed(const std::string& failure);
};

}  // namespace velmora
