/*
 * Walks the viewer through a grid of panoramas shown on one reused sphere. A step from the
 * detector or a trigger event reaches the named LoadPanorama, which skips, joins a running load,
 * reuses a held archive or starts LoadPanoramaAsync; results to be shown pass through
 * TransitionToPanorama and ShowPanorama. The sphere's name, its active state and shownSpaceId_
 * together record what is on show. runningLoads_ and loadedAssetBundles are keyed by space and
 * name, and an archive whose image is still loading is in both.
 */
#include "viewers/walkthrough/PanoramaManager.h"

#include <algorithm>
#include <cmath>

#include "core/events/EventManager.h"
#include "core/state/VelmoraManager.h"
#include "engine/animation/Tween.h"
#include "engine/archive/ArchiveAssetLoad.h"
#include "engine/archive/ArchiveLoad.h"
#include "engine/archive/ContentArchive.h"
#include "engine/log/Log.h"
#include "engine/render/MeshRenderer.h"
#include "stage/playspace/PlayspaceManager.h"
#include "viewers/walkthrough/PanoramaDetector.h"
#include "viewers/walkthrough/WalkText.h"

namespace velmora {
namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// Neighbouring cells lie a whole unit apart, so this margin absorbs float error without ever
// matching two of them.
constexpr float kCellTolerance = 0.00001f;
constexpr engine::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

bool SameCell(const Vector2& a, const Vector2& b) {
    return std::abs(a.x - b.x) <= kCellTolerance && std::abs(a.y - b.y) <= kCellTolerance;
}

}  // namespace

// ---- Lifecycle ----

void PanoramaManager::Awake() {
    if (SceneObject* sphere = panoramaObject.Get()) {
        // Kept because ShowPanorama renames the sphere after each panorama and ResetPanorama has
        // to put the first name back.
        panoramaObjectOriginalName = sphere->name();
        sphere->SetActive(false);
    }
}

void PanoramaManager::OnEnable() {
    // Only ViewerPosition uses this camera, as a fallback when the rig has no active one.
    mainCamera = engine::Camera::main();
    Listen(true);
}

void PanoramaManager::OnDisable() {
    Listen(false);
    // An entry left behind would make a later LoadPanorama join a load that never finishes.
    runningLoads_.clear();  // the object's tasks stop with it
}

// A member delegate does not keep its object alive: remove it before the object goes.
void PanoramaManager::Listen(bool on) {
    EventManager* hub = EventManager::Instance();
    if (!hub)
        return;
    hub->OnSpaceLoadComplete.Subscribe({this, &PanoramaManager::OnSpaceLoadComplete}, on);
    // The cast picks the overload taking a name and a position; the bare member name would be
    // ambiguous.
    hub->OnPanoramaTriggerEnter.Subscribe(
        {this, static_cast<void (PanoramaManager::*)(const std::string&, const Vector3&)>(
                   &PanoramaManager::LoadPanorama)},
        on);
    hub->BeforeLoadSpace.Subscribe({this, &PanoramaManager::ResetPanorama}, on);
    hub->OnCameraChanged.Subscribe({this, &PanoramaManager::OnCameraChanged}, on);
}

// ---- Space start ----

void PanoramaManager::OnSpaceLoadComplete(const SpaceAssetData& space) {
    // Replacing the record invalidates every Panorama pointer and reference taken from the old
    // one, which is why code that waits keeps copies.
    currentSpace = space;
    currentSpace->Archive.reset();  // the record outlives the space's archive
    ResetPanorama();
    LoadFirstPanorama();
}

// Null means no space has loaded yet; a space without panoramas gives an empty list.
const std::vector<Panorama>* PanoramaManager::Panoramas() const {
    return currentSpace ? &currentSpace->MediaFilePropertyBag.Panoramas : nullptr;
}

void PanoramaManager::LoadFirstPanorama() {
    // Switched off first, so a space without panoramas leaves no detector running from the one
    // before.
    if (panoramaDetector)
        panoramaDetector->SetEnabled(false);
    const std::vector<Panorama>* panoramas = Panoramas();
    if (!panoramas)
        return;
    if (!panoramas->empty() && panoramaDetector)
        panoramaDetector->SetEnabled(true);
    // Only the cell is set and logged here; the first panorama appears when OnCameraChanged finds
    // free-look mode.
    currentPanoramaPositionId = currentSpace->MediaFilePropertyBag.InitialPanorama;
    engine::Log::Info("Initial panorama Position Id: " + WalkText(currentPanoramaPositionId));
    if (const Panorama* first = FindByCell(currentPanoramaPositionId)) {
        engine::Log::Info("Load initial panorama " + first->Name +
                          " at  Position Id: " + WalkText(first->PositionId));
    } else {
        engine::Log::Warning("Could not find initial panorama.");
    }
}

