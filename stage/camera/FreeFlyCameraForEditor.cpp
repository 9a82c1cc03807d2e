/*
 * Polls keyboard and mouse once a frame and applies them to the object's own transform. Update
 * returns early outside AR mode, then moves, then turns if looking is already set, and handles the
 * button edges last, so a press begins to turn the camera on the following frame. The looking flag
 * and the cursor state change together in StartLooking and StopLooking, and disabling the
 * component mid-look goes through StopLooking so the cursor is released.
 */
#include "stage/camera/FreeFlyCameraForEditor.h"

#include "core/state/VelmoraManager.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/scene/Transform.h"

namespace velmora {
namespace {

using engine::Input;
using engine::KeyCode;

constexpr int kRightButton = 1;

bool Held(KeyCode key, KeyCode alternative = KeyCode::None) {
    return Input::GetKey(key) || (alternative != KeyCode::None && Input::GetKey(alternative));
}

// Without a VelmoraManager this reads as false, so the camera stays still.
bool InARMode() {
    const VelmoraManager* state = VelmoraManager::Instance();
    return state && state->IsARMode();
}

}  // namespace

void FreeFlyCameraForEditor::Awake() {
    SetEnabled(false);
}

void FreeFlyCameraForEditor::OnDisable() {
    // The guard leaves the cursor alone when this component had not taken it.
    if (looking)
        StopLooking();
}

void FreeFlyCameraForEditor::Update() {
    if (!InARMode())
        return;
    Move();
    if (looking) {
        // Mouse Y is subtracted from the pitch: 2 at sensitivity 3 takes 10 degrees to 4. Roll is
        // rewritten as 0 on each turn.
        const engine::Vector3 angles = transform().localEulerAngles();
        transform().SetLocalEulerAngles({angles.x - Input::GetAxis("Mouse Y") * freeLookSensitivity,
                                         angles.y + Input::GetAxis("Mouse X") * freeLookSensitivity, 0.0f});
    }
    if (Input::GetMouseButtonDown(kRightButton)) {
        StartLooking();
    } else if (Input::GetMouseButtonUp(kRightButton)) {
        StopLooking();
    }
}

void FreeFlyCameraForEditor::Move() {
    const bool fast = Held(KeyCode::LeftShift, KeyCode::RightShift);
    // Frame time turns the speed into a distance: 10 over a 0.02 s frame gives 0.2 units.
    const float step = (fast ? fastMovementSpeed : movementSpeed) * engine::Time::deltaTime();
    engine::Transform& t = transform();
    engine::Vector3 move(0.0f);
    if (Held(KeyCode::A, KeyCode::LeftArrow))
        move -= t.right();
    if (Held(KeyCode::D, KeyCode::RightArrow))
        move += t.right();
    if (Held(KeyCode::W, KeyCode::UpArrow))
        move += t.forward();
    if (Held(KeyCode::S, KeyCode::DownArrow))
        move -= t.forward();
    if (Held(KeyCode::Q))
        move += t.up();
    if (Held(KeyCode::E))
        move -= t.up();
    if (Held(KeyCode::R, KeyCode::PageUp))
        move += engine::kUp;
    if (Held(KeyCode::F, KeyCode::PageDown))
        move -= engine::kUp;
    // Opposing keys cancel to zero, while W with D sums to a length of about 1.41 steps.
    t.SetPosition(t.position() + move * step);
}

void FreeFlyCameraForEditor::StartLooking() {
    looking = true;
    engine::Cursor::SetVisible(false);
    engine::Cursor::SetLockState(engine::CursorLockMode::Locked);
}

void FreeFlyCameraForEditor::StopLooking() {
    looking = false;
    engine::Cursor::SetVisible(true);
    engine::Cursor::SetLockState(engine::CursorLockMode::None);
}

}  // namespace velmora
