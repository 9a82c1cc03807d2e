#pragma once

#include <ostream>
#include <string>

#include "content_loading/download/DownloadCallbacks.h"
#include "content_loading/records/SpaceAssetData.h"
#include "engine/scene/Component.h"

namespace velmora {
struct Project;
}

namespace velmora::app {

// Opens one project by id at start (the --open-project option) and, once the load has ended,
// writes what it loaded to its stream: the project and its sections, and its first space with
// its models and floors (opened as choosing that section would, when it is not the first
// section); or why the project did not open.
class ProjectOpener : public engine::Component {
public:
    int projectId = 0;
    std::ostream* out = nullptr;  // where the summary goes

    // The load has ended and the summary was written.
    bool Finished() const { return finished_; }
    // The project opened (its load completed), and so did the space it was asked to show.
    bool Succeeded() const { return completed_ && spaceFailure_.empty(); }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void HandleProjectLoadComplete(const Project&) { completed_ = true; }
    void HandleContentUnavailable(const std::string& text) { failure_ = text; }
    // The first failed fetch says why a load ended without its project.
    void HandleDownloadError(DownloadErrors, const std::string& text) {
        if (failure_.empty())
            failure_ = text;
    }
    // A space this run loaded, its own or the one it opened, did not load.
    void HandleSpaceLoadFailed(const SpaceAssetData&, const std::string& reason) {
        if (spaceFailure_.empty())
            spaceFailure_ = reason;
    }
    // Fetches the first space section's spaces and loads the first; false when there is none.
    bool OpenFirstSpaceSection();
    void Report();

    bool started_ = false;
    bool spaceSectionTried_ = false;
    bool awaitingSpaceReply_ = false;
    bool completed_ = false;
    bool finished_ = false;
    std::string failure_;
    std::string spaceFailure_;
};

}  // namespace velmora::app
