#pragma once

#include <filesystem>
#include <string>

namespace velmora {

// Where the service token lives across restarts: in the stored settings under "userTokenSealed",
// never in the clear, but combined with a random key that is kept in the file "token.key" beside
// the settings file, readable and writable by its owner only (0600). Reading the settings file
// alone (a backup, a support bundle, a log attachment) does not give the token; the key file is
// created on the first write and never leaves the machine. This keeps the token out of casual
// reach; it is not a defence against someone who can read the user's own files. Main thread only.
struct StoredToken {
    static constexpr const char* kSettingsKey = "userTokenSealed";
    static constexpr const char* kKeyFileName = "token.key";

    // The stored token, "" when none is stored or the key file is gone or does not match.
    static std::string Load();
    // Stores the token ("" clears it); false when the key file could not be written (then nothing
    // is stored).
    static bool Save(const std::string& token);
    static void Clear();
    // The key file beside the app's settings file.
    static std::filesystem::path KeyFile();
};

}  // namespace velmora
