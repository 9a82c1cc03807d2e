#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "content_loading/records/SpaceAssetData.h"
#include "content_loading/space/DollhouseFloor.h"
#include "core/platform/XRUtility.h"
#include "core/records/ProjectSection.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace velmora {

class FurnitureController;
struct Project;

enum class ProjectType : std::int32_t { FullViewExperience = 0, ObjectsPreviewMode = 1 };

// The stage of the loaded 3D space: the shared collection that AR anchoring moves, the table top
// and its ring, the real-scale and dollhouse model containers, the roaming meeple and the local
// user's floor marker. It shows and hides them per viewing mode, applies the real-scale model's
// node-name conventions when a space has loaded, turns dollhouse points into real-scale placements,
// switches dollhouse floors, and carries the session and training fields that other subsystems
// read and write directly.
//
// One lives in the scene for the whole run, reached through VelmoraManager::playspaceManager (it
// is not a singleton). The maps and the furniture registry it fills live until the next space
// load or the project teardown; the components and wrappers it adds to model nodes die with them.
// Bad content never stops a load: a malformed node is logged (the debug text and an engine line
// naming the space and the node) and only that node is skipped.
class PlayspaceManager : public engine::Component {
public:
    static constexpr float kNoFloor = -999.0f;
    static constexpr std::string_view STR_DEFAULT_MEEPLE_POSITION = "DefaultMeeplePosition";
    // The dollhouse node at which free look places the viewer.
    static constexpr std::string_view kFreeLookStartNode = "DefaultMeeple3DMode";

    // --- Scene references.
    engine::Ref<engine::SceneObject> RealSizeModelContainer;
    engine::Ref<engine::SceneObject> DollhouseModelContainer;
    engine::Ref<engine::SceneObject> tableTopRing;
    engine::Ref<engine::SceneObject> dollhouseRing;           // its renderer's bounds size the dollhouse
    engine::Ref<engine::SpriteRenderer> dollHouseRingSprite;  // taken from dollhouseRing at start
    engine::Ref<engine::SceneObject> SharedCollection;
    engine::Ref<engine::SceneObject> buttonBarXR;  // not read
    engine::Ref<engine::SceneObject> Stage;        // its first child is TableTopRoot
    engine::Ref<engine::SceneObject> RoamingMeeple;
    engine::Ref<engine::SceneObject> FullViewExperienceContainer;  // not read
    engine::Ref<engine::SceneObject> ObjectsPreviewModeContainer;
    engine::Ref<engine::SceneObject> CurrentMeeple;               // the local user's marker on the dollhouse
    engine::Ref<engine::Component> menuDisabler;                  // not read
    engine::Ref<engine::SceneObject> agentTrainingUI;             // the training panel root
    engine::Ref<engine::SceneObject> AnnotationCanvasMoileReset;  // not read
    engine::Ref<engine::SceneObject> SpawnMarker;                 // not read

    // --- State.
    engine::Ref<FurnitureController> ActiveFurnitureObject;  // real-scale copy in use
    engine::Ref<engine::SceneObject> ActiveDollhouseFurnitureObject;
    engine::Ref<engine::SceneObject> currentDollHouseModel;
    engine::Ref<engine::SceneObject> currentRealSizeModel;
    std::int32_t currentFloorId = 0;
    std::int32_t spawnId = 0;
    ProjectType projectType = ProjectType::FullViewExperience;
    ProjectType projectTypeV = ProjectType::ObjectsPreviewMode;
    XRPlatform DeviceType = XRPlatform::Mobile;
    float percentageDistanceToMenu = 0.5f;
    engine::Vector3 lastSpawnPosition{0.0f};
    engine::Quaternion lastSpawnRotation = engine::IdentityRotation();
    engine::Ref<engine::SceneObject> MenuObject;
    float FixedMeepleSize = 0.05f;
    float avatarsMinDistance = 1.0f;
    std::map<std::int32_t, engine::Ref<engine::SceneObject>> Positions;
    std::map<std::string, engine::Ref<engine::SceneObject>> ObjectReference;
    std::map<std::string, engine::Ref<engine::SceneObject>> UiReference;
    std::map<std::int32_t, std::vector<engine::Ref<engine::SceneObject>>> MrModeElementsDictionary;
    std::int32_t AutoStartTraining = -1;
    std::int32_t CurrentTrainingProductId = -1;
    std::string PrivateSessionId;
    std::string PreviousAudioChannel;
    std::string currentRole;
    std::int32_t currentRoleId = -1;
    bool backButton = false;
    bool isVirtualEnabled = false;
    std::int32_t GeneratedPrivateSessionID = -1;
    std::int32_t psTrainingSectionId = 0;
    engine::Ref<engine::SceneObject> goForHoop;
    engine::Task tapAndHoldCoroutine;
    float objectTapAndHoldTime = 0.0f;
    bool StopNextRaiseEvent = false;
    std::vector<ProjectSection> projectSectionList;
    std::string currentSceneName;
    // The loaded space (its archive handle dropped); the teardown leaves it naming the last space.
    std::optional<SpaceAssetData> currentSpace;
    std::string defaultMeeplePos;  // name of the dollhouse node where the meeple starts
    engine::Ref<engine::SceneObject> defaultMeepleNode;
    std::shared_ptr<DollhouseFloor> ActiveFloor;
    float LastMeepleFloorPosition = kNoFloor;
    float CurrentFloorOffset = 0.0f;