// Free look starts the walk where the camera now stands, on the initial cell, showing its
// panorama at once; the orbit and AR views do not walk the grid, so the sphere goes away there.
void PanoramaManager::OnCameraChanged() {
    if (!InFreeLookMode()) {
        ResetPanorama();
        return;
    }
    const std::vector<Panorama>* panoramas = Panoramas();
    const std::optional<Vector3> camera = ActiveCameraPosition();
    if (!panoramas || panoramas->empty() || !camera)
        return;
    // The detector's reference and the manager's own point are set together; otherwise the
    // detector would measure the next step from an old place.
    if (panoramaDetector)
        panoramaDetector->SetPreviousPosition(*camera);
    panoramaGizmoPosition = *camera;
    currentPanoramaPositionId = currentSpace->MediaFilePropertyBag.InitialPanorama;
    // The name is passed as a copy, so the call does not depend on a string inside the record it
    // searches.
    if (const Panorama* first = FindByCell(currentPanoramaPositionId))
        LoadPanorama(std::string(first->Name), *camera);
}

// ---- Steps ----

void PanoramaManager::LoadPanorama(PanoramaAngleDirection direction) {
    const std::optional<PanoramaStep> step = StepOf(direction);
    if (!step) {
        engine::Log::Error("Not implemented: Moved towards: " + ToString(direction));
        return;
    }
    // The step starts from the last grid point, not from the camera. Without a detector the
    // manager's own copy of that point serves.
    const Vector3 from = panoramaDetector ? panoramaDetector->PreviousPosition() : panoramaGizmoPosition;
    const Vector3 gridPoint = from + step->worldOffset * moveDistance;
    // The cell advances even when no panorama lies there, so the walk can cross a gap. From cell
    // (5, 5), a step Right leads to (4, 5) while the world point moves by moveDistance along +x.
    currentPanoramaPositionId += step->cellOffset;
    if (panoramaDetector)
        panoramaDetector->SetPreviousPosition(gridPoint);
    panoramaGizmoPosition = gridPoint;
    engine::Log::Info("Moved to " + WalkText(currentPanoramaPositionId) + ". World position " +
                      WalkText(gridPoint));
    if (!Panoramas())
        return;
    if (const Panorama* next = FindByCell(currentPanoramaPositionId))
        LoadPanorama(std::string(next->Name), gridPoint);
    else
        engine::Log::Info("No panorama found at " + WalkText(currentPanoramaPositionId));
}

void PanoramaManager::LoadPanorama(const std::string& panoramaName, const Vector3& position) {
    if (!Panoramas())
        return;
    // Without on-demand loading the textures are already in the records, so no archive is opened
    // or held.
    if (!dynamicLoad) {
        if (const Panorama* panorama = FindByName(panoramaName))
            TransitionToPanorama(position, *panorama, panorama->PanoramaTexture());
        return;
    }
    const std::int32_t spaceId = currentSpace->SectionObjectID;
    // All three marks are needed: a hidden sphere shows nothing, and two spaces may use the same
    // panorama name.
    if (SceneObject* sphere = panoramaObject.Get();
        sphere && sphere->activeSelf() && sphere->name() == panoramaName && shownSpaceId_ == spaceId) {
        engine::Log::Info("Re-entering panorama " + panoramaName +
                          ". Skip loading / showing panorama already being shown.");
        return;
    }
    // A second entry joins a load still running (its archive may be held, its image decoding).
    if (RunningLoad* running = FindRunning(spaceId, panoramaName)) {
        engine::Log::Info("Panorama " + panoramaName + " is still loading; it shows at " +
                          WalkText(position) + " when loaded.");
        // The load reads this position when it ends, so the panorama appears where the viewer
        // entered last, not where the load began.
        running->position = position;
        return;
    }
    // Must come after the check for a running load: an archive is listed as held before its image
    // has loaded, and its Texture is null until then.
    if (const PanoramaAssetBundleInfo* held = FindHeld(spaceId, panoramaName)) {
        engine::Log::Info("Entering already loaded panorama " + panoramaName);
        const Panorama* panorama = FindByName(panoramaName);
        if (!panorama) {
            engine::Log::Error("Could not find already loaded panorama " + panoramaName +
                               " for SpaceAssetData" + std::to_string(spaceId));
            return;
        }
        // A newly loaded space record may carry no texture although the archive is still held from
        // an earlier visit; the held texture then fills in.
        TransitionToPanorama(position, *panorama,
                             panorama->PanoramaTexture() ? panorama->PanoramaTexture() : held->Texture);
        return;
    }
    const Panorama* panorama = FindByName(panoramaName);
    if (!panorama) {
        engine::Log::Error("Could not find panorama " + panoramaName);
        return;
    }
    // With a limit of 5, five held archives stay, while six make the next load drop one first.
    // Archives still being opened are not in the list and do not count.
    if (static_cast<int>(loadedAssetBundles.size()) > maxLoadedPanoramas)
        EvictFarthest();
    engine::Log::Info("Start loading panorama " + panorama->Name +
                      " at Position ID: " + WalkText(panorama->PositionId) + " async.");
    // Space and panorama go in by value because currentSpace can be replaced while the task waits.
    StartTask(LoadPanoramaAsync(position, *currentSpace, *panorama));
}

