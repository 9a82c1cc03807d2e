// The node-name conventions of the real-scale model, applied when a space has loaded.
#include <algorithm>
#include <functional>

#include "collaboration/RemoteHeadManagerWithCustomHead.h"
#include "core/extensions/CustomExtensions.h"
#include "core/platform/VelmoraDebug.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "stage/interactables/FurnitureController.h"
#include "stage/interactables/FurnitureDraggable.h"
#include "stage/interactables/FurnitureReferenceManger.h"
#include "stage/interactables/RotationController.h"
#include "stage/meeples/RoamingMeepleController.h"
#include "stage/playspace/NodeNames.h"
#include "stage/playspace/PlayspaceManager.h"
#include "stage/walls/WallInteraction.h"
#include "viewers/hover/AnnotationController.h"
#include "viewers/hover/AnnotationManager.h"

namespace velmora {
namespace {

using engine::SceneObject;

// The placement kind and family each interactable marker gives.
struct MarkerKind {
    // Matched exactly against the marker argument of SetInteractables, whereas node names are
    // searched for the marker as a substring.
    std::string_view marker;
    // Becomes familyName on the real-scale controller; the dollhouse twin is given no family.
    std::string_view family;
    // Handed to Init of the real-scale controller, and decides whether a WallInteraction is
    // removed.
    ObjectType type;
};

// Two markers share the floor entry, so the plain and the floor marker give the same placement.
constexpr MarkerKind kMarkerKinds[] = {
    {NodeNames::kInteractable, "Floor", ObjectType::OnFloor},
    {NodeNames::kFloorInteractable, "Floor", ObjectType::OnFloor},
    {NodeNames::kTableInteractable, "Table", ObjectType::OnTable},
    {NodeNames::kWallInteractable, "Wall", ObjectType::OnWall},
};

// A marker outside the table gives nullptr, and SetInteractables then returns before it has
// touched a node.
const MarkerKind* KindOf(std::string_view marker) {
    for (const MarkerKind& kind : kMarkerKinds) {
        if (kind.marker == marker)
            return &kind;
    }
    return nullptr;
}

// Matches anywhere in the name and is case-sensitive, so a marker may stand before, between or
// after other parts of a node name.
bool Contains(std::string_view name, std::string_view part) {
    return name.find(part) != std::string_view::npos;
}

// Bringing a size into a turned node's axes can flip signs: half a turn about y makes a width of 2
// into -2. A box needs the positive extent.
engine::Vector3 Abs(const engine::Vector3& v) {
    return glm::abs(v);
}

// A box around the mesh renderers below the node, in its own axes, centred on its pivot.
void AddPivotBox(SceneObject& node) {
    // Measured before the box is added, from mesh renderers only, so other kinds of renderer do
    // not enlarge the box.
    const engine::Bounds bounds = CustomExtensions::CalculateBoundsWithChildren<engine::MeshRenderer>(node);
    auto& box = node.AddComponent<engine::BoxCollider>();
    box.center = engine::Vector3(0.0f);
    box.size = Abs(node.transform().InverseTransformVector(bounds.size()));
}

// A box around every renderer below the node, a third of its size.
void AddAnnotationBox(SceneObject& node) {
    // Unlike AddPivotBox this follows the centre of the renderers, so the box sits on the visible
    // part even when the pivot lies elsewhere.
    const engine::Bounds bounds = CustomExtensions::CalculateBoundsWithChildren(node);
    auto& box = node.AddComponent<engine::BoxCollider>();
    box.center = node.transform().InverseTransformPoint(bounds.center);
    // An extent of 3 x 1.5 x 0.9 in the node's axes gives a box of 1 x 0.5 x 0.3.
    box.size = Abs(node.transform().InverseTransformDirection(bounds.size())) / 3.0f;
}

// The tests run in a fixed order and the first hit decides: a name with both "@Down" and "@Up"
// gives Up. A name without a tag keeps the fallback, which SetAnnotations fills with the
// controller's own preset.
AnnotationPosition AnnotationPositionOf(std::string_view name, AnnotationPosition fallback) {
    if (Contains(name, "@Up"))
        return AnnotationPosition::Up;
    if (Contains(name, "@Right"))
        return AnnotationPosition::Right;
    if (Contains(name, "@Down"))
        return AnnotationPosition::Down;
    if (Contains(name, "@Left"))
        return AnnotationPosition::Left;
    return fallback;
}

// The first node below the root (the root included) whose name contains the token.
SceneObject* FirstWith(SceneObject& root, std::string_view token) {
    // The whole subtree is searched even though one node is used; a missing token gives nullptr,
    // which the callers store or test.
    const std::vector<SceneObject*> found = CustomExtensions::FindChildren(
        root, [token](const SceneObject& node) { return Contains(node.name(), token); });
    return found.empty() ? nullptr : found.front();
}

}  // namespace

// ---- Searching and wrapping ----

std::vector<SceneObject*> PlayspaceManager::Search(SceneObject* root, std::string_view marker) const {
    // A missing root counts as a model without matches, so the Extract methods, SetAnnotations and
    // SetTrainable can pass RealRoot() on unchecked.
    if (!root)
        return {};
    // The result is a finished list, which lets callers wrap and reparent nodes while they loop
    // over it.
    return CustomExtensions::FindChildren(*root, [this, marker](const SceneObject& node) {
        // A wrapper's name begins with the name of the node it holds, so it contains the same
        // marker. Without the wrappers_ test a later search would find the wrapper as well and set
        // it up as a second node.
        return Contains(node.name(), marker) && !wrappers_.contains(&node);
    });
}

// The wrapper takes the node's place among its siblings, so later searches see the same order.
SceneObject& PlayspaceManager::Wrap(SceneObject& node, std::string name) {
    SceneObject& wrapper = gameObject().scene().CreateObject(std::move(name));
    // Read before any reparenting: once the node hangs below the wrapper, its index no longer
    // tells its old place.
    const int index = node.GetSiblingIndex();
    wrapper.SetParent(node.parent(), false);
    wrapper.SetSiblingIndex(index);
    // The offset moves from the node to the wrapper: a node at (2, 0, 1) ends at (0, 0, 0) below a
    // wrapper at (2, 0, 1). Rotation and scale are left on the node itself.
    wrapper.transform().SetLocalPosition(node.transform().localPosition());
    node.SetParent(&wrapper, false);
    node.transform().SetLocalPosition(engine::Vector3(0.0f));
    // Search relies on this entry; a wrapper that is not recorded would match markers like an
    // ordinary node.
    wrappers_.insert(&wrapper);
    return wrapper;
}

// Prefers the model reported as current and falls back on the one stored by OnLoadSpaceComplete.
// The result can still be null, so users must check it.
SceneObject* PlayspaceManager::RealRoot() const {
    SceneObject* current = CurrentRealSizeModel();
    return current ? current : currentRealSizeModel.Get();
}

// The same choice as RealRoot, for the dollhouse; SetInteractables needs both roots and does
// nothing if either is null.
SceneObject* PlayspaceManager::DollhouseRoot() const {
    SceneObject* current = CurrentDollHouseModel();
    return current ? current : currentDollHouseModel.Get();
}

void PlayspaceManager::ReportBadNode(const SceneObject& node, const std::string& debugText) const {
    VelmoraDebug::LogError(debugText);
    // Before a first space has been stored there is no id to name, and the log shows "?" instead.
    const std::string space = currentSpace ? std::to_string(currentSpace->SectionObjectID) : std::string("?");
    engine::Log::Error("Space " + space + ", node \"" + node.name() + "\": " + debugText +
                       " The node is skipped.");
}

// ---- The load sequence ----

void PlayspaceManager::OnLoadSpaceComplete(const SpaceAssetData& space) {
    engine::Log::Info(gameObject().name() + " ->  OnSpaceLoadComplete");
    // Stored before the node passes start, because ReportBadNode takes the space id for its
    // messages from here.
    currentSpace = space;
    currentSpace->Archive = nullptr;  // the space manager owns the archive
    // RealRoot and DollhouseRoot fall back on these two references, so they must be set before the
    // first search below.
    currentDollHouseModel = space.DollHouseModelGO();
    currentRealSizeModel = space.RealscaleHouseModelGO();
    // The set holds plain addresses. Entries kept from an earlier space could match the address of
    // a new node, and Search would then leave that node out.
    wrappers_.clear();
    // A new space starts as not teleported; TeleportToLocation sets the flag again once it has
    // moved the real-scale model.
    teleported_ = false;
    // Emptied before SetInteractables and SetTrainable fill it, or ids left from the previous load
    // would count as taken and make the new furniture inert.
    if (auto* furniture = FurnitureReferenceManger::Instance())
        furniture->FurnitureList = {};
    // One is the lower limit: a setting of 0 or 0.4 becomes 1, while 2.5 stays 2.5.
    objectTapAndHoldTime = std::max(space.MediaFilePropertyBag.ObjectTapAndHoldTime, 1.0f);

    const std::int32_t spaceId = space.SectionObjectID;
    // Interactables are registered before the trainables, so when both claim one id the
    // interactable keeps it and the training station goes inert.
    for (std::string_view marker :
         {NodeNames::kInteractable, NodeNames::kFloorInteractable, NodeNames::kTableInteractable})
        SetInteractables(RealRoot(), DollhouseRoot(), spaceId, marker);
    SetTrainable(RealRoot());
    SetAnnotations(RealRoot());
    ExtractMrModeElements(spaceId, RealRoot());
    ExtractPositions(RealRoot());
    ExtractObjectReferences(RealRoot());
    ExtractUiReferences(RealRoot());
    ExtractAutoStart(RealRoot());
    // Placement comes last, after the node passes; it needs the two models but none of the tables
    // built above.
    SetMeeplePosition(space);
}

// Pairs each matching real-scale node with its dollhouse twin, wraps both, gives them controllers
// with one common id and enters the pair in the registry. Names and twins are checked before the
// first change, so a node that fails is left as it was loaded.
void PlayspaceManager::SetInteractables(SceneObject* realscaleRoot, SceneObject* dollhouseRoot,
                                        std::int32_t floorId, std::string_view interactableId) {
    const MarkerKind* kind = KindOf(interactableId);
    if (!kind || !realscaleRoot || !dollhouseRoot)
        return;
    FurnitureReferenceManger* registry = FurnitureReferenceManger::Instance();
    for (SceneObject* real : Search(realscaleRoot, interactableId)) {
        const std::string name = real->name();
        const NodeNames::Interactable parsed = NodeNames::ParseInteractable(name);
        if (!parsed.error.empty()) {
            ReportBadNode(*real, name + std::string(parsed.error));
            continue;
        }
        // The twin is looked up by a name derived from the real node's name, so the two models
        // must keep their names in step.
        SceneObject* twin = CustomExtensions::FindDeepChild(*dollhouseRoot, NodeNames::TwinName(name));
        if (!twin) {
            ReportBadNode(*real, name + std::string(NodeNames::kNoTwinError));
            continue;
        }
        // Wrapping does not rename the node itself, so its markers stay readable for the later
        // passes.
        Wrap(*twin, twin->name() + std::string(NodeNames::kDollhouseWrapper));
        Wrap(*real, name + std::string(NodeNames::kRealscaleWrapper));
        // A collider that came with the model is kept; the computed box is just the substitute.
        if (!real->GetComponent<engine::Collider>())
            AddPivotBox(*real);

        // Both halves carry this id, so one registry entry leads to either of them.
        const std::int32_t id = NodeNames::InteractableId(floorId, parsed.number);
        auto& twinController = twin->AddComponent<FurnitureController>();
        twinController.dollHouseModel = true;
        twinController.id = id;
        auto& realController = real->AddComponent<FurnitureController>();
        // Side, family and id are filled in before Init runs, which itself receives just the
        // placement kind.
        realController.dollHouseModel = false;
        realController.familyName = std::string(kind->family);
        realController.id = id;
        if (kind->type == ObjectType::OnWall) {
            if (auto* wall = real->GetComponent<WallInteraction>())
                gameObject().scene().Destroy(wall);
        }
        realController.Init(kind->type);
        // Dragging and rotating are attached now but switched off, so the piece stays put until
        // other code enables them.
        real->AddComponent<FurnitureDraggable>().SetEnabled(false);
        real->AddComponent<RotationController>().SetEnabled(false);

        // The first pair with an id wins. A later one keeps its wrappers, controllers and box, but
        // both halves are marked inert and it never enters the registry. Without a registry this
        // test is skipped and the pair stays active, though unregistered.
        if (registry && registry->FurnitureList.contains(id)) {
            VelmoraDebug::LogError("Already exists : " + twin->name() + " " + std::to_string(id));
            engine::Log::Warning("Space " + std::to_string(floorId) + ", node \"" + name + "\": the id " +
                                 std::to_string(id) + " is taken; this copy stays inert");
            twinController.inert = true;
            realController.inert = true;
            continue;
        }
        VelmoraDebug::Log("ADDING : " + name + " " + std::to_string(id));
        // The real-scale controller comes first and the dollhouse twin second; SetTrainable relies
        // on the same order when it leaves the second empty.
        if (registry)
            registry->FurnitureList[id] = {&realController, &twinController};
    }
}

// Without an AnnotationManager there is no list to join, so the parts get neither box nor
// controller.
void PlayspaceManager::SetAnnotations(SceneObject* realscaleRoot) {
    AnnotationManager* annotations = AnnotationManager::Instance();
    if (!annotations)
        return;
    for (SceneObject* part : Search(realscaleRoot, NodeNames::kAnnotation)) {
        if (!part->GetComponent<engine::Collider>())
            AddAnnotationBox(*part);
        auto& controller = part->AddComponent<AnnotationController>();
        const std::string& name = part->name();
        // The title is the text before the first '$': "Valve$x" gives "Valve". With no '$', find
        // returns npos and substr takes the whole name.
        controller.SetAnnotationData(name.substr(0, name.find('$')), "");
        // The controller's present position goes in as the fallback, so an untagged name changes
        // nothing.
        controller.annotationPosition = AnnotationPositionOf(name, controller.annotationPosition);
        annotations->AllAnnotatedObjects.emplace_back(part);
    }
}

void PlayspaceManager::ExtractMrModeElements(std::int32_t spaceId, SceneObject* root) {
    // The whole dictionary is emptied, so it holds one space at a time.
    MrModeElementsDictionary.clear();
    // Creating the entry first gives a space without matches an empty list rather than no entry.
    // The nodes are collected here, not hidden.
    std::vector<engine::Ref<SceneObject>>& hidden = MrModeElementsDictionary[spaceId];
    for (SceneObject* node : Search(root, NodeNames::kMrHidden))
        hidden.emplace_back(node);
}

// Builds the table that GetPositionByInt reads, from the number after '#' in each position node's
// name.
void PlayspaceManager::ExtractPositions(SceneObject* root) {
    Positions = {};
    for (SceneObject* node : Search(root, NodeNames::kPosition)) {
        if (node->name().find('#') == std::string::npos) {
            ReportBadNode(*node, node->name() + ": position node does not contain #number.");
            continue;
        }
        const std::optional<std::int32_t> number = NodeNames::HashNumber(node->name());
        // A '#' without a usable number, or with -1, is passed over without a report, unlike a
        // name that has no '#'.
        if (!number || *number == -1)
            continue;
        // The first node in search order keeps the number: of two nodes with #3, the second is
        // reported and GetPositionByInt(3) returns the first.
        if (Positions.contains(*number)) {
            ReportBadNode(*node, node->name() + ": position number " + std::to_string(*number) +
                                     " is already taken by an earlier node.");
            continue;
        }
        Positions[*number] = node;
    }
}

namespace {

using Report = std::function<void(const SceneObject&, const std::string&)>;

// Of two nodes with one key, the first in hierarchy order is kept.
void ExtractReferences(std::map<std::string, engine::Ref<SceneObject>>& map,
                       const std::vector<SceneObject*>& nodes, const Report& report) {
    // Starts from an empty map, so keys of the previous space neither linger nor count as
    // duplicates.
    map = {};
    for (SceneObject* node : nodes) {
        std::string key = NodeNames::ReferenceKey(node->name());
        if (map.contains(key)) {
            report(*node,
                   node->name() + ": reference key \"" + key + "\" is already taken by an earlier node.");
            continue;
        }
        // The key is moved from here, so it must not be read after this step; the duplicate report
        // above still needs it intact.
        map[std::move(key)] = node;
    }
}

}  // namespace

void PlayspaceManager::ExtractObjectReferences(SceneObject* root) {
    // ExtractReferences is a free function, so the member ReportBadNode reaches it as a callback
    // that captures this.
    ExtractReferences(
        ObjectReference, Search(root, NodeNames::kRef),
        [this](const SceneObject& node, const std::string& text) { ReportBadNode(node, text); });
}

void PlayspaceManager::ExtractUiReferences(SceneObject* root) {
    // Kept in a map of its own, so a key may occur once here and once in ObjectReference without a
    // clash.
    ExtractReferences(
        UiReference, Search(root, NodeNames::kUiRef),
        [this](const SceneObject& node, const std::string& text) { ReportBadNode(node, text); });
}

void PlayspaceManager::ExtractAutoStart(SceneObject* root) {
    // Minus one stands for no automatic start and remains if no node gives a number.
    AutoStartTraining = -1;
    for (SceneObject* node : Search(root, NodeNames::kAutoStartTraining)) {
        if (node->name().find('#') == std::string::npos) {
            ReportBadNode(*node, node->name() + ": auto-start node does not contain #number.");
            continue;
        }
        const std::optional<std::int32_t> number = NodeNames::HashNumber(node->name());
        // Here the last usable number wins, the reverse of ExtractPositions: #4 followed by #7
        // gives 7. A -1 is ignored, so it cannot cancel a number found earlier.
        if (number && *number != -1)
            AutoStartTraining = *number;
    }
}

// Chooses the start node in the dollhouse, brings the meeples to size, then moves the real-scale
// model so that the start spot lies at the shared collection. Sizing comes first and happens even
// when no start node is found.
void PlayspaceManager::SetMeeplePosition(const SpaceAssetData& space) {
    SceneObject* dollhouse = DollhouseRoot();
    const std::string& initial = space.MediaFilePropertyBag.InitialPosition;
    SceneObject* start = nullptr;
    // Without an initial position a single name is tried, defaultMeeplePos or else the constant. A
    // named initial position that is not in the dollhouse falls back on the constant.
    if (initial.empty()) {
        const std::string name =
            defaultMeeplePos.empty() ? std::string(STR_DEFAULT_MEEPLE_POSITION) : defaultMeeplePos;
        start = GetChildByName(dollhouse, name);
    } else {
        start = GetChildByName(dollhouse, initial);
        if (!start)
            start = GetChildByName(dollhouse, STR_DEFAULT_MEEPLE_POSITION);
        if (start)
            engine::Log::Info("defaultMeeplePosition is NOT null -> " + start->name() + " " + initial);
    }
    defaultMeepleNode = start;

    auto* heads = RemoteHeadManagerWithCustomHead::Instance();
    SceneObject* holder = heads ? heads->RemoteMeepleHolder.Get() : nullptr;
    if (holder && dollhouse) {
        // The holder follows the dollhouse's scale, and its children are scaled the opposite way
        // to cancel that. With a holder scale of 0.5 each child gets twice FixedMeepleSize, and
        // the product is FixedMeepleSize again. Just x is read, so the scale is taken as uniform;
        // zero is skipped because of the division.
        holder->transform().SetLocalScale(dollhouse->transform().localScale());
        const float holderScale = holder->transform().localScale().x;
        if (holderScale != 0.0f) {
            for (std::size_t i = 0; i < holder->childCount(); ++i)
                holder->GetChild(i)->transform().SetLocalScale(
                    engine::Vector3(FixedMeepleSize / holderScale));
        }
    }
    if (RoamingMeeple) {
        // Back to unit scale first, so CalcRestGazeSize does not run at a scale left from the
        // previous space.
        RoamingMeeple->transform().SetLocalScale(engine::Vector3(1.0f));
        if (auto* controller = RoamingMeeple->GetComponent<RoamingMeepleController>())
            controller->CalcRestGazeSize();
    }

    SceneObject* realscale = RealRoot();
    if (!start) {
        if (dollhouse)
            ReportBadNode(*dollhouse, dollhouse->name() +
                                          ": no meeple start node; the real-scale model stays where it is.");
        return;
    }
    if (!realscale || !SharedCollection || !dollhouse)
        return;
    // The location is in the shared collection's coordinates, hence TransformPoint on the next
    // line. teleported_ stays false, since this is the starting placement and not a teleport.
    const engine::Vector3 location = CalculateTeleportLocation(start->transform().position());
    realscale->transform().SetPosition(SharedCollection->transform().TransformPoint(location));
    // CalculateTeleportLocation works with unrotated world offsets, which fit only while both
    // models have the same rotation.
    realscale->transform().SetRotation(dollhouse->transform().rotation());
}

// Gives each training station a controller, a registry entry without a dollhouse half, a wrapper
// and colliders, then links its helper nodes by name token.
void PlayspaceManager::SetTrainable(SceneObject* root) {
    FurnitureReferenceManger* registry = FurnitureReferenceManger::Instance();
    for (SceneObject* station : Search(root, NodeNames::kTrainable)) {
        const NodeNames::Trainable parsed = NodeNames::ParseTrainable(station->name());
        if (!parsed.wellFormed)
            ReportBadNode(*station, station->name() + ": trainable object does not contain #id.");
        auto& controller = station->AddComponent<FurnitureController>();
        controller.id = parsed.id;
        controller.trainingModel = true;
        controller.trainableId = parsed.trainableId;
        // The id may belong to an interactable, since those are registered earlier in the load, or
        // to a station before this one.
        if (registry && registry->FurnitureList.contains(parsed.id)) {
            ReportBadNode(*station, station->name() + ": trainable id " + std::to_string(parsed.id) +
                                        " is already registered; this station stays inert.");
            controller.inert = true;
        } else if (registry) {
            // A station has no dollhouse twin, so code that reads the registry must allow for a
            // null second controller.
            registry->FurnitureList[parsed.id] = {&controller, nullptr};
        }
        Wrap(*station, station->name() + std::string(NodeNames::kRealscaleWrapper));
        // One box per mesh instead of one around the station, so the colliders follow its separate
        // parts.
        for (engine::MeshRenderer* mesh : station->GetComponentsInChildren<engine::MeshRenderer>(true))
            mesh->gameObject().AddComponent<engine::BoxCollider>();
        // The tokens are searched in the station itself and below it; a station without one of
        // these nodes gets null for it.
        controller.SlidePosition = FirstWith(*station, "&slidedeck");
        controller.Handheldemoposition = FirstWith(*station, "&handhelddemo");
        controller.Modeldemoposition = FirstWith(*station, "&modeldemo");
        controller.trainingmenu = FirstWith(*station, "&trainingmenu");
        // The id is the name of the token node's first child, not part of the token node's own
        // name. Without a child trainingUDID keeps its previous value.
        if (SceneObject* guid = FirstWith(*station, "&trainingId"); guid && guid->childCount() > 0)
            controller.trainingUDID = guid->GetChild(0)->name();
    }
}

// A number that no position node claimed gives nullptr, so callers must check before they use the
// result.
SceneObject* PlayspaceManager::GetPositionByInt(std::int32_t n) const {
    const auto found = Positions.find(n);
    return found == Positions.end() ? nullptr : found->second.Get();
}

}  // namespace velmora
