/*
 * Handles input, hover animation, menus and wall attachment for one furniture copy. A tap opens no
 * menu by itself: AskForMenu passes the request to the network director, while BringUpMenu is the
 * entry point that shows a menu, and it refuses in orbit mode. The hover methods only set flags
 * and a target, which Update turns into movement and colour for training models. Init has to
 * create the probe before SetParent can find a wall.
 */
#include "stage/interactables/FurnitureController.h"

#include "collaboration/NetworkDirector.h"
#include "core/events/EventManager.h"
#include "core/platform/Constants.h"
#include "core/state/VelmoraManager.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Layers.h"
#include "engine/ui/EventSystem.h"
#include "stage/camera/CameraManager.h"
#include "stage/interactables/FurnitureDraggable.h"
#include "stage/interactables/FurnitureReferenceManger.h"
#include "stage/interactables/RotationController.h"
#include "stage/playspace/PlayspaceManager.h"
#include "stage/walls/WallInteraction.h"
#include "training/runner/AgentTrainingUI.h"
#include "ui/UIManager.h"

namespace velmora {
namespace {

constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr int kInteractionMenu = 1;
constexpr int kCatalogueMenu = 2;
constexpr int kTrainingMenu = 3;
constexpr int kTrainingSubMenu = 4;

// Null while the state manager or its playspace is missing, so callers check before use.
PlayspaceManager* Playspace() {
    VelmoraManager* state = VelmoraManager::Instance();
    return state ? state->playspaceManager.Get() : nullptr;
}

MenuManager* Menus() {
    UIManager* ui = UIManager::Instance();
    PlatformUI* set = ui ? ui->CurrentPlatformUI() : nullptr;
    return set ? set->menuManager.Get() : nullptr;
}

bool OnHeadMountedDisplay() {
    return engine::EventSystem::IsHeadMountedDisplayActive();
}

// Users in these roles open no menus: both IgnoresTaps and ClickHandler turn them away.
bool IsWatchingRole(const std::string& role) {
    return role == Constant::HOST_ROLE || role == Constant::OBSERVER_ROLE;
}

// Does not clamp t; the blink passes a PingPong value, which stays between 0 and 1.
engine::Color Lerp(const engine::Color& a, const engine::Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

void ResetTrainingDemo() {
    if (AgentTrainingUI* training = AgentTrainingUI::Instance())
        training->ResetTrainingDemo();
}

}  // namespace

// ---- Lifecycle ----

void FurnitureController::OnEnable() {
    Listen(true);
    // Gives a wall object that found no wall earlier another try each time it is enabled.
    SetParent();
}

void FurnitureController::OnDisable() {
    Listen(false);
}

// One list serves both directions, so a handler added here for enabling is also dropped on
// disabling.
void FurnitureController::Listen(bool on) {
    EventManager* hub = EventManager::Instance();
    if (!hub)
        return;
    hub->OnOrbitMode.Subscribe({this, &FurnitureController::HandleOrbitMode}, on);
    hub->OnFreeLookMode.Subscribe({this, &FurnitureController::HandleOtherMode}, on);
    hub->OnARMode.Subscribe({this, &FurnitureController::HandleOtherMode}, on);
}

// Only training models fill the renderer list, since only they blink.
void FurnitureController::Start() {
    if (!trainingModel)
        return;
    renderer.clear();
    for (engine::Renderer* part : gameObject().GetComponentsInChildren<engine::Renderer>(true)) {
        // The blink tints this copy's own materials, not those it shares with the template.
        if (auto* mesh = dynamic_cast<engine::MeshRenderer*>(part)) {
            for (engine::MaterialPtr& material : mesh->materials) {
                if (material)
                    material = std::make_shared<engine::Material>(*material);
            }
        }
        renderer.emplace_back(part);
    }
    // The blink runs from the start and pauses only while the model is hovered.
    isLerpColor = true;
}

void FurnitureController::Update() {
    if (!trainingModel)
        return;
    const float dt = engine::Time::deltaTime();
    const engine::Vector3 target = isLerp ? upPos : engine::Vector3(0.0f);
    const engine::Vector3 local = transform().localPosition();
    // Closes a share of the remaining gap each frame, 4% at a dt of 0.02. The cap at 1 keeps a
    // frame longer than half a second from overshooting the target.
    transform().SetLocalPosition(local + (target - local) * std::min(2.0f * dt, 1.0f));

    // The colour goes from white to the object colour and back in two seconds: at 0.5 s it is
    // halfway, (0.5, 0.8, 1). While hovered it is plain white.
    const engine::Color color =
        isLerpColor ? Lerp(kWhite, kDefaultObjectColor, engine::PingPong(engine::Time::time(), 1.0f))
                    : kWhite;
    for (const engine::Ref<engine::Renderer>& part : renderer) {
        auto* mesh = dynamic_cast<engine::MeshRenderer*>(part.Get());
        if (!mesh)
            continue;
        for (const engine::MaterialPtr& material : mesh->materials) {
            if (material)
                material->SetColor("_Color", color);
        }
    }
}

// ---- Pointer and gaze ----

bool FurnitureController::IgnoresTaps() const {
    if (inert)
        return true;
    const PlayspaceManager* playspace = Playspace();
    if (playspace && IsWatchingRole(playspace->currentRole))
        return true;
    const MenuManager* menus = Menus();
    // An open catalogue or interaction menu blocks further taps; without a menu manager nothing
    // blocks them here.
    return menus && (menus->IsCatalogueMenuEnable() || menus->IsInteractionMenuEnable());
}

// The request is dropped when there is no director; no menu is shown locally instead.
void FurnitureController::AskForMenu(int menutype, int positionId) {
    if (NetworkDirector* director = NetworkDirector::Instance())
        director->BringUpMenu(id, 1, menutype, positionId, -1);
}

// On a headset a press only scales the copy. Elsewhere it may also ask for a menu, and an ignored
// tap returns before the press scale is applied.
void FurnitureController::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    if (!OnHeadMountedDisplay()) {
        if (IgnoresTaps())
            return;
        if (MenuManager* menus = Menus())
            menus->HideMenu();
        tempV = transform().position();
        tempQ = transform().rotation();
        if (trainingModel) {
            AskForMenu(kTrainingMenu, currentPosId);
        } else if (!dollHouseModel) {
            const auto* drag = GetComponent<FurnitureDraggable>();
            const auto* turn = GetComponent<RotationController>();
            // Asks for the menu only when both handles exist and are off, so pressing an object
            // that is being moved or turned does not bring the menu up.
            if (drag && turn && !drag->IsEnabled() && !turn->IsEnabled())
                AskForMenu(kInteractionMenu, currentPosId);
        }
    }
    OnClickDown();
}

void FurnitureController::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    OnClickUP();
}

