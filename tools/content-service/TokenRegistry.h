#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <string>

namespace velmora::content {

// Service tokens issued by sign-in and side-load: random, unguessable, held in memory only (they
// end with the process) and never written to a log.
class TokenRegistry {
public:
    TokenRegistry();

    std::string Issue(int userId);
    std::optional<int> UserOf(const std::string& token) const;

private:
    mutable std::mutex mutex_;
    std::mt19937_64 random_;
    std::map<std::string, int> users_;
};

}  // namespace velmora::content
