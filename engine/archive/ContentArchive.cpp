/*
 * Opens .glb archives and hands out their templates and textures, at once or spread over frames.
 * The opening calls meet in LoadFromMemory, which parses the bytes into an ArchiveData that the
 * archive shares with a process-wide list of weak references. An asynchronous call returns a load
 * object and registers a step that runs each frame until it returns true. That step holds the
 * load, and in asset requests the archive data too, by weak reference, so dropping the load
 * cancels the work and Unload is not held up by a pending request. After Unload data_ is null, and
 * the calls answer with empty results or an error.
 */
#include "engine/archive/ContentArchive.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <limits>
#include <numeric>
#include <system_error>

#include "engine/archive/ArchiveAssetLoad.h"
#include "engine/archive/ArchiveData.h"
#include "engine/archive/ArchiveLoad.h"
#include "engine/archive/ArchiveTemplate.h"
#include "engine/archive/ClipReader.h"
#include "engine/web/WebRequest.h"

namespace engine {
namespace {

using archive_detail::ArchiveData;

// How long one frame may spend on an asynchronous request's work before the rest waits for the
// next frame; a piece of work is never split, so a frame always makes progress.
constexpr auto kFrameBudget = std::chrono::milliseconds(8);

// Open archives, for ReleaseUnusedAssets.
std::vector<std::weak_ptr<ArchiveData>>& OpenArchives() {
    static std::vector<std::weak_ptr<ArchiveData>> open;
    return open;
}

// Reads the whole file into bytes. On failure it returns false with *error set when error is
// given, and bytes may already have been resized.
bool ReadFile(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes, std::string* error) {
    std::error_code code;
    const std::uintmax_t size = std::filesystem::file_size(path, code);
    // file_size returns the largest uintmax_t when it fails, so code is tested first; otherwise a
    // missing file would be reported as too large. The limit matches the container's 32-bit length
    // field.
    if (!code && size > std::numeric_limits<std::uint32_t>::max()) {
        if (error)
            *error = path.string() + " is too large to be an archive";
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    if (!code && file) {
        bytes.resize(static_cast<std::size_t>(size));
        file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // A read that ends early sets the stream's fail state, so a file that shrank after its size
    // was taken is rejected here too.
    if (code || !file) {
        if (error)
            *error = "cannot read " + path.string();
        return false;
    }
    return true;
}

// Readies templates at once: their images decode side by side on the worker pool while the
// work takes each up in turn.
void PrepareNow(ArchiveData& data, const std::vector<std::shared_ptr<ArchiveTemplate>>& templates) {
    std::vector<ArchiveData::Work> work;
    for (const auto& entry : templates) {
        ArchiveData::Preparation preparation = data.PreparationOf(*entry);
        for (const int image : preparation.images)
            data.StartDecode(image);
        std::move(preparation.work.begin(), preparation.work.end(), std::back_inserter(work));
    }
    // Work starts after the loop above has started every template's decodes. Run inside that loop,
    // the first template's work would hold back the decodes of the ones after it.
    for (const ArchiveData::Work& piece : work)
        piece(data);
}

// An archive fetched from an address is named after it without the query, which may carry
// credentials that must not reach a log line.
std::string NameOf(const WebRequest& request) {
    const std::string& url = request.Url();
    // Without a '?' find gives npos and substr keeps the whole text; "a.glb?key=1" becomes
    // "a.glb".
    return url.substr(0, url.find('?'));
}

}  // namespace

// The members are initialised in the order the class declares them, so ReadClips can already use
// data_ and name_. Moving clips_ ahead of either in the header would break this. data must not be
// null.
ContentArchive::ContentArchive(std::string name, std::shared_ptr<ArchiveData> data)
    : name_(std::move(name)), data_(std::move(data)), clips_(archive_detail::ReadClips(data_->glb(), name_)) {
    // Closed archives leave expired entries behind; clearing them at each opening keeps the list
    // from growing with every archive ever opened.
    std::erase_if(OpenArchives(), [](const std::weak_ptr<ArchiveData>& open) { return open.expired(); });
    OpenArchives().push_back(data_);
    for (const auto& entry : data_->templates())
        entry->SetClips(clips_);
}

ContentArchive::~ContentArchive() = default;

// The span has to last only for this call, because the parsed model keeps its own copy of the
// data; LoadFromFile passes a local vector.
std::shared_ptr<ContentArchive> ContentArchive::LoadFromMemory(std::span<const std::uint8_t> bytes,
                                                               std::string name, std::string* error) {
    std::string reason;
    std::unique_ptr<archive_detail::GlbModel> glb = archive_detail::ReadGlb(bytes, &reason);
    if (!glb) {
        if (error)
            *error = name + ": " + reason;
        return nullptr;
    }
    std::shared_ptr<ArchiveData> data = ArchiveData::Create(name, std::move(glb));
    // The constructor is private, which rules out make_shared. Create above takes the name before
    // it is moved away here.
    return std::shared_ptr<ContentArchive>(new ContentArchive(std::move(name), std::move(data)));
}

std::shared_ptr<ContentArchive> ContentArchive::LoadFromFile(const std::filesystem::path& path,
                                                             std::string* error) {
    std::vector<std::uint8_t> bytes;
    if (!ReadFile(path, bytes, error))
        return nullptr;
    return LoadFromMemory(bytes, path.string(), error);
}

// The file is not touched if the caller drops the load before the step runs. On success the error
// stays empty; on failure the load completes with a null archive and the reason.
std::shared_ptr<ArchiveLoad> ContentArchive::LoadFromFileAsync(std::filesystem::path path) {
    auto load = std::make_shared<ArchiveLoad>();
    archive_detail::RunEachFrame([weak = std::weak_ptr<ArchiveLoad>(load), path = std::move(path)] {
        if (const auto load = weak.lock()) {
            std::string error;
            std::shared_ptr<ContentArchive> archive = LoadFromFile(path, &error);
            if (archive)
                archive->StartDecodingImages();
            load->Complete(std::move(archive), std::move(error));
        }
        return true;
    });
    return load;
}

std::shared_ptr<ArchiveLoad> ContentArchive::LoadFromMemoryAsync(std::vector<std::uint8_t> bytes,
                                                                 std::string name) {
    auto load = std::make_shared<ArchiveLoad>();
    // The step owns the bytes, since the caller's vector is gone by the time it runs.
    archive_detail::RunEachFrame(
        [weak = std::weak_ptr<ArchiveLoad>(load), bytes = std::move(bytes), name = std::move(name)] {
            if (const auto load = weak.lock()) {
                std::string error;
                std::shared_ptr<ContentArchive> archive = LoadFromMemory(bytes, name, &error);
                if (archive)
                    archive->StartDecodingImages();
                load->Complete(std::move(archive), std::move(error));
            }
            return true;
        });
    return load;
}

std::shared_ptr<ArchiveLoad> ContentArchive::LoadFromWebRequestAsync(
    std::shared_ptr<const WebRequest> request) {
    auto load = std::make_shared<ArchiveLoad>();
    archive_detail::RunEachFrame([weak = std::weak_ptr<ArchiveLoad>(load), request = std::move(request)] {
        const auto load = weak.lock();
        if (!load)
            return true;
        if (!request) {
            load->Complete(nullptr, "no web request");
            return true;
        }
        // Tested before IsDone and Result, so a request disposed during the wait ends the load
        // with an error instead of being read.
        if (request->IsDisposed()) {
            load->Complete(nullptr, NameOf(*request) + ": the web request was disposed");
            return true;
        }
        if (!request->IsDone())
            return false;
        std::string error;
        std::shared_ptr<ContentArchive> archive;
        if (request->Result() != WebRequestResult::Success) {
            error = NameOf(*request) + ": " + request->Error();
        } else if (!request->Destination().empty()) {
            // A request with a destination has put its body in that file, so the archive is opened
            // from there and named by its path; otherwise the body is parsed from memory and named
            // by the address.
            archive = LoadFromFile(request->Destination(), &error);
        } else {
            const std::string& body = request->Text();
            archive =
                LoadFromMemory(std::span(reinterpret_cast<const std::uint8_t*>(body.data()), body.size()),
                               NameOf(*request), &error);
        }
        if (archive)
            archive->StartDecodingImages();
        load->Complete(std::move(archive), std::move(error));
        return true;
    });
    return load;
}

std::vector<std::string> ContentArchive::GetAllAssetNames() const {
    std::vector<std::string> names;
    if (data_) {
        for (const auto& entry : data_->templates())
            names.push_back(entry->name());
        // A model's textures are parts of its templates; only pictures without a model are assets.
        if (names.empty()) {
            for (const tinygltf::Image& image : data_->glb().model.images)
                names.push_back(image.name);
        }
    }
    return names;
}

// Gives -1 after Unload as well as for an unknown name, so callers that check for a negative index
// need no separate test of data_.
int ContentArchive::ImageIndex(std::string_view name) const {
    return data_ ? data_->ImageIndex(name) : -1;
}

TexturePtr ContentArchive::LoadTexture(std::string_view name) {
    const int image = ImageIndex(name);
    return image < 0 ? nullptr : data_->ImageTexture(image);
}

// Follows GetAllAssetNames, so in an archive with templates an image's name is not contained: with
// a template "Car" and an image "paint", Contains("paint") is false although LoadTexture("paint")
// finds the image.
bool ContentArchive::Contains(std::string_view name) const {
    const std::vector<std::string> names = GetAllAssetNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

// When several templates share a name, the first in file order is returned and the others can be
// reached through LoadAllAssets.
std::shared_ptr<ArchiveTemplate> ContentArchive::LoadAsset(std::string_view name) {
    if (!data_)
        return nullptr;
    for (const auto& entry : data_->templates()) {
        if (entry->name() == name) {
            PrepareNow(*data_, {entry});
            return entry;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<ArchiveTemplate>> ContentArchive::LoadAllAssets() {
    if (!data_)
        return {};
    PrepareNow(*data_, data_->templates());
    return data_->templates();
}

std::vector<TexturePtr> ContentArchive::LoadAllTextures() {
    std::vector<TexturePtr> textures;
    // Starting all decodes before taking up the first texture lets them overlap instead of running
    // one after another.
    if (data_)
        data_->StartAllDecodes();
    for (std::size_t i = 0; data_ && i < data_->imageCount(); ++i) {
        // A failed image leaves no gap, so positions in the result are not image indices: if image
        // 1 of 3 fails, the result holds images 0 and 2.
        if (TexturePtr texture = data_->ImageTexture(static_cast<int>(i)))
            textures.push_back(std::move(texture));
    }
    return textures;
}

// Templates take precedence over images of the same name. An unknown name still returns a load,
// which fails in a later frame; after Unload both searches find nothing and Prepare replaces the
// message with the one for an unloaded archive.
std::shared_ptr<ArchiveAssetLoad> ContentArchive::LoadAssetAsync(std::string name) {
    for (std::size_t i = 0; data_ && i < data_->templates().size(); ++i) {
        if (data_->templates()[i]->name() == name)
            return Prepare({data_->templates()[i]}, "");
    }
    if (const int image = ImageIndex(name); image >= 0)
        return DecodeImage(image);
    return Prepare({}, name_ + ": no template named \"" + name + "\"");
}

// Waits over frames for the image's decode on the worker pool, then takes up its texture.
std::shared_ptr<ArchiveAssetLoad> ContentArchive::DecodeImage(int image) {
    auto load = std::make_shared<ArchiveAssetLoad>();
    // data_ is not null here, because the caller got a valid index from ImageIndex.
    data_->StartDecode(image);
    archive_detail::RunEachFrame([weak = std::weak_ptr<ArchiveAssetLoad>(load),
                                  archive = std::weak_ptr<ArchiveData>(data_), image, name = name_] {
        const auto load = weak.lock();
        if (!load)
            return true;
        const auto data = archive.lock();
        if (!data) {
            load->Finish(name + ": the archive was unloaded");
            return true;
        }
        if (data->DecodesDone({image}) < 1)
            return false;
        // Asked for after the decode has finished, so taking up the texture does not have to wait
        // for the worker pool. A null texture here means that the decode failed.
        TexturePtr texture = data->ImageTexture(image);
        const std::string imageName = data->glb().model.images[static_cast<std::size_t>(image)].name;
        if (!texture) {
            load->Finish(name + ": image \"" + imageName + "\" does not decode");
            return true;
        }
        // Stored before Finish, so whoever sees the load finished also finds its texture.
        load->textures_.push_back(std::move(texture));
        load->Finish("");
        return true;
    });
    return load;
}

std::shared_ptr<ArchiveAssetLoad> ContentArchive::LoadAllAssetsAsync() {
    // An archive without templates finishes with no assets and no error; an unloaded one gets its
    // error from Prepare.
    return Prepare(data_ ? data_->templates() : std::vector<std::shared_ptr<ArchiveTemplate>>{}, "");
}

// Starts the templates' image decodes, waits for them over frames, then spreads the rest of the
// work over frames; with no templates it only reports `error` (or the unloaded archive) in the
// next frame.
std::shared_ptr<ArchiveAssetLoad> ContentArchive::Prepare(
    std::vector<std::shared_ptr<ArchiveTemplate>> templates, std::string error) {
    auto load = std::make_shared<ArchiveAssetLoad>();
    // Lives behind a shared pointer because the step's own captures are const, while next has to
    // advance and the templates and error are moved out at the end.
    struct State {
        std::vector<std::shared_ptr<ArchiveTemplate>> templates;
        std::vector<int> images;
        std::vector<ArchiveData::Work> work;
        std::size_t next = 0;
        std::string error;
    };
    auto state = std::make_shared<State>();
    // An unloaded archive overrides the error passed in, since a name cannot be looked up in it
    // anyway.
    state->error = data_ ? std::move(error) : name_ + ": the archive was unloaded";
    if (data_) {
        for (const auto& entry : templates) {
            ArchiveData::Preparation preparation = data_->PreparationOf(*entry);
            for (const int image : preparation.images)
                data_->StartDecode(image);
            // An image listed by two templates is kept twice; the total counts it twice as well,
            // so progress still ends at the full count.
            state->images.insert(state->images.end(), preparation.images.begin(), preparation.images.end());
            std::move(preparation.work.begin(), preparation.work.end(), std::back_inserter(state->work));
        }
        state->templates = std::move(templates);
    }
    archive_detail::RunEachFrame([weak = std::weak_ptr<ArchiveAssetLoad>(load),
                                  archive = std::weak_ptr<ArchiveData>(data_), state, name = name_] {
        const auto load = weak.lock();
        if (!load)
            return true;
        const auto data = archive.lock();
        if (!data) {
            // An error known from the start wins over the general message, so a request for an
            // unknown name keeps its reason even if the archive is unloaded before this step runs.
            load->Finish(state->error.empty() ? name + ": the archive was unloaded" : state->error);
            return true;
        }
        // Images and pieces of work weigh the same: with 4 images and 6 pieces, 3 decodes give
        // 0.3, and all decodes plus 2 pieces give 0.6. The total may be 0, but both divisions sit
        // in branches that need something outstanding.
        const float total = static_cast<float>(state->images.size() + state->work.size());
        const std::size_t decoded = data->DecodesDone(state->images);
        if (decoded < state->images.size()) {
            load->SetProgress(static_cast<float>(decoded) / total);
            return false;
        }
        // The budget is counted per request, so two requests pending in the same frame may each
        // use it up.
        const auto start = std::chrono::steady_clock::now();
        while (state->next < state->work.size()) {
            state->work[state->next++](*data);
            // Checked after a piece has run: with pieces of 3 ms the third ends at 9 ms and the
            // loop stops there. If that was the last piece, the test below lets the load finish in
            // this same frame.
            if (std::chrono::steady_clock::now() - start > kFrameBudget)
                break;
        }
        if (state->next < state->work.size()) {
            load->SetProgress(static_cast<float>(decoded + state->next) / total);
            return false;
        }
        load->assets_ = std::move(state->templates);
        load->Finish(std::move(state->error));
        return true;
    });
    return load;
}

std::shared_ptr<ArchiveAssetLoad> ContentArchive::LoadAllTexturesAsync() {
    auto load = std::make_shared<ArchiveAssetLoad>();
    std::vector<int> images(data_ ? data_->imageCount() : 0);
    std::iota(images.begin(), images.end(), 0);
    if (data_)
        data_->StartAllDecodes();
    // Textures are taken up together in the frame that finds the last decode done, without a time
    // budget. Images that fail are left out without failing the load, and an archive with no
    // images finishes on the first step, before any division by the count.
    archive_detail::RunEachFrame([weak = std::weak_ptr<ArchiveAssetLoad>(load),
                                  archive = std::weak_ptr<ArchiveData>(data_), images = std::move(images),
                                  name = name_] {
        const auto load = weak.lock();
        if (!load)
            return true;
        const auto data = archive.lock();
        if (!data) {
            load->Finish(name + ": the archive was unloaded");
            return true;
        }
        const std::size_t decoded = data->DecodesDone(images);
        if (decoded < images.size()) {
            load->SetProgress(static_cast<float>(decoded) / static_cast<float>(images.size()));
            return false;
        }
        for (const int image : images) {
            if (TexturePtr texture = data->ImageTexture(image))
                load->textures_.push_back(std::move(texture));
        }
        load->Finish("");
        return true;
    });
    return load;
}

void ContentArchive::StartDecodingImages() {
    if (data_)
        data_->StartAllDecodes();
}

// A second call does nothing, so the flag of the first call decides: Unload(false) followed by
// Unload(true) leaves the copies alive. clips_ is kept.
void ContentArchive::Unload(bool unloadAllLoadedObjects) {
    if (!data_)
        return;
    // Has to come before the reset, after which this object can no longer reach the copies.
    if (unloadAllLoadedObjects)
        data_->DestroyCopies();
    data_.reset();
}

void ContentArchive::ReleaseUnusedAssets() {
    std::vector<std::weak_ptr<ArchiveData>>& open = OpenArchives();
    std::erase_if(open, [](const std::weak_ptr<ArchiveData>& archive) { return archive.expired(); });
    for (const std::weak_ptr<ArchiveData>& archive : open) {
        // The lock keeps the data alive while it releases its assets.
        if (const auto data = archive.lock())
            data->ReleaseUnused();
    }
}

}  // namespace engine
