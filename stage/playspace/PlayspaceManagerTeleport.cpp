// Teleport and floors: dollhouse points into real-scale placements, and the floor switch.
#include <algorithm>

#include "collaboration/RemoteHeadManagerWithCustomHead.h"
#include "content_loading/space/SpaceManager.h"
#include "core/config/APIManager.h"
#include "core/extensions/CustomExtensions.h"
#include "core/platform/VelmoraDebug.h"
#include "core/state/VelmoraManager.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "stage/camera/CameraManager.h"
#include "stage/playspace/PlayspaceManager.h"

namespace velmora {
namespace {

using engine::SceneObject;

// The dollhouse node that the floor switch lowers; the space loader names the model's copy so.
constexpr std::string_view kDollhouseNode = "Dollhouse";
// Entry of the per-user colour list that inactive floor buttons take.
constexpr std::size_t kInactiveFloorColor = 16;
// The ring's share of the dollhouse's size, and the margin left around it.
constexpr float kRingFill = 0.75f;
constexpr float kRingMargin = 0.9f;

// Null while the state manager is missing or has no space manager; callers test the result before
// using it.
SpaceManager* Spaces() {
    VelmoraManager* state = VelmoraManager::Instance();
    return state ? state->spaceManager.Get() : nullptr;
}

CameraManager* Cameras() {
    VelmoraManager* state = VelmoraManager::Instance();
    return state ? state->cameraManager.Get() : nullptr;
}

// A missing container and an empty one both give nullptr.
SceneObject* FirstChild(const engine::Ref<SceneObject>& container) {
    return container && container->childCount() > 0 ? container->GetChild(0) : nullptr;
}

// Lets optional parts of a floor stay unset without a check at each call.
void SetActive(const engine::Ref<SceneObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

// A floor button: child 0 is the selection mark, child 1 carries the image that shows the state.
void MarkButton(const DollhouseFloor& floor, bool selected, const std::optional<engine::Color>& color) {
    SceneObject* button = floor.ButtonReference.Get();
    if (!button)
        return;
    // The child counts are tested one by one, so a button with just the mark still shows its
    // selection.
    if (button->childCount() > 0)
        button->GetChild(0)->SetActive(selected);
    // Without a colour the image keeps the one it had, while the selection mark above has already
    // changed.
    if (button->childCount() > 1 && color) {
        if (auto* image = button->GetChild(1)->GetComponent<engine::Image>())
            image->color = *color;
    }
}

std::optional<engine::Color> SecondaryColor() {
    if (const APIManager* api = APIManager::Instance())
        return api->GetAppConfig().SecondaryColor();
    return std::nullopt;
}

// Entry 16 of the per-user colours, the last entry of a shorter list.
std::optional<engine::Color> InactiveFloorColor() {
    const APIManager* api = APIManager::Instance();
    // The empty list must leave here: size() - 1 would wrap around to a huge number, min would
    // pick 16, and the read would run past the end.
    if (!api || api->GetAppConfig().UserColors().empty())
        return std::nullopt;
    const std::vector<engine::Color>& colors = api->GetAppConfig().UserColors();
    // With 5 colours the index is 4; with 20 it is 16.
    return colors[std::min(kInactiveFloorColor, colors.size() - 1)];
}

}  // namespace

// ---- Scale and locations ----

SceneObject* PlayspaceManager::ScaleRootOf(SceneObject* current,
                                           const engine::Ref<SceneObject>& container) const {
    // The current model, not the container's first child: a replaced space's model stays first
    // under its container until the end of the frame in which the new one loads.
    if (current && container && current->IsChildOf(*container))
        return current;
    // Used when there is no current model or it does not hang below this container.
    return FirstChild(container);
}

std::optional<float> PlayspaceManager::ScaleRatio() const {
    const SceneObject* real = ScaleRootOf(CurrentRealSizeModel(), RealSizeModelContainer);
    const SceneObject* dollhouse = ScaleRootOf(CurrentDollHouseModel(), DollhouseModelContainer);
    if (!real || !dollhouse)
        return std::nullopt;
    const float dollhouseScale = dollhouse->transform().lossyScale().x;
    if (dollhouseScale == 0.0f)
        return std::nullopt;
    return real->transform().lossyScale().x / dollhouseScale;
}

// Finds where the real-scale model's origin must go so that the real counterpart of a dollhouse
// point lands on the shared collection. The result is in the shared collection's local space, and
// callers turn it back with TransformPoint.
engine::Vector3 PlayspaceManager::CalculateTeleportLocation(const engine::Vector3& position) const {
    const SceneObject* dollhouse = ScaleRootOf(CurrentDollHouseModel(), DollhouseModelContainer);
    const std::optional<float> k = ScaleRatio();
    // The zero vector returned here is a valid location too: a caller that applies it puts the
    // model's origin on the shared collection.
    if (!dollhouse || !k || !SharedCollection) {
        VelmoraDebug::LogError("ERROR Calculate Teleport: no model roots or shared collection");
        return engine::Vector3(0.0f);
    }
    const engine::Transform& shared = SharedCollection->transform();
    // With a ratio of 20, a dollhouse at (1, 1, 0) and a point at (1.1, 1, 0.2), the model is
    // placed at (-2, 0, -4) from the shared collection. The point lies (2, 0, 4) from the model's
    // origin at real scale, so the two cancel.
    const engine::Vector3 world = shared.position() + *k * (dollhouse->transform().position() - position);
    return shared.InverseTransformPoint(world);
}

// ---- Teleports ----

void PlayspaceManager::TeleportToLocation(const engine::Vector3& telportLocationPoint,
                                          std::int32_t ActiveFLoorId) {
    // Cleared first, so a floor id of -1, an unknown id or a floor without a root leaves kNoFloor,
    // which CurrentMeepleShown treats as the ground floor.
    LastMeepleFloorPosition = kNoFloor;
    if (ActiveFLoorId != -1) {
        if (const SpaceManager* spaces = Spaces()) {
            const auto& floors = spaces->dollhouseFloorsList;
            const auto floor = std::find_if(floors.begin(), floors.end(), [&](const auto& candidate) {
                // The list may hold null entries, so the pointer is tested before its index.
                return candidate && candidate->Index == ActiveFLoorId;
            });
            // The floor is remembered by its root's local height, the value CurrentMeepleShown
            // compares with the active floor.
            if (floor != floors.end() && (*floor)->Root)
                LastMeepleFloorPosition = (*floor)->Root->transform().localPosition().y;
        }
    }
    SceneObject* realscale = CurrentRealSizeModel();
    SceneObject* dollhouse = CurrentDollHouseModel();
    if (realscale && SharedCollection) {
        // Set just when there is a model to move and a shared collection to place it by.
        teleported_ = true;
        realscale->transform().SetPosition(
            SharedCollection->transform().TransformPoint(telportLocationPoint));
        if (dollhouse)
            realscale->transform().SetRotation(dollhouse->transform().rotation());
    }
    // The free-look reset puts the shared collection back at the origin; in AR it stands where
    // it was anchored and must stay there.
    CameraManager* cameras = Cameras();
    if (cameras && cameras->cameraMode != CameraMode::ARMode)
        cameras->ResetFreeLookCameraPosition();
}

// Turns a tap on the dollhouse into a teleport. The marker is refreshed last, because
// TeleportToLocation first has to record the floor that CurrentMeepleShown reads.
void PlayspaceManager::TeleportToLocationOnTap(const engine::Vector3& hitPos, std::int32_t ActiveFLoorId) {
    if (auto* heads = RemoteHeadManagerWithCustomHead::Instance()) {
        SceneObject* holder = heads->RemoteMeepleHolder.Get();
        if (holder && holder->childCount() > 0)
            holder->GetChild(0)->SetActive(true);
    }
    // With no ratio the division below uses 1; CalculateTeleportLocation then logs the problem
    // itself.
    const float k = ScaleRatio().value_or(1.0f);
    // SwitchFloors lowers the dollhouse but not the real-scale model, so the tap is raised by the
    // same amount at dollhouse size. For a floor at height 3 the offset is -3; at a ratio of 20 a
    // tap at y = 1 becomes 1.15.
    const engine::Vector3 point(hitPos.x, hitPos.y - CurrentFloorOffset / k, hitPos.z);
    TeleportToLocation(CalculateTeleportLocation(point), ActiveFLoorId);
    SetActive(CurrentMeeple, CurrentMeepleShown());
}

// The local user's marker shows on the floor where the meeple was last placed, and on the ground
// floor (index 1: levels count from 1) when it stands on no known floor.
bool PlayspaceManager::CurrentMeepleShown() const {
    // Before a floor has been chosen there is nothing to compare with, and the marker shows.
    if (!ActiveFloor)
        return true;
    if (LastMeepleFloorPosition == kNoFloor)
        return ActiveFloor->Index == 1;
    // Exact comparison of floats works here because both sides are read from a floor root's local
    // height and not calculated.
    return ActiveFloor->Root && LastMeepleFloorPosition == ActiveFloor->Root->transform().localPosition().y;
}

// Moves the real-scale model like TeleportToLocation, but adds the camera's offset and leaves
// teleported_ and the remembered floor alone.
void PlayspaceManager::TeleportCamera(const engine::Vector3& teleportLocation) {
    SceneObject* realscale = CurrentRealSizeModel();
    const CameraManager* cameras = Cameras();
    if (!realscale || !SharedCollection)
        return;
    engine::Vector3 camera(0.0f);
    // The offset is measured in this object's own space; without an active camera it stays zero
    // and the model goes to the plain location.
    if (cameras && cameras->currentActiveCamera)
        camera = transform().InverseTransformPoint(cameras->currentActiveCamera->transform().position());
    realscale->transform().SetPosition(SharedCollection->transform().TransformPoint(teleportLocation) +
                                       camera);
    engine::Vector3 local = realscale->transform().localPosition();
    // Done after the world placement, so neither the camera's height nor that of the location
    // lifts the model off its parent's ground level.
    local.y = 0.0f;
    realscale->transform().SetLocalPosition(local);
    if (SceneObject* dollhouse = CurrentDollHouseModel())
        realscale->transform().SetRotation(dollhouse->transform().rotation());
}

// ---- Floors ----

void PlayspaceManager::SwitchFloors(const std::shared_ptr<DollhouseFloor>& newFloor) {
    if (!newFloor)
        return;
    // Choosing the floor that is already active skips the switch and just refreshes the marker at
    // the end.
    if (!ActiveFloor || newFloor->Index != ActiveFloor->Index) {
        SceneObject* lowered = GetChildByName(CurrentDollHouseModel(), kDollhouseNode);
        const SpaceManager* spaces = Spaces();
        // Checked before anything changes, so a failed switch leaves ActiveFloor, the buttons and
        // the offset as they were.
        if (!lowered || !newFloor->Root || !spaces) {
            engine::Log::Error("SwitchFloors: floor " + std::to_string(newFloor->Index) +
                               " has no root or the space has no \"Dollhouse\" node; the floor stays");
        } else {
            engine::Log::Info("SWITCH FLOORS TO " + std::to_string(newFloor->Index));
            // Must precede the loop, which compares each floor's index with the new ActiveFloor.
            ActiveFloor = newFloor;
            const std::optional<engine::Color> selected = SecondaryColor();
            const std::optional<engine::Color> inactive = InactiveFloorColor();
            for (const std::shared_ptr<DollhouseFloor>& floor : spaces->dollhouseFloorsList) {
                if (!floor)
                    continue;
                const bool active = floor->Index == ActiveFloor->Index;
                MarkButton(*floor, active, active ? selected : inactive);
                SetActive(floor->FullResFloor, active);
                SetActive(floor->LowResAboveFloor, false);
                SetActive(floor->LowResBelowFloor, false);
                if (!active)
                    continue;
                // The node is moved down by the floor's own height: a floor at 3 puts it at -3,
                // which brings that floor to level 0. The node is inactive during the move and
                // ends active whatever its state was before.
                const float height = newFloor->Root->transform().localPosition().y;
                lowered->SetActive(false);
                lowered->transform().SetLocalPosition(engine::Vector3(0.0f, -height, 0.0f));
                lowered->SetActive(true);
                // TeleportToLocationOnTap reads this to undo the lowering, so it must match the
                // position just set.
                CurrentFloorOffset = -height;
                floor->CurrentDelta = -height;
                const SceneObject* model = CurrentDollHouseModel();
                engine::Log::Info("CHANGING " + (model ? model->name() : std::string()) + " TO " +
                                  std::to_string(CurrentFloorOffset));
            }
        }
    }
    // Reached for each non-null floor, also after a failed switch, so the marker agrees with
    // whichever floor is active now.
    SetActive(CurrentMeeple, CurrentMeepleShown());
}

// Without a ring there is no size to fit to, and the dollhouse keeps its scale.
void PlayspaceManager::SetDollHouse(SceneObject& dollhouse) {
    if (dollhouseRing)
        SetDollhouseSize(dollhouse, *dollhouseRing, kRingFill);
}

// Fits the dollhouse to a length between the side of a square inside the ring and the ring's full
// width, then takes off a margin.
void PlayspaceManager::SetDollhouseSize(SceneObject& dollhouse, const SceneObject& ringBound,
                                        float scaleFactor) {
    const engine::Renderer* ring = ringBound.GetComponent<engine::Renderer>();
    if (!ring)
        return;
    const engine::Vector3 size = ring->bounds().size();
    // The largest extent is used, so it does not matter along which axes the ring lies.
    const float diagonal = std::max({size.x, size.y, size.z});
    const float side = CustomExtensions::SquareSideLength(diagonal);
    // A factor of 0 gives the side and 1 the diagonal; values outside are clamped. With a side of
    // 1.0, a diagonal of 1.4 and a factor of 0.75 the length is 1.3.
    const float length = side + std::clamp(scaleFactor, 0.0f, 1.0f) * (diagonal - side);
    CustomExtensions::FitInside(dollhouse, length, true, false, true);
    // Applied on top of the fitted scale, so it has to follow FitInside; a fit to 1.3 ends at
    // 1.17.
    dollhouse.transform().SetLocalScale(dollhouse.transform().localScale() * kRingMargin);
}

}  // namespace velmora
