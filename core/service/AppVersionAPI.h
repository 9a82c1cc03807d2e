#pragma once

#include <string>

namespace velmora {

// The start-up version check.
class AppVersionAPI {
public:
    // GET; the version number is written in its shortest decimal form (1.5 stays 1.5).
    std::string ApiVersionCheck(float version) const;
};

}  // namespace velmora
