#pragma once

#include "core/platform/XRUtility.h"
#include "engine/math/Math.h"
#include "training/records/PanelLocationData.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace velmora::panel_placement {

// What the handles of the slide panel share.

inline constexpr bool kPhoneOrTablet =
    XRUtility::DevicePlatform == DevicePlatform::Android || XRUtility::DevicePlatform == DevicePlatform::iOS;

// Whether the head-mounted display is active, when the handles take no pointer input.
bool HeadMountedDisplayActive();

// The camera the scene is seen through; null when there is none.
engine::Camera* ActiveCamera();

// The placement record of the panel where it stands now, with the given scale: the slide deck's
// current panel id, the open project, floor and step, and the panel's position local to the
// real-scale model (the world position when no model is loaded).
PanelLocationData Build(const engine::SceneObject& panel, const engine::Vector3& scale);

// Hands that placement to the command director, which stores it and places the panel of every
// member of a session there.
void Sync(const engine::SceneObject& panel, const engine::Vector3& scale);

}  // namespace velmora::panel_placement
