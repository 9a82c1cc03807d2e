#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// The signed-in user as the stored settings keep it, written through the state holder: id, name,
// e-mail and the service token (sealed, see StoredToken). Forget is the one way a user is
// signed out, so no road leaves a previous user's name, token or list behind.
struct UserSession {
    // Takes a successful sign-in's token: in memory for the requests, sealed for the next start.
    static void SetToken(const std::string& token);
    // Stores id -1 and clears the name, e-mail, token, "projectJson", the list in memory and the
    // cached list reply, so that offline no previous user's list or name comes back.
    static void Forget();
    // At start: a stored user's sealed token back into the state holder (nothing when none).
    static void RestoreToken();
};

}  // namespace velmora
