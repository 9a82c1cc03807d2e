#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content_loading/records/SpaceAssetData.h"

namespace engine {
class WebRequest;
}

namespace velmora {

// The transfers that bring a space's walk-through panorama archives into the "Panoramas" folder
// of the project cache, each from the storage address + its AssetBundle path to the one file name
// the walk-through reads, so that a cached space walks offline. A panorama whose file is there is
// not fetched again; the file name versions it by the space's time stamp. A transfer writes to a
// temporary name and is renamed into place only when complete: a failed or stopped one leaves
// nothing and is logged. A panorama whose name or time stamp gives no path is skipped (logged).
// Owned by one space load; ends with it.
class PanoramaArchiveDownloads {
public:
    PanoramaArchiveDownloads() = default;
    PanoramaArchiveDownloads(const PanoramaArchiveDownloads&) = delete;
    PanoramaArchiveDownloads& operator=(const PanoramaArchiveDownloads&) = delete;
    ~PanoramaArchiveDownloads() { Stop(); }

    void Start(const SpaceAssetData& space, const std::string& storageEndpoint,
               const std::filesystem::path& projectCache);
    // True when every transfer has ended, well or not (also when none was needed).
    bool Done() const;
    // Aborts the transfers still running.
    void Stop();

private:
    std::vector<std::shared_ptr<engine::WebRequest>> requests_;
};

}  // namespace velmora
