/*
 * Turns the fault flags into a sleep and a yes-or-no answer on whether a request fails, judged by
 * its path.
 */
#include "tools/content-service/FaultInjector.h"

#include <chrono>
#include <thread>

namespace velmora::content {

FaultInjector::FaultInjector(const ServiceOptions& options)
    : slowMs_(options.slowMs),
      failRate_(options.failRate),
      hasPattern_(!options.failPattern.empty()),
      pattern_(hasPattern_ ? std::regex(options.failPattern) : std::regex()),
      dropAfterBytes_(options.dropAfterBytes),
      bandwidth_(options.bandwidth),
      random_(20240514u) {}

void FaultInjector::Delay() const {
    if (slowMs_ > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(slowMs_));
    }
}

bool FaultInjector::ShouldFail(const std::string& path) {
    if (hasPattern_ && std::regex_search(path, pattern_)) {
        return true;
    }
    // Returns before the draw, so a rate of 0 leaves the generator untouched.
    if (failRate_ <= 0.0) {
        return false;
    }
    // Each draw changes random_, so concurrent requests take turns; 0.25 fails about one in four.
    std::lock_guard lock(mutex_);
    return std::uniform_real_distribution<double>(0.0, 1.0)(random_) < failRate_;
}

}  // namespace velmora::content
