/*
 * Issues random hex tokens and remembers the user id behind each; one mutex covers both the
 * generator and the map.
 */
#include "tools/content-service/TokenRegistry.h"

#include <cstdio>

namespace velmora::content {

namespace {

std::mt19937_64::result_type Seed() {
    std::random_device device;
    // Widened before the shift, since shifting a 32-bit value by 32 is undefined.
    return (static_cast<std::mt19937_64::result_type>(device()) << 32) ^ device();
}

}  // namespace

TokenRegistry::TokenRegistry() : random_(Seed()) {}

std::string TokenRegistry::Issue(int userId) {
    std::lock_guard lock(mutex_);
    std::string token;
    for (int i = 0; i < 2; ++i) {
        // Sixteen zero-padded digits plus the terminator; two parts make a 32-character token.
        char part[17];
        std::snprintf(part, sizeof part, "%016llx", static_cast<unsigned long long>(random_()));
        token += part;
    }
    users_[token] = userId;
    return token;
}

std::optional<int> TokenRegistry::UserOf(const std::string& token) const {
    std::lock_guard lock(mutex_);
    const auto found = users_.find(token);
    if (found == users_.end()) {
        return std::nullopt;
    }
    return found->second;
}

}  // namespace velmora::content