// The pointer leads into currentSpace and is good only until the space record is replaced.
Panorama* PanoramaManager::FindByName(const std::string& name) {
    if (!currentSpace)
        return nullptr;
    std::vector<Panorama>& panoramas = currentSpace->MediaFilePropertyBag.Panoramas;
    const auto found =
        std::find_if(panoramas.begin(), panoramas.end(), [&](const Panorama& p) { return p.Name == name; });
    return found != panoramas.end() ? &*found : nullptr;
}

Panorama* PanoramaManager::FindByCell(const Vector2& cell) {
    if (!currentSpace)
        return nullptr;
    std::vector<Panorama>& panoramas = currentSpace->MediaFilePropertyBag.Panoramas;
    const auto found = std::find_if(panoramas.begin(), panoramas.end(),
                                    [&](const Panorama& p) { return SameCell(p.PositionId, cell); });
    return found != panoramas.end() ? &*found : nullptr;
}

// The pointer leads into the vector and must not be kept across a wait or any change to the list.
PanoramaManager::PanoramaAssetBundleInfo* PanoramaManager::FindHeld(std::int32_t spaceId,
                                                                    const std::string& name) {
    const auto found =
        std::find_if(loadedAssetBundles.begin(), loadedAssetBundles.end(),
                     [&](const auto& held) { return held.SpaceId == spaceId && held.Name == name; });
    return found != loadedAssetBundles.end() ? &*found : nullptr;
}

PanoramaManager::RunningLoad* PanoramaManager::FindRunning(std::int32_t spaceId, const std::string& name) {
    const auto found = std::find_if(runningLoads_.begin(), runningLoads_.end(), [&](const RunningLoad& load) {
        return load.spaceId == spaceId && load.name == name;
    });
    return found != runningLoads_.end() ? &*found : nullptr;
}

Vector3 PanoramaManager::EndRunning(std::int32_t spaceId, const std::string& name) {
    const RunningLoad* running = FindRunning(spaceId, name);
    // Read before the erase, which destroys the entry. If the entry is already gone, the origin is
    // returned.
    const Vector3 position = running ? running->position : Vector3(0.0f);
    std::erase_if(runningLoads_,
                  [&](const RunningLoad& load) { return load.spaceId == spaceId && load.name == name; });
    return position;
}

// ---- Held archives ----

bool PanoramaManager::IsShown(const PanoramaAssetBundleInfo& held) const {
    const SceneObject* sphere = panoramaObject.Get();
    return sphere && sphere->activeSelf() && shownSpaceId_ == held.SpaceId && sphere->name() == held.Name;
}

std::optional<Vector3> PanoramaManager::ViewerPosition() const {
    if (std::optional<Vector3> active = ActiveCameraPosition())
        return active;
    if (const engine::Camera* camera = mainCamera.Get())
        return camera->transform().position();
    return std::nullopt;
}

