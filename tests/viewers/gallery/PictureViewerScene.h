#pragma once

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "core/events/EventManager.h"
#include "engine/archive/ArchiveCache.h"
#include "engine/device/Device.h"
#include "tests/viewers/support/ViewerScene.h"

namespace picture_test {

using app_test::Events;
using app_test::ViewerScene;
using engine::SceneObject;
using engine::Vector2;
namespace ids = velmora::sample::ids;

// The office open for the picture viewers (gallery, 360-image sets): the gallery's, the 360
// images' and the touch mode's events are written down too, and the device can be taken offline.
class PictureViewerScene : public ViewerScene {
protected:
    void GoOffline() { engine::Device::SetReachabilityOverride(engine::NetworkReachability::NotReachable); }

    // The cached data files of an archive name ("1/Gallery12"), any version.
    static std::vector<std::filesystem::path> CachedArchives(const std::string& name) {
        std::vector<std::filesystem::path> files;
        std::error_code ec;
        const std::filesystem::path folder = engine::ArchiveCache::Root() / name;
        for (std::filesystem::recursive_directory_iterator it(folder, ec), end; !ec && it != end;
             it.increment(ec))
            if (it->path().filename() == engine::ArchiveCache::kDataFileName)
                files.push_back(it->path());
        return files;
    }

    // Breaks the first JPEG picture inside a cached archive: its start marker is overwritten, so
    // the archive still opens but that picture no longer decodes.
    static bool BreakFirstPicture(const std::filesystem::path& file) {
        std::fstream data(file, std::ios::in | std::ios::out | std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(data), std::istreambuf_iterator<char>()};
        const std::size_t at = bytes.find("\xFF\xD8\xFF");
        if (at == std::string::npos)
            return false;
        data.clear();
        data.seekp(static_cast<std::streamoff>(at));
        data.write("\0\0\0", 3);
        return static_cast<bool>(data);
    }

    void Listen() override {
        ViewerScene::Listen();
        velmora::EventManager& events_hub = hub();
        events_hub.OnGalleryLoadComplete.Add([this] { events.push_back("OnGalleryLoadComplete"); });
        events_hub.OnPanoLoadComplete.Add([this] { events.push_back("OnPanoLoadComplete"); });
        events_hub.OnTouchMode.Add([this] { events.push_back("OnTouchMode"); });
    }
};

}  // namespace picture_test