    // --- Properties.
    engine::SceneObject* TableTopRoot() const;
    // The space manager's current models, null when no space is loaded; the setters write the
    // playspace's own fields.
    engine::SceneObject* CurrentDollHouseModel() const;
    engine::SceneObject* CurrentRealSizeModel() const;
    void SetCurrentDollHouseModel(engine::SceneObject* model) { currentDollHouseModel = model; }
    void SetCurrentRealSizeModel(engine::SceneObject* model) { currentRealSizeModel = model; }

    // --- Lifecycle and hub handlers.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnProjectLoadComplete(const Project& project);
    void OnOrbitMode();
    void OnFreeLookMode();
    void OnARMode();
    void OnStartAnchorPlacement();
    void OnAnchorPlaced();
    void Reset();

    // --- Helpers other subsystems use.
    void ToggleAvatar(bool show);
    // The first node of the subtree (itself first, inactive included) named exactly `name`.
    static engine::SceneObject* GetChildByName(engine::SceneObject* from, std::string_view name);
    // The first direct child whose own active flag is set.
    static engine::SceneObject* GetActiveChild(engine::SceneObject* object);
    std::int32_t GetUserRoleId() const;
    void TapAndHold(std::function<void()> callback);
    void StopTapAndHoldCoroutine();

    // --- Operations the scene may bind.
    void InitializeApp();
    void LoadCurrentSpace();
    void OnResetAnchor();
    void SetAllMaterialsToUnlit(engine::SceneObject& root);
    void SetAllMaterialsToTransparent(engine::SceneObject& root);
    engine::Task OnVideo360Close();
    void RoamingMeeplePlaced() {}  // the scenario start calls it; nothing to do

    // --- Node-name conventions of the real-scale model.
    void OnLoadSpaceComplete(const SpaceAssetData& space);
    void SetInteractables(engine::SceneObject* realscaleRoot, engine::SceneObject* dollhouseRoot,
                          std::int32_t floorId, std::string_view interactableId);
    void SetAnnotations(engine::SceneObject* realscaleRoot);
    void ExtractMrModeElements(std::int32_t spaceId, engine::SceneObject* root);
    void ExtractPositions(engine::SceneObject* root);
    void ExtractObjectReferences(engine::SceneObject* root);
    void ExtractUiReferences(engine::SceneObject* root);
    void ExtractAutoStart(engine::SceneObject* root);
    void SetMeeplePosition(const SpaceAssetData& space);
    void SetTrainable(engine::SceneObject* root);
    engine::SceneObject* GetPositionByInt(std::int32_t n) const;

    // --- Teleport and floors.
    engine::Vector3 CalculateTeleportLocation(const engine::Vector3& position) const;
    void TeleportToLocation(const engine::Vector3& telportLocationPoint, std::int32_t ActiveFLoorId);
    void TeleportToLocationOnTap(const engine::Vector3& hitPos, std::int32_t ActiveFLoorId);
    void TeleportCamera(const engine::Vector3& teleportLocation);
    void SwitchFloors(const std::shared_ptr<DollhouseFloor>& newFloor);
    void SetDollHouse(engine::SceneObject& dollhouse);
    static void SetDollhouseSize(engine::SceneObject& dollhouse, const engine::SceneObject& ringBound,
                                 float scaleFactor);
    // The real-scale to dollhouse scale ratio k; nullopt without both model roots.
    std::optional<float> ScaleRatio() const;

    // --- AR anchoring: the reset-anchor button starts a new placement.
    void ResetAnchorMobile();

private:
    // The nodes of a model whose names contain the marker, in hierarchy order, inactive ones
    // included, leaving out the wrappers this load made.
    std::vector<engine::SceneObject*> Search(engine::SceneObject* root, std::string_view marker) const;
    engine::SceneObject& Wrap(engine::SceneObject& node, std::string name);
    engine::SceneObject* RealRoot() const;
    engine::SceneObject* DollhouseRoot() const;
    // The model roots the scale ratio is taken from: the current models, else the containers'
    // first children.
    engine::SceneObject* ScaleRootOf(engine::SceneObject* current,
                                     const engine::Ref<engine::SceneObject>& container) const;
    void Listen(bool on);
    void PlaceRealscaleAt(const engine::SceneObject& node);
    void ShowMeeples(bool show);
    void SetRingSprite(bool on);
    bool CurrentMeepleShown() const;
    void ReportBadNode(const engine::SceneObject& node, const std::string& debugText) const;

    std::unordered_set<const engine::SceneObject*> wrappers_;  // made by the current space's load
    // A teleport placed the real-scale model since the last orbit mode: free look keeps it there.
    bool teleported_ = false;
};

}  // namespace velmora