void PanoramaManager::EvictFarthest() {
    // With no camera at all, distances are measured from the world origin.
    const Vector3 viewer = ViewerPosition().value_or(Vector3(0.0f));
    // Indices are sorted instead of the archives, so the list keeps its load order; at equal
    // distance the one loaded earlier goes first. Distances 2, 9 and 5 give the order 1, 2, 0.
    std::vector<std::size_t> order(loadedAssetBundles.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return glm::distance(loadedAssetBundles[a].WorldPosition, viewer) >
               glm::distance(loadedAssetBundles[b].WorldPosition, viewer);
    });
    // Takes the farthest archive that is neither on the sphere nor still loading its image. If the
    // farthest is on show, the next one goes; if none qualifies, nothing is dropped and the list
    // stays over the limit.
    const auto farthest = std::find_if(order.begin(), order.end(), [&](std::size_t i) {
        const PanoramaAssetBundleInfo& held = loadedAssetBundles[i];
        return !IsShown(held) && !FindRunning(held.SpaceId, held.Name);
    });
    if (farthest == order.end())
        return;
    // Moved out before the erase because its name, path and archive are still needed below.
    PanoramaAssetBundleInfo evicted = std::move(loadedAssetBundles[*farthest]);
    loadedAssetBundles.erase(loadedAssetBundles.begin() + static_cast<std::ptrdiff_t>(*farthest));
    if (evicted.AssetBundle)
        evicted.AssetBundle->Unload(true);
    // The record of the present space must let go of the texture too, since it came from the
    // archive just unloaded. Records of other spaces are not kept here.
    if (currentSpace && currentSpace->SectionObjectID == evicted.SpaceId) {
        if (Panorama* panorama = FindByName(evicted.Name))
            panorama->SetPanoramaTexture(nullptr);
    }
    engine::ContentArchive::ReleaseUnusedAssets();
    engine::Log::Info("Unloaded furthest panorama asset bundle " + evicted.Name + " " + evicted.BundlePath);
}

void PanoramaManager::UnloadAssetBundles() {
    // The sphere drops its texture and any running fade before the archives behind them are
    // unloaded.
    ResetPanorama();
    for (PanoramaAssetBundleInfo& held : loadedAssetBundles) {
        if (held.AssetBundle)
            held.AssetBundle->Unload(true);
    }
    loadedAssetBundles.clear();
}

// Named tasks, not temporaries, are awaited: GCC 12 mishandles temporaries in co_await operands.
engine::Task PanoramaManager::LoadPanoramaAsync(Vector3 position, SpaceAssetData space, Panorama panorama) {
    // Done before the load is registered, so this early exit leaves no entry in runningLoads_.
    const std::string path = panorama.CachedAssetBundlePath(space.SectionObjectID, space.UpdatedOn);
    if (path.empty()) {
        engine::Log::Error("No archive path for panorama " + panorama.Name + ": the space's time stamp \"" +
                           space.UpdatedOn + "\" is not a date and time.");
        co_return;
    }
    // Registered before the first wait, so that a second entry during it joins this load. Each
    // exit from here on has to go through EndRunning.
    runningLoads_.push_back({space.SectionObjectID, panorama.Name, position});
    const std::shared_ptr<engine::ArchiveLoad> opening = engine::ContentArchive::LoadFromFileAsync(path);
    co_await engine::WaitUntilDone(*opening);
    const std::shared_ptr<engine::ContentArchive> archive = opening->Archive();
    if (!archive) {
        EndRunning(space.SectionObjectID, panorama.Name);
        engine::Log::Error("Unable to load panorama asset bundle " + panorama.Name + " from " + path);
        co_return;
    }
    // Listed as soon as it is open, so it counts towards the limit while the image loads; the
    // entry in runningLoads_ protects it from EvictFarthest during that time.
    loadedAssetBundles.push_back({panorama.Name, path, position, archive, space.SectionObjectID, nullptr});
    engine::Log::Info("Loaded panorama asset bundle " + panorama.Name + " from " + path);
    const std::shared_ptr<engine::ArchiveAssetLoad> textures = archive->LoadAllTexturesAsync();
    co_await engine::WaitUntilDone(*textures);
    // Takes over the latest position, which a repeated entry may have changed during the waits,
    // and ends the load before the texture is checked so that failure clears it too.
    position = EndRunning(space.SectionObjectID, panorama.Name);
    if (textures->Textures().empty() || !textures->Textures().front()) {
        engine::Log::Error("Loaded panorama is not Texture2D");
        co_return;
    }
    const engine::TexturePtr texture = textures->Textures().front();
    // Looked up again because the list may have grown, shrunk or been emptied during the wait. The
    // texture is kept even if the space has changed, ready for a return to it.
    if (PanoramaAssetBundleInfo* held = FindHeld(space.SectionObjectID, panorama.Name))
        held->Texture = texture;
    // A load that outlived its space shows nothing: another space is on the stage now.
    if (!currentSpace || currentSpace->SectionObjectID != space.SectionObjectID)
        co_return;
    // The record is the one in currentSpace; the panorama parameter is only this task's copy.
    if (Panorama* record = FindByName(panorama.Name))
        record->SetPanoramaTexture(texture);
    TransitionToPanorama(position, panorama, texture);
}

