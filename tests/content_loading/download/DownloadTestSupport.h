/*
 * Gives download tests a small running application and the helpers to watch a fetch. Harness
 * points the data folders at a temporary root, then builds an engine whose scene holds the
 * managers; web requests move forward as its frames are stepped. A test hands the callbacks of a
 * FetchOutcome to the download manager, steps until Ended is true and then reads the recorded
 * result. FilesUnder shows what the fetch left on disk.
 */
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "content_loading/download/DownloadManager.h"
#include "core/config/APIManager.h"
#include "core/events/EventManager.h"
#include "engine/device/Device.h"
#include "engine/loop/Engine.h"
#include "engine/storage/Paths.h"
#include "engine/web/WebPump.h"
#include "tests/engine/storage/StorageTestSupport.h"
#include "tests/support/StepUntil.h"

namespace download_test {

// A frame loop that pumps web requests, a scene with the hub, the configuration holder and the
// download manager, and fresh persistent and cache directories under a temporary folder.
class Harness {
public:
    Harness() {
        // The root must be set before the managers are added, because a download manager works on
        // the cache folder as soon as it is created.
        engine::Paths::UseDataRoot(folder_.path());
        engine::Device::Reset();
        engine_.AddHook(engine::FramePhase::BeforeUpdate, &engine::WebPump::Poll);
        auto& managers = engine_.scene().CreateObject("Managers");
        hub_ = &managers.AddComponent<velmora::EventManager>();
        api_ = &managers.AddComponent<velmora::APIManager>();
        downloads_ = &managers.AddComponent<velmora::DownloadManager>();
    }
    ~Harness() {
        engine::Device::Reset();
        engine::Paths::UseDefaults();
    }
    // Paths and Device are changed through static calls, so their settings are shared by the whole
    // process and a second live harness would overwrite those of the first.
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    engine::Engine& engine() { return engine_; }
    velmora::EventManager& hub() { return *hub_; }
    velmora::APIManager& api() { return *api_; }
    velmora::DownloadManager& downloads() { return *downloads_; }
    std::filesystem::path CacheRoot() const { return engine::Paths::CachePath(); }

    void SetOnline(bool online) {
        engine::Device::SetReachabilityOverride(
            online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                   : engine::NetworkReachability::NotReachable);
    }

    // Steps frames until the condition holds; false when it still does not after `seconds`.
    bool StepUntil(const std::function<bool()>& condition, double seconds = 10.0) {
        return test_support::StepUntil([this] { engine_.Step(0.016f); }, condition, seconds);
    }
    // Steps this many frames.
    void StepFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine_.Step(0.016f);
            // The frame time is simulated, so without this real pause the frames could run out
            // before the server threads had a chance to answer.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

private:
    // Declared before the engine, so it is destroyed after it and the folder object outlives the
    // managers working in it.
    storage_test::TempFolder folder_;
    engine::Engine engine_;
    velmora::EventManager* hub_ = nullptr;
    velmora::APIManager* api_ = nullptr;
    velmora::DownloadManager* downloads_ = nullptr;
};

// Every regular file under a folder, as '/'-separated paths relative to it, sorted.
inline std::vector<std::string> FilesUnder(const std::filesystem::path& root) {
    std::vector<std::string> files;
    std::error_code ec;
    // A missing or unreadable root sets ec, which skips the loop and gives an empty list instead
    // of an exception.
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file())
            files.push_back(it->path().lexically_relative(root).generic_string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The outcome of one file fetch, as its callbacks reported it.
struct FetchOutcome {
    // Callbacks are counted rather than flagged, so a test can notice one that fires twice. They
    // capture this object's address, so it must stay in place until the fetch has ended.
    int completions = 0;
    int errors = 0;
    int starts = 0;
    std::string path;
    std::string bytes;
    // Means something only once errors is above zero; the starting value is itself a real error
    // kind.
    velmora::DownloadErrors kind = velmora::DownloadErrors::NetworkHttpError;
    std::string error;
    // Stays -1 until a start is reported.
    std::int64_t startSize = -1;

    bool Ended() const { return completions + errors > 0; }

    velmora::FileCompleteCallback OnComplete() {
        return [this](const velmora::CachedAssetHandler& handler) {
            ++completions;
            path = handler.Path;
            bytes = handler.Bytes();
        };
    }
    velmora::DownloadErrorCallback OnError() {
        return [this](velmora::DownloadErrors errorKind, const std::string& text) {
            ++errors;
            kind = errorKind;
            error = text;
        };
    }
    velmora::DownloadStartCallback OnStart() {
        return [this](const velmora::WebRequestPtr&, std::int64_t size) {
            ++starts;
            startSize = size;
        };
    }
};

}  // namespace download_test
