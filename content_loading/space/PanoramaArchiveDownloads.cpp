/*
 * Queues one web request for each panorama whose archive file is not in the project cache yet and
 * keeps the requests until the object goes. Start fills the list, Done polls it and Stop aborts
 * what still runs. The space load waits on Done before it builds the space, so a failed transfer
 * counts as ended and does not fail the load.
 */
#include "content_loading/space/PanoramaArchiveDownloads.h"

#include <algorithm>

#include "content_loading/records/SpawnableFiles.h"
#include "core/service/StorageAddress.h"
#include "engine/log/Log.h"
#include "engine/web/WebRequest.h"

namespace velmora {

void PanoramaArchiveDownloads::Start(const SpaceAssetData& space, const std::string& storageEndpoint,
                                     const std::filesystem::path& projectCache) {
    for (const Panorama& panorama : space.MediaFilePropertyBag.Panoramas) {
        const std::string path = SpawnableFiles::PanoramaArchivePath(
            projectCache, space.SectionObjectID, panorama.Name, space.UpdatedOn, panorama.AssetBundle);
        if (path.empty()) {
            engine::Log::Error("Space " + std::to_string(space.SectionObjectID) + ": panorama \"" +
                               panorama.Name + "\" has no cache file name; it is not fetched.");
            continue;
        }
        if (SpawnableFiles::Exists(path))
            continue;
        // The error_code overload reports a failure through the variable instead of throwing, so
        // the loop goes on to the request.
        std::error_code error;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
        auto request =
            engine::WebRequest::GetFile(StorageAddress(storageEndpoint, panorama.AssetBundle), path);
        // The callback holds its own copy of the name, because it may run after Start has returned
        // and must not depend on the loop's panorama.
        const std::string name = panorama.Name;
        request->Send([name](engine::WebRequest& done) {
            if (done.Result() == engine::WebRequestResult::Success)
                engine::Log::Info("Finished downloading panorama: " + done.Destination().string());
            else
                engine::Log::Error("Panorama " + name + " was not downloaded: " + done.Error());
        });
        requests_.push_back(std::move(request));
    }
}

bool PanoramaArchiveDownloads::Done() const {
    return std::all_of(requests_.begin(), requests_.end(),
                       [](const auto& request) { return request->IsDone() || request->IsDisposed(); });
}

void PanoramaArchiveDownloads::Stop() {
    for (const std::shared_ptr<engine::WebRequest>& request : requests_) {
        if (!request->IsDone() && !request->IsDisposed())
            request->Abort();
    }
}

}  // namespace velmora
