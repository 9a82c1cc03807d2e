/*
 * Shows one shared marker and places it by object family each time it is asked for.
 * ShowLoadingDots activates the marker first, then takes the pose of the active furniture or the
 * last spawn pose and offsets it. Without a playspace, or for a family it has no branch for, the
 * marker shows where it last stood.
 */
#include "ui/menus/WorldspaceUI.h"

#include "core/platform/Constants.h"
#include "core/state/VelmoraManager.h"
#include "stage/interactables/FurnitureController.h"
#include "stage/playspace/PlayspaceManager.h"
#include "stage/presentation/Billboard.h"

namespace velmora {
namespace {

constexpr float kFloorLift = 1.0f;
constexpr float kFloorStep = 0.3f;
constexpr float kWallStep = 0.05f;

}  // namespace

void WorldspaceUI::ShowLoadingDots(const std::string& family) {
    if (!loadingDots)
        return;
    engine::SceneObject& dots = *loadingDots;
    dots.SetActive(true);
    VelmoraManager* state = VelmoraManager::Instance();
    const PlayspaceManager* playspace = state ? state->playspaceManager.Get() : nullptr;
    if (!playspace)
        return;
    const FurnitureController* active = playspace->ActiveFurnitureObject.Get();
    const engine::Vector3 position = active ? active->transform().position() : playspace->lastSpawnPosition;
    const engine::Quaternion rotation =
        active ? active->transform().rotation() : playspace->lastSpawnRotation;
    engine::Transform& marker = dots.transform();
    auto* billboard = dots.GetComponent<Billboard>();
    if (family == Constant::FAMILY_FURNITURE || family == Constant::FAMILY_ONFLOOR) {
        if (billboard)
            billboard->SetEnabled(true);
        marker.SetPosition(position + engine::kUp * kFloorLift);
        const float yaw = marker.eulerAngles().y;
        // Yaws 90 and 270 face opposite ways; stepping back by 0.3 at the one and forward by 0.3
        // at the other moves the marker to the same side.
        marker.SetPosition(marker.position() + marker.forward() * (yaw > 180.0f ? kFloorStep : -kFloorStep));
    } else if (family == Constant::FAMILY_ONWALL) {
        if (billboard)
            billboard->SetEnabled(false);
        marker.SetPositionAndRotation(position, rotation);
        // The step comes before the half turn below, which reverses forward and would send the
        // marker the other way.
        marker.SetPosition(marker.position() + marker.forward() * kWallStep);
        const engine::Vector3 euler = marker.eulerAngles();
        marker.SetEulerAngles({euler.x, euler.y + 180.0f, euler.z});
    }
}

void WorldspaceUI::HideLoadingDots() {
    if (loadingDots)
        loadingDots->SetActive(false);
}

}  // namespace velmora
