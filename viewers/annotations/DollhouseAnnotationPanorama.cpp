// Panorama hotspots of the annotation manager: set-up, the archive fetch and the full-screen view.
#include <charconv>

#include "content_loading/cache/ArchiveKey.h"
#include "content_loading/download/DownloadManager.h"
#include "core/events/EventManager.h"
#include "core/extensions/CustomExtensions.h"
#include "core/platform/VelmoraDebug.h"
#include "core/state/VelmoraManager.h"
#include "engine/archive/ArchiveAssetLoad.h"
#include "engine/archive/ArchiveRequest.h"
#include "engine/archive/ContentArchive.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/Hash128.h"
#include "stage/camera/CameraManager.h"
#include "stage/playspace/PlayspaceManager.h"
#include "stage/presentation/Billboard.h"
#include "ui/PlatformUI.h"
#include "ui/UIManager.h"
#include "ui/coachmarks/CoachMarksController.h"
#include "ui/loading/LoadingScreen.h"
#include "viewers/annotations/AnnotationColliders.h"
#include "viewers/annotations/DollhouseAnnotationController.h"
#include "viewers/annotations/DollhouseAnnotationManager.h"

namespace velmora {
namespace {

using engine::SceneObject;

EventManager* Hub() {
    return EventManager::Instance();
}

// Null when the state singleton, the playspace manager or its Stage is not there, so callers must
// test the result.
SceneObject* StageObject() {
    const VelmoraManager* state = VelmoraManager::Instance();
    PlayspaceManager* playspace = state ? state->playspaceManager.Get() : nullptr;
    return playspace ? playspace->Stage.Get() : nullptr;
}

// Looks the camera up afresh on each call, so a caller gets the camera that is active at that
// moment, or null when any link of the chain is missing.
SceneObject* ActiveCameraObject() {
    const VelmoraManager* state = VelmoraManager::Instance();
    const CameraManager* cameras = state ? state->cameraManager.Get() : nullptr;
    engine::Camera* camera = cameras ? cameras->currentActiveCamera.Get() : nullptr;
    return camera ? &camera->gameObject() : nullptr;
}

PlatformUI* CurrentSet() {
    UIManager* ui = UIManager::Instance();
    return ui ? ui->CurrentPlatformUI() : nullptr;
}

SceneObject* MainPanel() {
    PlatformUI* set = CurrentSet();
    return set ? set->mainPanel.Get() : nullptr;
}

// Shows or hides what the full-screen view covers: the stage, the live camera, the HUD and its
// hints.
void ShowSceneBehindView(bool shown) {
    // The list is built before the loop body runs, so all three objects are looked up before the
    // first one is switched. A null entry is skipped, which lets the view work with, say, no main
    // panel.
    for (SceneObject* object : {StageObject(), ActiveCameraObject(), MainPanel()}) {
        if (object)
            object->SetActive(shown);
    }
    PlatformUI* set = CurrentSet();
    if (CoachMarksController* hints = set ? set->coachMarksController.Get() : nullptr)
        hints->SetCovered(!shown);
}

}  // namespace

// Passing null takes the picture off the sphere, which is how ClosePanoramaView uses it. Without a
// sphere, a renderer or a material the call does nothing.
void DollhouseAnnotationManager::SetSphereTexture(const engine::TexturePtr& texture) {
    auto* renderer = sphere ? sphere->GetComponent<engine::MeshRenderer>() : nullptr;
    if (renderer && renderer->material())
        renderer->material()->SetTexture("_MainTex", texture);
}

// ---- Set-up ----

void DollhouseAnnotationManager::SetPanoramaAnnotation(const SpaceAssetData& space) {
    SceneObject* root = space.DollHouseModelGO();
    if (!root)
        return;
    // A hotspot is recognised by the marker anywhere in its name. The matches are gathered into a
    // list first, and only then does the loop add components to them.
    const std::vector<SceneObject*> hotspots = CustomExtensions::FindChildren(
        *root,
        [](const SceneObject& node) { return node.name().find(kPanoramaMarker) != std::string::npos; });
    for (SceneObject* hotspot : hotspots) {
        const std::int32_t id = AnnotationColliders::HotspotId(hotspot->name());
        if (id == AnnotationColliders::kNoHotspotId) {
            VelmoraDebug::LogError(hotspot->name() + ": Panorama object does not contain #panoramaId.");
            engine::Log::Warning(hotspot->name() + ": Panorama object does not contain #panoramaId.");
        }
        // Hotspots are clicked like annotated objects: a box around their renderers.
        AnnotationColliders::EnsureBox(*hotspot, false, 0.0f);
        // EnsureComponent keeps a controller that is already on the hotspot, so a repeated set-up
        // rebinds it with the id parsed from the name.
        CustomExtensions::EnsureComponent<DollhouseAnnotationController>(*hotspot).SetPanoramaAnnotation(id);
        auto& billboard = CustomExtensions::EnsureComponent<Billboard>(*hotspot);
        billboard.pivotAxis = PivotAxis::Free;
        billboard.SetTargetTransform(ActiveCameraObject());
    }
}

// ---- Open ----

void DollhouseAnnotationManager::ShowPanorama(const SectionObjectData& data) {
    VelmoraDebug::Log("ShowPanoramaAnnotation -> " + std::to_string(data.SectionObjectID));
    // One hotspot at a time: a click while a panorama loads does nothing.
    if (panoramaLoading_)
        return;
    annotationType = AnnotationType::Panaroma;
    DownloadManager* downloads = DownloadManager::Instance();
    if (EventManager* hub = Hub())
        hub->OnDownloadStartInvoke(nullptr);
    if (!downloads)
        return;
    // Both the flag and the new generation are set before the fetch is asked for, because its
    // callbacks may run inside that call and they compare against these values.
    panoramaLoading_ = true;
    const std::uint64_t generation = ++panoramaGeneration_;
    const VelmoraManager* state = VelmoraManager::Instance();
    // The key joins project, object and version: project 12 and object 7 give "12/Panorama7" plus
    // the hash of UpdatedOn. A changed UpdatedOn text therefore asks for a different cache entry.
    const ArchiveKey key{
        std::to_string(state ? state->ProjectId() : 0) + "/Panorama" + std::to_string(data.SectionObjectID),
        engine::Hash128::Compute(data.UpdatedOn)};
    engine::Ref<DollhouseAnnotationManager> self(this);
    const std::string address = data.AssetBundleURL;
    // Each callback asks this first. It holds only while the manager exists and no later open or
    // cancel has advanced the counter: a fetch started as generation 4 is ignored once
    // CancelPanoramaLoad has made it 5.
    auto current = [self, generation] { return self && self->panoramaGeneration_ == generation; };
    auto onStart = [self, current](const ArchiveRequestPtr& request, std::int64_t) {
        if (current())
            self->FollowPanoramaTransfer(request);
    };
    // The transfer is over here, so the request is forgotten, but panoramaLoading_ stays set
    // because the textures still have to be read. The task handle is kept so that
    // CancelPanoramaLoad can stop that second stage. The archive is only asked for when the result
    // is still wanted.
    auto onComplete = [self, current, address](const ArchiveRequestPtr&,
                                               const DownloadManager::ArchiveGetter& getArchive) {
        if (!current())
            return;
        self->panoramaRequest_ = nullptr;
        self->panoramaLoad_ = self->StartTask(self->LoadPanorama(getArchive(), address));
    };
    auto onError = [self, current](DownloadErrors kind, const std::string& text) {
        if (!current())
            return;
        // Clearing the flag lets the next hotspot click start a new fetch; otherwise ShowPanorama
        // would keep returning early.
        self->panoramaLoading_ = false;
        self->panoramaRequest_ = nullptr;
        VelmoraDebug::LogError("Panorama Error -> " + text);
        // Only the first line of the text goes to the engine log. Without a line break find gives
        // npos, and substr then keeps the whole text.
        engine::Log::Error("Panorama Error -> " + text.substr(0, text.find('\n')));
        if (EventManager* hub = Hub()) {
            hub->OnDownloadCancelInvoke();
            if (kind == DownloadErrors::ContentUnavailable)
                hub->OnContentUnavailableInvoke(text);
        }
    };
    const DownloadManager::ArchiveFetch fetch =
        downloads->DownloadOrGetFromCacheArchive(address, key, onComplete, onError, onStart);
    // By the time the call returns, the callbacks may already have finished, failed or replaced
    // this fetch. The request is stored only while this generation is still loading and the
    // transfer is running, so a finished request is not put back after onComplete or onError
    // cleared it.
    if (current() && panoramaLoading_ && fetch.request && !fetch.request->IsDisposed() &&
        !fetch.request->IsDone())
        panoramaRequest_ = fetch.request;
}

// The loading panel follows the transfer and offers its cancel, which aborts it.
void DollhouseAnnotationManager::FollowPanoramaTransfer(const ArchiveRequestPtr& request) {
    // The request is stored before the panel is looked up, so a cancel can abort the transfer even
    // when there is no loading panel.
    panoramaRequest_ = request;
    PlatformUI* set = CurrentSet();
    LoadingScreen* panel = set ? set->loadingScreen.Get() : nullptr;
    if (!panel || !request)
        return;
    panel->downloadWebRequest = TrackedRequest(request);
    panel->isDownloading = true;
    if (panel->cancelDownloadButton)
        panel->cancelDownloadButton->gameObject().SetActive(true);
}

// Both parameters are taken by value: they live in the coroutine frame and stay valid across the
// waits, after the callback that started the task has returned. The steps are: drop the previous
// archive, wait a frame, keep the new one, load its textures, then open the view.
engine::Task DollhouseAnnotationManager::LoadPanorama(std::shared_ptr<engine::ContentArchive> archive,
                                                      std::string address) {
    // The archive still held from the previous panorama is unloaded first. When the fetch hands
    // back that very archive it must not be unloaded, since its textures are about to be read; the
    // parameter keeps it alive while the member is null.
    if (loadedAssetbundle && loadedAssetbundle != archive)
        loadedAssetbundle->Unload(true);
    loadedAssetbundle = nullptr;
    co_await engine::NextFrame();
    loadedAssetbundle = archive;
    if (!archive) {
        panoramaLoading_ = false;
        VelmoraDebug::LogError("Panorama archive could not be read from " + address);
        engine::Log::Error("Panorama archive could not be read from " + address);
        if (EventManager* hub = Hub())
            hub->OnDownloadCancelInvoke();
        co_return;
    }
    const std::shared_ptr<engine::ArchiveAssetLoad> load = archive->LoadAllTexturesAsync();
    // The frame holds the load while it waits; the condition borrows it (an owning copy inside
    // the awaited temporary was released once too often by GCC 12's coroutine code).
    const engine::ArchiveAssetLoad* textures = load.get();
    co_await engine::WaitUntil([textures] { return textures->IsDone(); });
    // Loading ends here for both outcomes below, so a new click is accepted again and
    // CancelPanoramaLoad becomes a no-op.
    panoramaLoading_ = false;
    if (load->Textures().empty()) {
        VelmoraDebug::Log("Pano_Texture is Null");
        engine::Log::Error("Panorama archive holds no texture: " + address);
        if (EventManager* hub = Hub())
            hub->OnDownloadCancelInvoke();
        co_return;
    }
    for (const engine::TexturePtr& texture : load->Textures()) {
        if (EventManager* hub = Hub()) {
            hub->OnDownloadCompleteInvoke(false);
            hub->OnPlayAnnotationAnimationInvoke();
        }
        // The scene is hidden before the panorama root is switched on, so the two are not active
        // together.
        ShowSceneBehindView(false);
        if (panaromaRoot)
            panaromaRoot->SetActive(true);
        // The member records that a picture is on the sphere; ClosePanoramaView tests it to know
        // whether there is one to take off. If the archive holds several textures, each replaces
        // the one before and the last one stays.
        panoramaTexture = texture;
        SetSphereTexture(panoramaTexture);
    }
    if (EventManager* hub = Hub())
        hub->OnPanoLoadCompleteInvoke();
}

// ---- Close ----

void DollhouseAnnotationManager::CancelPanoramaLoad(bool closePanel) {
    if (!panoramaLoading_)
        return;
    // The generation moves on before Abort is called, so an error or completion that the abort
    // triggers is already out of date and raises no events.
    ++panoramaGeneration_;
    panoramaLoading_ = false;
    // Stops LoadPanorama if it is waiting between its steps. Stopping the task and aborting the
    // request cover the two stages, reading and transfer.
    panoramaLoad_.Stop();
    if (panoramaRequest_ && !panoramaRequest_->IsDisposed() && !panoramaRequest_->IsDone())
        panoramaRequest_->Abort();
    panoramaRequest_ = nullptr;
    // The panel is closed with the same event that a finished load sends. A caller that passes
    // false gets the cancel without that event.
    if (closePanel) {
        if (EventManager* hub = Hub())
            hub->OnDownloadCompleteInvoke(false);
    }
}

// Works both for an open panorama and for one still loading: the cancel comes first, so that no
// late load can reopen the view after the scene is back. The archive itself stays in
// loadedAssetbundle, and LoadPanorama unloads it when a different one arrives.
void DollhouseAnnotationManager::ClosePanoramaView() {
    CancelPanoramaLoad(true);
    if (panaromaRoot)
        panaromaRoot->SetActive(false);
    // The camera goes back to its neutral local pose, so the next panorama does not start from
    // where the user last looked.
    if (PanoCamera) {
        PanoCamera->transform().SetLocalPosition(engine::Vector3(0.0f));
        PanoCamera->transform().SetLocalRotation(engine::IdentityRotation());
    }
    if (panoramaTexture) {
        SetSphereTexture(nullptr);
        panoramaTexture = nullptr;
    }
    ShowSceneBehindView(true);
    if (EventManager* hub = Hub())
        hub->OnHideActiveAnnotationInvoke(false);
}

}  // namespace velmora
