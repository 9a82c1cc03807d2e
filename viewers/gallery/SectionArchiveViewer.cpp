/*
 * Turns an image archive into a run of AddImage calls and uses a counter to tell late answers from
 * current ones. Fetch raises generation_ and hands the number to its callbacks, and the ready
 * callback passes it on to ImageRoutine; ReadRequest enters the same routine with the number as it
 * stands. ImageRoutine swaps the held archive and reads the images over several frames, so members
 * can change while it waits, and FailImage undoes a set that breaks off part-way.
 */
#include "viewers/gallery/SectionArchiveViewer.h"

#include <utility>

#include "engine/archive/ArchiveAssetLoad.h"
#include "engine/archive/ArchiveRequest.h"
#include "engine/archive/ContentArchive.h"
#include "engine/log/Log.h"

namespace velmora {

void SectionArchiveViewer::Fetch(SectionArchiveFetch fetch) {
    // Two calls in a row get, say, 1 and 2; when the answer to 1 arrives, generation_ is 2 and the
    // callback does nothing.
    const std::uint64_t generation = ++generation_;
    const engine::Ref<SectionArchiveViewer> self(this);
    fetch.ready = [self, generation](std::shared_ptr<engine::ContentArchive> archive) {
        if (self && self->generation_ == generation)
            self->routine_ = self->StartTask(self->ImageRoutine(std::move(archive), "", generation));
    };
    fetch.failed = [self, generation](const std::string& text, bool unavailable) {
        if (!self || self->generation_ != generation)
            return;
        // Logs the first line of the text; without a newline, find gives npos and substr keeps the
        // whole text.
        engine::Log::Error(self->texts_.notLoaded + text.substr(0, text.find('\n')));
        self->ShowFailure(!unavailable);
    };
    fetch.Start(*this);
}

void SectionArchiveViewer::ReadRequest(const ArchiveRequestPtr& request) {
    std::shared_ptr<engine::ContentArchive> archive = request ? request->Archive() : nullptr;
    const std::string address = request ? request->Url() : std::string();
    if (request)
        archiveKey_ = ArchiveKey{request->Name(), request->Version()};
    routine_ = StartTask(ImageRoutine(std::move(archive), address, generation_));
}

void SectionArchiveViewer::DropFetches() {
    ++generation_;
    routine_.Stop();
}

void SectionArchiveViewer::ShowFailure(bool show) {
    if (!failureNotice)
        return;
    if (show)
        failureNotice->Show(texts_.failureMessage);
    else
        failureNotice->Hide();
}

engine::Task SectionArchiveViewer::ImageRoutine(std::shared_ptr<engine::ContentArchive> archive,
                                                std::string address, std::uint64_t generation) {
    if (loadedAssetbundle) {
        loadedAssetbundle->Unload(true);
        loadedAssetbundle = nullptr;
        if (!texts_.unloaded.empty())
            engine::Log::Info(texts_.unloaded);
    }
    loadedAssetbundle = std::move(archive);
    co_await engine::NextFrame();
    if (!loadedAssetbundle) {
        engine::Log::Error("Failed to load " + texts_.what + " AssetBundle from " + address);
        ShowFailure(true);
        co_return;
    }
    BeginImages();
    // This second owner keeps the archive object alive across the waits below, even if
    // loadedAssetbundle is replaced meanwhile.
    const std::shared_ptr<engine::ContentArchive> current = loadedAssetbundle;
    for (const std::string& name : current->GetAllAssetNames()) {
        const std::shared_ptr<engine::ArchiveAssetLoad> load = current->LoadAssetAsync(name);
        co_await engine::WaitUntilDone(*load);
        // The wait may outlast DropFetches or a new Fetch; leaving here keeps an old image out of
        // the newer set, and EndImages is not called.
        if (generation != generation_)
            co_return;
        if (load->Asset()) {
            LeaveOut(name);
            continue;
        }
        iconTexture = load->Texture();
        if (!iconTexture) {
            FailImage(load->Error());
            co_return;
        }
        AddImage(iconTexture);
    }
    EndImages();
}

void SectionArchiveViewer::FailImage(const std::string& error) {
    engine::Log::Error(texts_.unreadable + error);
    ClearImages();
    ShowFailure(true);
    if (archiveKey_)
        SectionArchiveFetch::ForgetCachedArchive(*archiveKey_);
}

}  // namespace velmora
