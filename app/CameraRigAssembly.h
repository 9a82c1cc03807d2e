#pragma once

namespace engine {
class Scene;
}

namespace velmora {
class CameraManager;
class VelmoraManager;
}  // namespace velmora

namespace velmora::app {

// Builds the camera rig: the touch movement and the rig manager on one object, CameraMovement
// first so that it reacts to each mode event before the rig (the orbit reset inside the
// OnOrbitMode dispatch then finds orbit input live); the state machine of the orbit and free-look
// virtual cameras; the state machine of the two brains, the orbit brain carrying the main camera;
// the joystick controller (its joysticks come with the HUD). The rig is wired while inactive and
// switched on last, so every component wakes with its references set. The AR camera's fly camera
// is added when the anchoring manager and its AR camera already exist (build the anchoring
// first). Returns the rig, also set as the state holder's cameraManager.
CameraManager& BuildCameraRig(engine::Scene& scene, VelmoraManager& state);

// Puts the keyboard-and-mouse fly camera on the anchoring manager's AR camera, once; nothing when
// there is no AR camera yet.
void AddFlyCameraToARCamera();

}  // namespace velmora::app
