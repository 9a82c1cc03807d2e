#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "content_loading/cache/ArchiveKey.h"
#include "content_loading/cache/CachedAsset.h"
#include "content_loading/replies/ReplyCheck.h"
#include "core/events/RequestPointers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class ContentArchive;
}

namespace velmora {

// The two fetches of an image-archive section (a gallery, a 360-image set): the section's reply
// through the on-device cache, then the content archive that the reply names, each with the hub
// events the viewers raise around them. The transfer start raises OnDownloadStart, a ready
// archive OnDownloadComplete(false) and then `ready`. Every failure, of the reply or of the
// archive, raises OnDownloadCancel (so the loading panel never stays up), and OnContentUnavailable
// first when the item is needed offline and is not cached; then `failed` gets the text. The
// callbacks never run once the owner is destroyed; an owner that starts another fetch drops the
// earlier one's answers by comparing its own generation.
struct SectionArchiveFetch {
    struct Archive {
        std::string address;
        ArchiveKey key;
    };

    std::string replyAddress;
    CachedAsset replyKey;
    ReplyCheck replyCheck;
    // The archive a reply text names; nothing when the text does not read as the reply.
    std::function<std::optional<Archive>(const std::string& replyText)> archiveOf;
    std::function<void(std::shared_ptr<engine::ContentArchive>)> ready;
    // A failure, with whether it was content unavailable offline.
    std::function<void(const std::string& text, bool unavailable)> failed;

    // Starts the reply fetch; `owner` keeps the callbacks alive only while it exists.
    void Start(engine::Component& owner) const;

    // Removes the cached file of the archive, so that the next open fetches it again.
    static void ForgetCachedArchive(const ArchiveKey& key);
};

}  // namespace velmora