// ---- The sphere ----

engine::MaterialPtr PanoramaManager::SphereMaterial() const {
    const SceneObject* sphere = panoramaObject.Get();
    // The search passes true and the sphere may be inactive at this point, as when ResetPanorama
    // runs on a hidden one.
    const auto* renderer = sphere ? sphere->GetComponentInChildren<engine::MeshRenderer>(true) : nullptr;
    return renderer ? renderer->material() : nullptr;
}

void PanoramaManager::TransitionToPanorama(const Vector3& position, const Panorama& panorama,
                                           engine::TexturePtr texture) {
    engine::Log::Info("Transitioning to Panorama " + panorama.Name + ". Position Id: " +
                      WalkText(panorama.PositionId) + ". World Position: " + WalkText(position));
    SceneObject* sphere = panoramaObject.Get();
    const engine::MaterialPtr material = SphereMaterial();
    // With nothing on show there is no picture to fade out, so the new one starts at once.
    if (!sphere || !sphere->activeSelf() || !material) {
        ShowPanorama(position, panorama, std::move(texture));
        return;
    }
    engine::Ref<PanoramaManager> self(this);
    // The old picture fades to black first and the swap happens on completion. The callback owns
    // copies of position, panorama and texture, since the caller's references may be gone by then,
    // and checks that the manager still exists.
    engine::Tween::Color(material, kBlack, kFadeSeconds)
        .OnComplete([self, material, position, panorama, texture = std::move(texture)]() {
            if (!self)
                return;
            material->SetTexture("_MainTex", nullptr);
            self->ShowPanorama(position, panorama, texture);
        });
}

void PanoramaManager::ShowPanorama(const Vector3& position, const Panorama& panorama,
                                   engine::TexturePtr texture) {
    // Resetting first stops any running fade and clears the old marks; everything set below would
    // be lost if it came later.
    ResetPanorama();
    SceneObject* sphere = panoramaObject.Get();
    if (!sphere)
        return;
    sphere->SetActive(true);
    SceneObject* holder = sphere->parent();
    const VelmoraManager* state = VelmoraManager::Instance();
    SceneObject* model =
        state && state->playspaceManager ? state->playspaceManager->CurrentRealSizeModel() : nullptr;
    // Under the real-size model the panorama moves along with it. Without a model the holder stays
    // under this manager, where the reset put it.
    if (holder && model)
        holder->SetParent(model, true);
    sphere->SetName(panorama.Name);
    if (holder) {
        // Set after the change of parent, so the world position holds whichever parent the holder
        // now has.
        holder->transform().SetPosition(position);
        holder->transform().SetLocalRotation(engine::IdentityRotation());
    }
    // ResetPanorama cleared this id, so it is written again here; IsShown and the re-entry check
    // compare it.
    shownSpaceId_ = currentSpace ? std::optional<std::int32_t>(currentSpace->SectionObjectID) : std::nullopt;
    const engine::MaterialPtr material = SphereMaterial();
    if (!material)
        return;
    // The new picture starts black, carrying on from the fade-out, and brightens to white.
    material->SetColor("_Color", kBlack);
    material->SetTexture("_MainTex", std::move(texture));
    // The completion callback runs later, when the panorama reference may no longer be valid, so
    // it gets its own copy of the name.
    const std::string name = panorama.Name;
    engine::Tween::Color(material, kWhite, kFadeSeconds).OnComplete([name] {
        engine::Log::Info("Showing Panorama " + name);
    });
}

// Safe to repeat, and also the handler of BeforeLoadSpace, so the sphere is back under this
// manager before another space loads.
void PanoramaManager::ResetPanorama() {
    SceneObject* sphere = panoramaObject.Get();
    if (!sphere)
        return;
    sphere->SetName(panoramaObjectOriginalName);
    // The holder leaves the space's model, so it does not depend on how long that model lives.
    if (SceneObject* holder = sphere->parent()) {
        holder->SetParent(&gameObject(), true);
        holder->transform().SetLocalPosition(Vector3(0.0f));
        holder->transform().SetLocalRotation(engine::IdentityRotation());
    }
    if (const engine::MaterialPtr material = SphereMaterial()) {
        // A fade still running would otherwise show its panorama after the reset.
        engine::Tween::StopTarget(material.get());
        // Cleared so that the hidden sphere's material does not keep the last texture in use.
        material->SetTexture("_MainTex", nullptr);
    }
    sphere->SetActive(false);
    shownSpaceId_.reset();
}

}  // namespace velmora
