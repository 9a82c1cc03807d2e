/*
 * Loads a space's archive, builds its dollhouse and realscale models into the scene and swaps them
 * for the current space. LoadSpace creates a PendingLoad and asks for the download; OnArchiveReady
 * then starts the BuildSpace coroutine, which ends in Finish or Fail. The old space stays until
 * both new models are at hand. The list pending_ holds the loads in flight, and the stopped flag
 * tells late callbacks to do nothing, since event subscribers can tear a load down while it is
 * being announced. Floors, levels and anchors are found by node name, so the names in the model
 * decide what is set up.
 */
#include "content_loading/space/SpaceManager.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "content_loading/download/DownloadManager.h"
#include "content_loading/space/PanoramaArchiveDownloads.h"
#include "content_loading/project/LoadManager.h"
#include "core/audio/AudioManager.h"
#include "core/config/APIManager.h"
#include "core/events/EventManager.h"
#include "core/extensions/CustomExtensions.h"
#include "core/platform/VelmoraDebug.h"
#include "core/state/VelmoraManager.h"
#include "engine/archive/ArchiveAssetLoad.h"
#include "engine/archive/ArchiveRequest.h"
#include "engine/archive/ArchiveTemplate.h"
#include "engine/archive/ContentArchive.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Hash128.h"
#include "stage/meeples/DollhouseClickTeleport.h"
#include "stage/interactables/InteractiveFloor.h"
#include "stage/playspace/PlayspaceManager.h"
#include "stage/interactables/TargetManager.h"
#include "ui/UIManager.h"

