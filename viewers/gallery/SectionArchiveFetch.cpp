/*
 * Fetches a section in two steps: first its reply, then the archive whose address and key
 * archiveOf reads from that reply. The callbacks hold their own copy of the fetch and a Ref to the
 * owner, so the fetch object may go once Start returns, and answers for a destroyed owner are
 * dropped. Errors of either step end in ReportFailure, while a finished archive goes to ready.
 */
#include "viewers/gallery/SectionArchiveFetch.h"

#include <filesystem>
#include <system_error>

#include "content_loading/download/DownloadManager.h"
#include "core/events/EventManager.h"
#include "engine/archive/ArchiveCache.h"
#include "engine/log/Log.h"

namespace velmora {

namespace {

void ReportFailure(const SectionArchiveFetch& fetch, DownloadErrors kind, const std::string& text) {
    const bool unavailable = kind == DownloadErrors::ContentUnavailable;
    if (EventManager* hub = EventManager::Instance()) {
        // Content that is not available raises its own event first and then the cancel; other
        // kinds raise the cancel alone. The flag passed to failed tells the owner which case it
        // was.
        if (unavailable)
            hub->OnContentUnavailableInvoke(text);
        hub->OnDownloadCancelInvoke();
    }
    if (fetch.failed)
        fetch.failed(text, unavailable);
}

void FetchArchive(const SectionArchiveFetch& fetch, const engine::Ref<engine::Component>& owner,
                  const SectionArchiveFetch::Archive& archive) {
    DownloadManager* downloads = DownloadManager::Instance();
    if (!downloads)
        return;
    // The hub's transfer start carries file requests only: the panel shows a busy state.
    auto onStart = [owner](const ArchiveRequestPtr&, std::int64_t) {
        EventManager* hub = EventManager::Instance();
        if (owner && hub)
            hub->OnDownloadStartInvoke(nullptr);
    };
    auto onComplete = [fetch, owner](const ArchiveRequestPtr&,
                                     const DownloadManager::ArchiveGetter& getArchive) {
        if (!owner)
            return;
        // Completion is announced before ready runs, so listeners hear that the download ended
        // before the owner starts working on the archive.
        if (EventManager* hub = EventManager::Instance())
            hub->OnDownloadCompleteInvoke(false);
        if (fetch.ready)
            fetch.ready(getArchive());
    };
    auto onError = [fetch, owner](DownloadErrors kind, const std::string& text) {
        if (owner)
            ReportFailure(fetch, kind, text);
    };
    downloads->DownloadOrGetFromCacheArchive(archive.address, archive.key, onComplete, onError, onStart);
}

}  // namespace

void SectionArchiveFetch::Start(engine::Component& owner) const {
    DownloadManager* downloads = DownloadManager::Instance();
    if (!downloads)
        return;
    const engine::Ref<engine::Component> self(&owner);
    auto onReply = [fetch = *this, self](const CachedAssetHandler& reply) {
        if (!self)
            return;
        const std::optional<Archive> archive = fetch.archiveOf(reply.Text());
        if (!archive) {
            engine::Log::Error("Unreadable section reply: " + reply.Path);
            // The reply arrived but cannot be used. Reporting it under this kind makes the
            // unavailable flag false, so it counts as a real failure and not as content missing
            // offline.
            ReportFailure(fetch, DownloadErrors::NetworkHttpError, "Unreadable section reply");
            return;
        }
        FetchArchive(fetch, self, *archive);
    };
    auto onError = [fetch = *this, self](DownloadErrors kind, const std::string& text) {
        if (self)
            ReportFailure(fetch, kind, text);
    };
    downloads->DownloadOrGetFromCache(replyAddress, replyKey, onReply, onError, {}, {replyCheck});
}

void SectionArchiveFetch::ForgetCachedArchive(const ArchiveKey& key) {
    const std::optional<std::filesystem::path> path = engine::ArchiveCache::PathFor(key.Name, key.Hash);
    // With an error code passed in, remove does not throw. It returns false when there was no file
    // or it could not be deleted, so the log line appears only after an actual removal.
    std::error_code ignored;
    if (path && std::filesystem::remove(*path, ignored))
        engine::Log::Info("Removed the cached archive " + key.Name + " to fetch it again");
}

}  // namespace velmora