// Hovering an object other than the active one switches off this copy's drag and rotation. Ids are
// compared, not pointers, so both copies of the active pair keep their handles. Nothing changes
// while a training model is active, and a copy without a drag component keeps its rotation handle
// as it is.
void FurnitureController::DisableHandlesForHover(bool realscaleOnly) {
    if (realscaleOnly && (dollHouseModel || trainingModel))
        return;
    const PlayspaceManager* playspace = Playspace();
    const FurnitureController* active = playspace ? playspace->ActiveFurnitureObject.Get() : nullptr;
    auto* drag = GetComponent<FurnitureDraggable>();
    if (!active || active->id == id || active->trainingModel || !drag)
        return;
    drag->SetEnabled(false);
    if (auto* turn = GetComponent<RotationController>())
        turn->SetEnabled(false);
}

void FurnitureController::OnPointerEnter(engine::PointerEventData& /*eventData*/) {
    if (OnHeadMountedDisplay())
        return;
    DisableHandlesForHover(false);
    OnHover();
}

void FurnitureController::OnPointerExit(engine::PointerEventData& /*eventData*/) {
    OnHoverExit();
}

void FurnitureController::OnFocusEnter() {
    // Gaze focus limits this to real-scale furniture, while OnPointerEnter also covers dollhouse
    // copies and training models.
    DisableHandlesForHover(true);
    OnHover();
}

void FurnitureController::OnFocusExit() {
    OnHoverExit();
}

// The lift target is stored for every copy, but Update applies it only to training models.
void FurnitureController::OnHover() {
    upPos = engine::Vector3(0.0f, kHoverLift, 0.0f);
    if (trainingModel) {
        isLerpColor = false;
        isLerp = true;
    }
}

void FurnitureController::OnHoverExit() {
    if (trainingModel) {
        isLerpColor = true;
        // upPos keeps its value; clearing this flag makes Update head for local zero, so the model
        // sinks back gradually.
        isLerp = false;
    }
}

// Sets an absolute scale, and OnClickUP restores exactly 1, so any other local scale on this node
// is lost after a press.
void FurnitureController::OnClickDown() {
    transform().SetLocalScale(engine::Vector3(kPressedScale));
}

void FurnitureController::OnClickUP() {
    transform().SetLocalScale(engine::Vector3(1.0f));
}

// ---- Menus and training ----

