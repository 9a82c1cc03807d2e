#pragma once

#include "engine/scene/Component.h"

namespace velmora {

// A keyboard-and-mouse fly camera for the desktop, on the AR camera: WASD or the arrows move it
// in its own axes, Q and E along its up, R/F or page up/down along world up (Shift for the fast
// speed), and a held right button turns it with the mouse, hiding and locking the cursor. It
// disables itself when it wakes; the rig's AR activation enables it, and even then it acts only
// while VelmoraManager says AR mode. The scene owns it.
class FreeFlyCameraForEditor : public engine::Component {
public:
    float movementSpeed = 10.0f;
    float fastMovementSpeed = 100.0f;
    float freeLookSensitivity = 3.0f;
    bool looking = false;

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    // Hides and locks the cursor while the mouse turns the camera; StopLooking undoes it.
    void StartLooking();
    void StopLooking();

private:
    void Move();
};

}  // namespace velmora