namespace velmora {

// One load in flight. The pending list, the download callbacks and the coroutine frame share it,
// so it lives until the last of them lets go; the flag tells the remaining holders that the load
// was given up.
struct SpaceManager::PendingLoad {
    // The load's own copy of the caller's record; Finish makes this same object the current space.
    std::shared_ptr<SpaceAssetData> space;
    ArchiveRequestPtr request;
    std::shared_ptr<engine::ContentArchive> archive;
    // Kept so that StopLoading can end the coroutine while it waits.
    engine::Task build;
    PanoramaArchiveDownloads panoramas;  // fetched beside the space archive
    bool stopped = false;
};

namespace {

using engine::SceneObject;
using NodeTest = CustomExtensions::NodeTest;

PlayspaceManager* Playspace() {
    VelmoraManager* state = VelmoraManager::Instance();
    return state ? state->playspaceManager.Get() : nullptr;
}

ProjectScreen* CurrentProjectScreen() {
    UIManager* ui = UIManager::Instance();
    PlatformUI* set = ui ? ui->CurrentPlatformUI() : nullptr;
    return set ? set->projectScreen.Get() : nullptr;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can have for non-ASCII bytes.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

bool Contains(const SceneObject& node, std::string_view part) {
    return node.name().find(part) != std::string::npos;
}

// The returned test holds a view and not a copy, so the text must outlive it; the callers here
// pass literals and class constants.
NodeTest NameContains(std::string_view part) {
    return [part](const SceneObject& node) { return Contains(node, part); };
}

void SetLayer(SceneObject& node, std::string_view layerName) {
    const int layer = engine::Layers::NameToLayer(layerName);
    // An unknown layer name is logged and leaves the node on the layer it had.
    if (layer < 0) {
        engine::Log::Error("The layer \"" + std::string(layerName) + "\" is not defined");
        return;
    }
    node.SetLayer(layer);
}

// The meeple anchor: the node named by the space's initial position, else the
// node named "DefaultMeeplePosition" in any letter case.
SceneObject* FindAnchor(const SceneObject& root, const SpaceAssetData& space) {
    const std::string& initial = space.MediaFilePropertyBag.InitialPosition;
    if (!initial.empty()) {
        if (SceneObject* node = CustomExtensions::FindDeepChild(root, initial))
            return node;
    }
    // When this search finds nothing either, the result is null; both organising methods accept a
    // null anchor.
    const std::string wanted = Lower(SpaceManager::DEFAULT_MEEPLE_POSITION);
    return CustomExtensions::FindDeepChild(
        root, [&wanted](const SceneObject& node) { return Lower(node.name()) == wanted; });
}

// The nodes of the "AllLevels" subtree (itself included) whose names contain
// "Floor".
std::vector<SceneObject*> FindLevels(SceneObject& allLevels) {
    return CustomExtensions::FindChildren(allLevels, NameContains(SpaceManager::FLOOR));
}

// The level number after the first "#" of a level node's name, up to a second
// "#".
std::optional<int> LevelIndex(const std::string& name) {
    // "Floor#2" and "Floor#2#Kitchen" both give 2, while "Floor", "Floor#" and "Floor#2a" give
    // nothing.
    const std::size_t hash = name.find('#');
    if (hash == std::string::npos)
        return std::nullopt;
    // For "Floor#2#Kitchen" the marks are at 5 and 7, so one character is taken from position 6.
    // Without a second mark the text runs to the end of the name.
    const std::size_t end = name.find('#', hash + 1);
    const std::string_view digits = std::string_view(name).substr(
        hash + 1, end == std::string::npos ? std::string::npos : end - hash - 1);
    int index = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // Both tests are needed: from_chars reads "2a" as 2 without an error and merely stops at the
    // "a", so the end pointer must have reached the end too. Empty and overflowing numbers are
    // caught by the error code.
    if (result.ec != std::errc() || result.ptr != digits.data() + digits.size())
        return std::nullopt;
    return index;
}

// The box around the renderers of a node and its children, in the node's own
// space: a world-aligned box would swap the extents of a rotated node. Without
// renderers, a box of no size at the world origin.
engine::Bounds BoundsInOwnSpace(const SceneObject& node) {
    const engine::Matrix4 toNode = node.transform().worldToLocalMatrix();
    std::optional<engine::Bounds> bounds;
    for (const engine::Renderer* renderer : node.GetComponentsInChildren<engine::Renderer>(true)) {
        // Read from right to left: the renderer's space to the world, then the world to the node's
        // space.
        const engine::Matrix4 toOwn = toNode * renderer->transform().localToWorldMatrix();
        const engine::Bounds& local = renderer->localBounds();
        // Bits 0, 1 and 2 of the corner number choose the sign of x, y and z. Corner 5, binary
        // 101, is +x, -y, +z.
        for (int corner = 0; corner < 8; ++corner) {
            const engine::Vector3 offset((corner & 1) ? local.extents.x : -local.extents.x,
                                         (corner & 2) ? local.extents.y : -local.extents.y,
                                         (corner & 4) ? local.extents.z : -local.extents.z);
            // The fourth component is 1 so that the matrix applies its translation as well as its
            // rotation and scale.
            const engine::Vector3 point(toOwn * engine::Vector4(local.center + offset, 1.0f));
            const engine::Bounds dot{point, engine::Vector3(0.0f)};
            // The first point starts the box. Growing a default box instead would always pull the
            // origin into the bounds.
            if (bounds)
                bounds->Encapsulate(dot);
            else
                bounds = dot;
        }
    }
    return bounds.value_or(engine::Bounds{node.transform().InverseTransformPoint(engine::Vector3(0.0f))});
}

// A collider for a floor node that has none: the node's mesh, else a box around
// the node and its children.
void EnsureFloorCollider(SceneObject& floor, bool boxFromChildren) {
    if (floor.GetComponent<engine::Collider>())
        return;
    const auto* renderer = floor.GetComponent<engine::MeshRenderer>();
    if (renderer && renderer->mesh()) {
        floor.AddComponent<engine::MeshCollider>();
        return;
    }
    auto& box = floor.AddComponent<engine::BoxCollider>();
    // The realscale floor keeps the box as AddComponent made it; the dollhouse floor asks for one
    // fitted to its children.
    if (!boxFromChildren)
        return;
    const engine::Bounds bounds = BoundsInOwnSpace(floor);
    box.center = bounds.center;
    box.size = bounds.size();
}

// A level's floor is the level node's own mesh; its "Active" part, which takes the taps, gets a
// box around that mesh in its own space unless the model gave it a collider.
void EnsureLevelCollider(const SceneObject& level, SceneObject& active) {
    const auto* slab = level.GetComponent<engine::MeshRenderer>();
    // A level without a mesh of its own offers nothing to measure, so its active part then stays
    // without a collider.
    if (active.GetComponent<engine::Collider>() || !slab || !slab->mesh())
        return;
    // The collider sits on the active node, so its box must be given in that node's coordinates.
    // If the active node is moved up by 1 within an unrotated, unscaled level, a mesh corner at
    // height 0 becomes -1 here.
    const engine::Matrix4 toActive =
        active.transform().worldToLocalMatrix() * level.transform().localToWorldMatrix();
    const engine::Bounds& local = slab->localBounds();
    std::optional<engine::Bounds> bounds;
    for (int corner = 0; corner < 8; ++corner) {
        const engine::Vector3 offset((corner & 1) ? local.extents.x : -local.extents.x,
                                     (corner & 2) ? local.extents.y : -local.extents.y,
                                     (corner & 4) ? local.extents.z : -local.extents.z);
        const engine::Bounds dot{engine::Vector3(toActive * engine::Vector4(local.center + offset, 1.0f)),
                                 engine::Vector3(0.0f)};
        if (bounds)
            bounds->Encapsulate(dot);
        else
            bounds = dot;
    }
    // The loop has run for eight corners, so the optional holds a value here.
    auto& box = active.AddComponent<engine::BoxCollider>();
    box.center = bounds->center;
    box.size = bounds->size();
}

void Unmute() {
    VelmoraManager* state = VelmoraManager::Instance();
    if (state && state->audioManager)
        state->audioManager->Unmute();
}

void AddSpaceItem(SceneObject& root) {
    if (TargetManager* targets = TargetManager::Instance())
        targets->allSpaceItems.emplace_back(&root);
}

}  // namespace

SceneObject* SpaceManager::CurrentRealscale() const {
    return currentSpace ? currentSpace->RealscaleHouseModelGO() : nullptr;
}

SceneObject* SpaceManager::CurrentDollHouse() const {
    return currentSpace ? currentSpace->DollHouseModelGO() : nullptr;
}

LoadManager* SpaceManager::Loader() const {
    VelmoraManager* state = VelmoraManager::Instance();
    return state ? state->loadManager.Get() : nullptr;
}

// --- Loading
// ---------------------------------------------------------------------------------

void SpaceManager::LoadSpace(const SpaceAssetData& space) {
    // A space that is already current is not loaded again; only the section screen is told to show
    // it, and none of the load events below are raised.
    if (currentSpace && currentSpace->SectionObjectID == space.SectionObjectID) {
        UIManager* ui = UIManager::Instance();
        PlatformUI* set = ui ? ui->CurrentPlatformUI() : nullptr;
        if (set && set->projectSectionScreen)
            set->projectSectionScreen->LoadCurrentSpace();
        return;
    }
    EventManager* hub = EventManager::Instance();
    if (hub)
        hub->BeforeLoadSpaceInvoke();

    auto load = std::make_shared<PendingLoad>();
    load->space = std::make_shared<SpaceAssetData>(space);
    // UnloadSpace destroys whatever a record points to. The copy therefore starts without archive
    // and models, or unloading it could take down objects that belong to the record it was copied
    // from.
    load->space->Archive = nullptr;
    load->space->_dollHouseModel = nullptr;
    load->space->_realscaleHouseModel = nullptr;

    // Spaces of one group share the archive of the group's entry, versioned by
    // that entry.
    std::int32_t groupId = space.SectionObjectID;
    std::string version = space.ObjectUpdatedOn;
    // Space 12 in group 7 of project 3 is cached as "3/Space7" with the ObjectUpdatedOn of entry
    // 7, so the spaces of the group arrive at the same key. If entry 7 is not in the array, the
    // space's own version is used. A group ID below 1 means that the space stands alone.
    if (space.SectionGroupID >= 1) {
        groupId = space.SectionGroupID;
        if (const LoadManager* loader = Loader()) {
            const auto& entries = loader->spaceAssetDataArray;
            const auto entry = std::find_if(entries.begin(), entries.end(), [&](const SpaceAssetData& e) {
                return e.SectionObjectID == space.SectionGroupID;
            });
            if (entry != entries.end())
                version = entry->ObjectUpdatedOn;
        }
    }
    const APIManager* api = APIManager::Instance();
    DownloadManager* downloads = DownloadManager::Instance();
    if (!api || !downloads) {
        engine::Log::Error("SpaceManager: no download manager to fetch space " +
                           std::to_string(space.SectionObjectID));
        // The load is not in the pending list yet, so the erase in Fail removes nothing; the
        // failure is still announced.
        Fail(load, "no download manager");
        return;
    }
    // The two parts are joined as they are, so a slash between them must come from one of them.
    const std::string address = api->GetAppConfig().storageEndpoint + space.MediaFilePath;
    const std::string name = std::to_string(space.ProjectID) + "/Space" + std::to_string(groupId);
    // Listed before the download is requested, so that a callback running inside that request
    // already finds the load there and Finish or Fail can remove it.
    pending_.push_back(load);
    // Without a state manager there is no cache path and no panorama is fetched; the wait in
    // BuildSpace then ends at once.
    if (VelmoraManager* state = VelmoraManager::Instance())
        load->panoramas.Start(*load->space, api->GetAppConfig().storageEndpoint, state->ProjectCachePath());

    // The callbacks test this reference before they use the manager, because they may run after it
    // is gone.
    engine::Ref<SpaceManager> self(this);
    auto onStart = [self, load](const ArchiveRequestPtr& request, std::int64_t) {
        if (!self || load->stopped)
            return;
        self->currentSpaceDownloadRequest = request;
        if (EventManager* events = EventManager::Instance())
            events->OnSpaceDownloadStartInvoke(*load->space, request);
    };
    auto onError = [self, load](DownloadErrors kind, const std::string& text) {
        if (self && !load->stopped)
            self->OnArchiveError(load, kind, text);
    };
    // The archive is asked for only when the load is still wanted; a stopped load never calls the
    // getter.
    auto onComplete = [self, load](const ArchiveRequestPtr&,
                                   const DownloadManager::ArchiveGetter& getArchive) {
        if (self && !load->stopped)
            self->OnArchiveReady(load, getArchive());
    };
    // The version text goes into the key as a hash, so a changed time stamp leads to a different
    // cache entry under the same name.
    const DownloadManager::ArchiveFetch fetch = downloads->DownloadOrGetFromCacheArchive(
        address, ArchiveKey{name, engine::Hash128::Compute(version)}, onComplete, onError, onStart);
    // Kept so that a teardown can abort the transfer before its start callback.
    if (!load->stopped && !fetch.request->IsDisposed() && !fetch.request->IsDone())
        load->request = fetch.request;
}

void SpaceManager::OnArchiveError(const std::shared_ptr<PendingLoad>& load, DownloadErrors kind,
                                  const std::string& text) {
    // Unavailable content gets an event of its own in addition to the general failure; Fail runs
    // for each kind of error.
    if (kind == DownloadErrors::ContentUnavailable) {
        if (EventManager* hub = EventManager::Instance())
            hub->OnContentUnavailableInvoke(text);
    }
    // Only the first line becomes the reason: "Not found\ndetails" gives "Not found". Without a
    // line break, find returns npos and the whole text is kept.
    Fail(load, text.substr(0, text.find('\n')));
}

void SpaceManager::OnArchiveReady(const std::shared_ptr<PendingLoad>& load,
                                  std::shared_ptr<engine::ContentArchive> archive) {
    // A later load may have put its own request here, so the member is cleared only if it is this
    // load's. The comparison has to come before load->request is reset.
    if (currentSpaceDownloadRequest == load->request)
        currentSpaceDownloadRequest = nullptr;
    load->request = nullptr;
    if (EventManager* hub = EventManager::Instance())
        hub->OnSpaceDownloadCompleteInvoke(*load->space);
    // Checked again because a subscriber to the event just raised may have called StopLoading.
    if (load->stopped)
        return;
    if (!archive) {
        engine::Log::Error("Unable to load asset bundle for <b>Space " +
                           std::to_string(load->space->SectionObjectID) + "</b>.");
        Fail(load, "the archive did not open");
        return;
    }
    load->archive = std::move(archive);
    load->build = StartTask(BuildSpace(load));
}

// The pointer is taken by value so that the coroutine frame owns the load. Finish and Fail drop it
// from the pending list while this body still uses the space record inside it.
engine::Task SpaceManager::BuildSpace(std::shared_ptr<PendingLoad> load) {
    SpaceAssetData& space = *load->space;
    const std::shared_ptr<engine::ArchiveAssetLoad> dollhouseLoad =
        load->archive->LoadAssetAsync("Dollhouse");
    co_await engine::WaitUntilDone(*dollhouseLoad);
    const std::shared_ptr<engine::ArchiveAssetLoad> realscaleLoad =
        load->archive->LoadAssetAsync("Realscale");
    co_await engine::WaitUntilDone(*realscaleLoad);
    // The space is announced with its panoramas cached, so its walk starts at once. The frame
    // holds the load while it waits; the condition borrows it (an owning copy inside the awaited
    // temporary was released once too often by GCC 12's coroutine code).
    const PendingLoad* pending = load.get();
    co_await engine::WaitUntil([pending] { return pending->panoramas.Done(); });
    const std::shared_ptr<engine::ArchiveTemplate> dollhouse = dollhouseLoad->Asset();
    const std::shared_ptr<engine::ArchiveTemplate> realscale = realscaleLoad->Asset();

    if (!dollhouse || !realscale) {
        VelmoraDebug::Log("Failed to load asset bundle for <b>Space " +
                          std::to_string(space.SectionObjectID) +
                          "</b>. Either <i>'Dollhouse'</i> or <i>'Realscale'</i> "
                          "model is missing.");
        engine::Log::Error("Space " + std::to_string(space.SectionObjectID) +
                           ": the archive lacks the 'Dollhouse' or 'Realscale' "
                           "model; the current space stays");
        // The archive of a space that cannot be built is not kept (unless the
        // current space shares it).
        if (!currentSpace || currentSpace->Archive != load->archive)
            load->archive->Unload(true);
        Fail(load, "the archive lacks the 'Dollhouse' or 'Realscale' model");
    } else {
        // Only now that the new space can be built does the current one go.
        if (currentSpace)
            UnloadSpace(*currentSpace);
        // The load is still in the pending list while the old space is unloaded. UnloadSpace
        // therefore sees an archive that both spaces of a group use as shared and keeps it open;
        // removing the load earlier would unload the models about to be copied.
        space.Archive = load->archive;
        engine::Scene& scene = gameObject().scene();
        const std::pair<const std::shared_ptr<engine::ArchiveTemplate>*, SpawnableType> models[] = {
            {&dollhouse, SpawnableType::DollhouseSpace}, {&realscale, SpawnableType::RealscaleSpace}};
        for (const auto& [model, type] : models) {
            engine::ArchiveTemplate& prefab = **model;
            // The template's own offset and rotation are cleared before the copy is made, so the
            // model sits at the origin of its "Space" root and moving the root is enough to place
            // it.
            prefab.SetLocalPosition(engine::Vector3(0.0f));
            prefab.SetLocalRotation(engine::IdentityRotation());
            SceneObject& root = scene.CreateObject("Space" + std::to_string(space.SectionObjectID));
            SceneObject& copy = prefab.Instantiate(scene, &root);
            copy.SetName(prefab.name());
            OrganizeModel(root, space, type);
        }
        if (!Finish(load))
            co_return;  // torn down while the space was being announced
    }
    // Both branches come here. After a failure the completion event is raised as well, unless the
    // load was stopped in the meantime.
    if (load->stopped)
        co_return;
    engine::Log::Info("<color=green> Space load complete.... disable submenu </color>");
    if (EventManager* hub = EventManager::Instance())
        hub->OnSpaceAssetbundleLoadCompleteInvoke(space);
}

bool SpaceManager::Finish(const std::shared_ptr<PendingLoad>& load) {
    // The load leaves the list before anything is announced. If a subscriber unloaded the space
    // while it was still listed, UnloadSpace would take its archive for a shared one and leave it
    // open.
    std::erase(pending_, load);
    currentSpace = load->space;
    engine::Log::Info("Finished loading asset bundle: Space" + std::to_string(currentSpace->SectionObjectID) +
                      ": " + currentSpace->MediaFilePath);
    // This second pointer keeps the record alive while subscribers run, even if they reset the
    // member, and gives the checks below something to compare with.
    const std::shared_ptr<SpaceAssetData> space = currentSpace;
    EventManager* hub = EventManager::Instance();
    if (!hub)
        return true;
    hub->OnSpaceLoadCompleteInvoke(*space);
    // A subscriber may have torn the space down (home, a new project) while it
    // was being announced; nothing more is said of it then.
    if (currentSpace != space)
        return false;
    if (space->MediaFilePropertyBag.IsDollHouseDisabled)
        hub->OnFreeLookModeInvoke();
    else
        hub->OnOrbitModeInvoke();
    // The mode event can lead to a teardown too, so the answer is worked out again after it. False
    // tells BuildSpace to end without the completion event.
    return currentSpace == space;
}

void SpaceManager::Fail(const std::shared_ptr<PendingLoad>& load, const std::string& reason) {
    // This may drop the list's pointer to the load, so the caller must hold one of its own, as the
    // callback captures and the coroutine frame do.
    std::erase(pending_, load);
    engine::Log::Error("Space " + std::to_string(load->space->SectionObjectID) + " did not load: " + reason);
    // The download muted the scene; a failed one must not leave it silent.
    Unmute();
    // Comes last, when the load is off the list and the sound is back, so subscribers see a
    // settled state.
    OnSpaceLoadFailed.Invoke(*load->space, reason);
}

// --- Organising the models
// ------------------------------------------------------------------

void SpaceManager::OrganizeModel(SceneObject& root, SpaceAssetData& space, SpawnableType type) {
    SceneObject* anchor = FindAnchor(root, space);
    if (type == SpawnableType::RealscaleSpace)
        OrganizeRealscale(root, space, anchor);
    else
        OrganizeDollhouse(root, space, anchor);
}

void SpaceManager::OrganizeRealscale(SceneObject& root, SpaceAssetData& space, SceneObject* anchor) {
    SceneObject* floor = CustomExtensions::FindDeepChild(root, FLOOR);
    if (LoadManager* loader = Loader(); loader && loader->RealscaleContainer())
        root.SetParent(loader->RealscaleContainer(), true);
    // Set in world space, so the model stands at the world origin wherever its container is. The
    // dollhouse is placed relative to its container instead.
    root.transform().SetPosition(engine::Vector3(0.0f));
    space._realscaleHouseModel = &root;
    space._realscaleHouseMeeple = anchor;

    // Layer, tag and component go together: each walkable floor of the realscale model gets all
    // three, whether it is a single floor or the active part of a level.
    auto markFloor = [](SceneObject& node) {
        SetLayer(node, FLOOR_LAYER);
        node.SetTag(FLOOR);
        CustomExtensions::EnsureComponent<InteractiveFloor>(node);
    };
    // In a model with levels, the active parts serve as floors and the plain "Floor" node found
    // above is not used.
    if (SceneObject* allLevels = CustomExtensions::FindDeepChild(root, ALL_LEVELS)) {
        for (SceneObject* level : FindLevels(*allLevels)) {
            if (SceneObject* active = CustomExtensions::FindDeepChild(*level, NameContains("Active"))) {
                EnsureLevelCollider(*level, *active);
                markFloor(*active);
            }
        }
    } else if (floor) {
        EnsureFloorCollider(*floor, false);
        markFloor(*floor);
    } else {
        VelmoraDebug::LogError(root.name() + ": Unable to find \"Floor\" in hierarchy.");
        engine::Log::Error("Space " + std::to_string(space.SectionObjectID) + ": " + root.name() +
                           ": Unable to find \"Floor\" in hierarchy.");
    }
    for (SceneObject* hidden : CustomExtensions::FindChildren(
             root, [](const SceneObject& node) { return node.name().starts_with("Scenerio"); }))
        hidden->SetActive(false);
    AddSpaceItem(root);
}

void SpaceManager::OrganizeDollhouse(SceneObject& root, SpaceAssetData& space, SceneObject* anchor) {
    if (LoadManager* loader = Loader(); loader && loader->DollHouseContainer())
        root.SetParent(loader->DollHouseContainer(), true);
    space._dollHouseModel = &root;
    space._dollHouseMeeple = anchor;
    if (!anchor)
        engine::Log::Error("Space " + std::to_string(space.SectionObjectID) +
                           ": the dollhouse has no meeple anchor");
    // The playspace is given the anchor's name and not the node; an empty name means that there is
    // no anchor.
    if (PlayspaceManager* playspace = Playspace())
        playspace->defaultMeeplePos = anchor ? anchor->name() : std::string();
    root.transform().SetLocalPosition(engine::Vector3(0.0f));
    root.transform().SetLocalRotation(engine::IdentityRotation());
    // The whole model goes to the dollhouse layer first. The floor set-up below then moves single
    // nodes to the placement layer, and running this afterwards would undo that.
    if (LoadManager* loader = Loader()) {
        for (SceneObject* child : CustomExtensions::GetAllImmediateChildren(root))
            CustomExtensions::SetLayerRecursively(child, loader->DollHouseLayerId());
    }
    // The floor list and the buttons of the previous space go before SetUpDollhouseLevels adds new
    // ones, or the two sets would mix.
    dollhouseFloorsList = {};
    ProjectScreen* hud = CurrentProjectScreen();
    if (hud)
        hud->DestroyFloorButtons();
    if (SceneObject* allLevels = CustomExtensions::FindDeepChild(root, ALL_LEVELS)) {
        SetUpDollhouseLevels(*allLevels, space);
        if (hud)
            hud->ToggleFloorPanel(true);
    } else {
        if (hud)
            hud->ToggleFloorPanel(false);
        if (SceneObject* floor = CustomExtensions::FindDeepChild(root, FLOOR)) {
            SetUpDollhouseFloor(*floor);
        } else {
            engine::Log::Error(root.name() + ": Unable to find \"Floor\" in hierarchy.");
        }
    }
    AddSpaceItem(root);
    SizeDollhouse(root, space);
}

void SpaceManager::SetUpDollhouseLevels(SceneObject& allLevels, const SpaceAssetData& space) {
    const std::string where = "Space " + std::to_string(space.SectionObjectID) + ", level ";
    ProjectScreen* hud = CurrentProjectScreen();
    for (SceneObject* level : FindLevels(allLevels)) {
        const std::optional<int> index = LevelIndex(level->name());
        // The match is case-sensitive, so "InactiveAbove", with its small "a", is not taken for
        // the "Active" part.
        SceneObject* active = CustomExtensions::FindDeepChild(*level, NameContains("Active"));
        SceneObject* above = CustomExtensions::FindDeepChild(*level, NameContains("InactiveAbove"));
        SceneObject* below = CustomExtensions::FindDeepChild(*level, NameContains("InactiveBelow"));
        // A level that cannot be used is skipped on its own; the remaining levels are still set
        // up.
        if (!index) {
            engine::Log::Error(where + level->name() + ": no level number after \"#\"; level skipped");
            continue;
        }
        if (!active || !above || !below) {
            engine::Log::Error(where + level->name() +
                               ": lacks an \"Active\", \"InactiveAbove\" or "
                               "\"InactiveBelow\" node; level skipped");
            continue;
        }
        EnsureLevelCollider(*level, *active);
        CustomExtensions::EnsureComponent<DollhouseClickTeleport>(*active);
        SetLayer(*active, MEEPLE_PLACEMENT_SURFACE);
        // The active and the above part take the placement layer, while the below part keeps the
        // layer it had.
        SetLayer(*above, MEEPLE_PLACEMENT_SURFACE);
        // One object is shared by the floor list, the playspace and the floor buttons, so a change
        // made through one is seen by the others.
        auto floor = std::make_shared<DollhouseFloor>(*index, level, active, above, below);
        dollhouseFloorsList.push_back(floor);
        // The starting floor is chosen by the number in the node's name and not by its place in
        // the list. If no level is numbered 1, the playspace's active floor is not changed here.
        if (*index == 1) {
            if (PlayspaceManager* playspace = Playspace())
                playspace->ActiveFloor = floor;
        }
        if (hud)
            hud->InstantiateFloorButtons(floor, *level);
    }
}

void SpaceManager::SetUpDollhouseFloor(SceneObject& floor) {
    EnsureFloorCollider(floor, true);
    SetLayer(floor, MEEPLE_PLACEMENT_SURFACE);
    CustomExtensions::EnsureComponent<DollhouseClickTeleport>(floor);
}

void SpaceManager::SizeDollhouse(SceneObject& root, const SpaceAssetData& space) {
    const SpaceMetaData& settings = space.MediaFilePropertyBag;
    // Zero means "not set" for both settings, and the first one set wins: with a scale of 0.02 and
    // a size of 1.5, the scale is applied and the size is ignored. With neither, the playspace
    // sizes the model.
    if (settings.OverrideDollhouseLocalScale != 0.0f) {
        root.transform().SetLocalScale(engine::Vector3(settings.OverrideDollhouseLocalScale));
    } else if (settings.DollhouseSize != 0.0f) {
        CustomExtensions::FitInside(root, settings.DollhouseSize, true, false, true);
    } else if (PlayspaceManager* playspace = Playspace()) {
        playspace->SetDollHouse(root);
    }
}

// --- Cancel and unload
// -----------------------------------------------------------------------

void SpaceManager::CancelDownloadSpace() {
    // The request is known here only between the start callback and the end of the download;
    // outside that time a cancel does nothing and raises no event.
    if (!currentSpaceDownloadRequest)
        return;
    // Unlike StopLoading, this does not mark the load as stopped, so its callbacks still act if
    // they run after the abort.
    if (!currentSpaceDownloadRequest->IsDisposed() && !currentSpaceDownloadRequest->IsDone())
        currentSpaceDownloadRequest->Abort();
    if (EventManager* hub = EventManager::Instance())
        hub->OnSpaceDownloadCancelInvoke();
}

void SpaceManager::UnloadCurrentSpace() {
    if (currentSpace)
        UnloadSpace(*currentSpace);
}

void SpaceManager::UnloadSpace(SpaceAssetData& space) {
    engine::Scene& scene = gameObject().scene();
    // The models are destroyed before the archive that their assets came from is unloaded.
    if (SceneObject* realscale = space.RealscaleHouseModelGO())
        scene.Destroy(realscale);
    if (SceneObject* dollhouse = space.DollHouseModelGO())
        scene.Destroy(dollhouse);
    // A pending space of the same group keeps the archive it shares with this
    // one.
    const bool shared = std::any_of(pending_.begin(), pending_.end(), [&](const auto& load) {
        return load->archive && load->archive == space.Archive;
    });
    if (space.Archive && space.Archive->IsLoaded() && !shared)
        space.Archive->Unload(true);
    space.Archive = nullptr;
    // Done last, because the reference may point into the object that currentSpace owns. Resetting
    // the pointer can free that record, so it must not be used after this.
    if (currentSpace.get() == &space)
        currentSpace = nullptr;
}

void SpaceManager::StopLoading() {
    if (!pending_.empty())
        Unmute();  // a stopped download never completes, so its mute would stay
    for (const std::shared_ptr<PendingLoad>& load : pending_) {
        // The flag is set before anything is aborted. A callback running during the abort then
        // returns at once; otherwise it could reach Fail, which erases from the list this loop is
        // walking.
        load->stopped = true;
        load->panoramas.Stop();
        if (load->request && !load->request->IsDisposed())
            load->request->Abort();
        // The coroutine is stopped before the archive is unloaded, so it cannot resume and build
        // from an archive that is gone.
        load->build.Stop();
        // An archive that the current space also uses stays open, since its models are still in
        // the scene.
        if (load->archive && (!currentSpace || currentSpace->Archive != load->archive))
            load->archive->Unload(true);
    }
    pending_.clear();
    currentSpaceDownloadRequest = nullptr;
}

// --- Forwarders
// ------------------------------------------------------------------------------

void SpaceManagerExtensions::LoadSpace(const SpaceAssetData& space) {
    // Without a state or space manager the call does nothing, and no failure event is raised.
    VelmoraManager* state = VelmoraManager::Instance();
    if (state && state->spaceManager)
        state->spaceManager->LoadSpace(space);
}

void SpaceManagerExtensions::UnloadSpace(SpaceAssetData& space) {
    VelmoraManager* state = VelmoraManager::Instance();
    if (state && state->spaceManager)
        state->spaceManager->UnloadSpace(space);
}

}  // namespace velmora