void FurnitureController::BringUpMenu(int menutype, int subMenuType, int postionId) {
    // The rig's mode, when there is a rig: a real-scale copy is hidden in orbit mode, so it is not
    // subscribed when free look is announced and its own flag still says orbit.
    VelmoraManager* state = VelmoraManager::Instance();
    const CameraManager* cameras = state ? state->cameraManager.Get() : nullptr;
    if (cameras ? cameras->cameraMode == CameraMode::OrbitMode : isOrbitMode)
        return;
    engine::Log::Info("i am called BringUpMenu " + std::to_string(id) + "    " + std::to_string(menutype) +
                      "      " + std::to_string(subMenuType));
    MenuManager* menus = Menus();
    switch (menutype) {
        case kInteractionMenu:
            // The interaction and catalogue menus reset the training demo first; the two training
            // menus leave it alone.
            ResetTrainingDemo();
            if (menus)
                menus->ShowInteractionMenu();
            break;
        case kCatalogueMenu:
            ResetTrainingDemo();
            if (menus)
                menus->ShowCatalogMenu(familyName);
            break;
        case kTrainingMenu:
            if (menus)
                menus->ShowTrainingMenu(id, trainingUDID, trainableId);
            break;
        case kTrainingSubMenu:
            if (menus)
                menus->ShowTrainingSubMenu(id, trainingUDID, trainableId, subMenuType);
            break;
        default:
            break;
    }
    // A position of -1 means none was given and keeps the current one. A model with its own
    // trainingmenu object also keeps its value.
    if (trainingModel && !trainingmenu && postionId != -1)
        currentPosId = postionId;
}

// Unlike IgnoresTaps this does not look at open menus, so a training model can ask for its menu
// while another is showing.
void FurnitureController::ClickHandler() {
    const PlayspaceManager* playspace = Playspace();
    if (inert || (playspace && IsWatchingRole(playspace->currentRole)))
        return;
    currentPosId = -1;
    if (trainingModel)
        AskForMenu(kTrainingMenu, -1);
    OnClickDown();
}

// ---- Placement ----

engine::SceneObject* FurnitureController::Wrapper() const {
    return gameObject().parent();
}

// Only wall objects get a probe. Call it once per wall object, because each call creates another
// probe child.
void FurnitureController::Init(ObjectType type) {
    objectType = type;
    if (type != ObjectType::OnWall)
        return;
    engine::SceneObject& probe = gameObject().CreateChild("RaycastPoint#" + std::to_string(id));
    probe.transform().SetLocalRotation(engine::IdentityRotation());
    // Places the probe slightly in front of the origin and below it; SetParent casts its ray
    // backwards from there.
    probe.transform().SetLocalPosition(engine::Vector3(0.0f, -0.01f, 0.01f));
    raycastPoint = probe;
    SetParent();
}

void FurnitureController::SetParent() {
    // Once a wall is found it is not searched for again, so repeated calls from Init and OnEnable
    // change nothing.
    if (objectType != ObjectType::OnWall || currentParent || !raycastPoint)
        return;
    const engine::Transform& probe = raycastPoint->transform();
    const std::optional<engine::RaycastHit> hit =
        engine::Physics::Raycast(probe.position(), -probe.forward(), engine::Physics::kInfinity,
                                 engine::Layers::Mask(Layer::WALL_LAYER));
    if (!hit || !hit->collider)
        return;
    engine::SceneObject& wall = hit->collider->gameObject();
    currentParent = wall;
    // The wrapper goes under the wall, not this node, so the copy keeps its place inside the
    // wrapper.
    if (engine::SceneObject* wrapper = Wrapper())
        wrapper->SetParent(&wall, true);
    // A wall without a WallInteraction still becomes the parent, but parentId keeps its previous
    // value.
    if (const auto* interaction = wall.GetComponent<WallInteraction>())
        parentId = interaction->wallId;
}

// Erasing the id drops the registry entry for both copies at once. The scene node itself is not
// removed here.
void FurnitureController::Destroy() {
    FurnitureReferenceManger* registry = FurnitureReferenceManger::Instance();
    if (!registry || inert)
        return;
    const FurnitureReferenceManger::FurnitureControllerHolder* pair = registry->Find(id);
    if (pair && (pair->Realsize.Get() == this || pair->Dollhouse.Get() == this))
        registry->FurnitureList.erase(id);
}

// Takes the local pose that ResetMyposition restores. Without this call first, a reset puts the
// copy at zero position and angles.
void FurnitureController::SetupObjBehaviour() {
    StartEularAngle = transform().localEulerAngles();
    StartObjposition = transform().localPosition();
}

void FurnitureController::ResetMyposition() {
    transform().SetLocalEulerAngles(StartEularAngle);
    transform().SetLocalPosition(StartObjposition);
}

}  // namespace velmora
