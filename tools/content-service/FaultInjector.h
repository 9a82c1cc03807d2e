#pragma once

#include "tools/content-service/ServiceOptions.h"

#include <cstddef>
#include <mutex>
#include <random>
#include <regex>
#include <string>

namespace velmora::content {

// The fault flags of the service, for tests of the client's failure handling: a delay before
// every response, 500 answers by pattern or at random, bodies cut short, and a bandwidth limit
// that lets a test watch a transfer half-way.
class FaultInjector {
public:
    explicit FaultInjector(const ServiceOptions& options);

    // Sleeps for the configured delay.
    void Delay() const;
    // True when this request (by its path) is to be answered with 500.
    bool ShouldFail(const std::string& path);
    // Bodies longer than this are cut after this many bytes and the connection closed; 0: never.
    std::size_t DropAfterBytes() const { return dropAfterBytes_; }
    // Bytes per second every body is held to; 0: unlimited.
    std::size_t Bandwidth() const { return bandwidth_; }

private:
    int slowMs_;
    double failRate_;
    bool hasPattern_;
    std::regex pattern_;
    std::size_t dropAfterBytes_;
    std::size_t bandwidth_;
    std::mutex mutex_;
    std::mt19937 random_;  // fixed seed: a given --fail-rate fails the same requests on every run
};

}  // namespace velmora::content
