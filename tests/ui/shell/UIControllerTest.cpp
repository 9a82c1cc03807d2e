/*
 * Exercises UIController's actions without the full shell: moving between panels, toggling the
 * joystick with its follow camera, and muting the recorder. SetUp wires hand-made objects into the
 * controller's public fields and steps one frame. The tests then call the controller directly and
 * read the effects from those same objects. Later steps in a test build on the state left by
 * earlier ones, so their order matters.
 */
#include <gtest/gtest.h>

#include "collaboration/ReflectionManager.h"
#include "collaboration/VoiceCommunication.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/loop/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "ui/shell/UIController.h"

namespace {

using engine::SceneObject;

// The controller with its own three panels, a follow camera, the on-screen joystick, the
// follow-view manager and a recorder, in a bare scene.
class UIControllerActions : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Scene& scene = engine.scene();
        controller = &scene.CreateObject("UIController").AddComponent<velmora::UIController>();
        // The same pointers are kept here and in the controller's screen list, so a test can
        // compare backScreen with a panel directly.
        for (std::size_t i = 0; i < panels.size(); ++i) {
            panels[i] = &scene.CreateObject("Panel" + std::to_string(i));
            controller->allMobileScreens[i] = panels[i];
        }
        follow = &scene.CreateObject("FollowCamera");
        follow->AddComponent<engine::Camera>();
        follow->AddComponent<engine::CameraBrain>();
        // Starts hidden, so that the first joystick toggle has a visible effect.
        follow->SetActive(false);
        controller->followMobileCamera = follow;
        joystick = &scene.CreateObject("Joystick");
        controller->mobileVirtualJoystick = joystick;
        reflection = &scene.CreateObject("ReflectionManager").AddComponent<velmora::ReflectionManager>();
        recorder = &scene.CreateObject("Recorder").AddComponent<velmora::VoiceCommunication>();
        controller->MyAudioPrefab = recorder;
        engine.Step(1.0f / 60.0f);
    }

    // Owns the scene that the raw pointers below point into, so they are usable just as long as
    // this object lives.
    engine::Engine engine;
    velmora::UIController* controller = nullptr;
    std::array<SceneObject*, 3> panels{};
    SceneObject* follow = nullptr;
    SceneObject* joystick = nullptr;
    velmora::ReflectionManager* reflection = nullptr;
    velmora::VoiceCommunication* recorder = nullptr;
};

TEST_F(UIControllerActions, GoingBackReturnsToTheLastPanelThatWasShowing) {
    controller->GoToScreen(panels[0]);
    controller->GoToScreen(panels[2]);
    EXPECT_EQ(controller->backScreen.Get(), panels[0]);
    controller->GoToScreenBack();
    EXPECT_TRUE(panels[0]->activeSelf());
    EXPECT_FALSE(panels[2]->activeSelf());
    // With none showing, the remembered panel stays.
    panels[0]->SetActive(false);
    // Going back moved from panel 2 to panel 0, which left panel 2 remembered. Panel 0 has been
    // hidden by hand, so this call finds nothing showing and must not overwrite that. The same
    // holds for the nullptr call after panel 1 is hidden, hence panel 2 at the end.
    controller->GoToScreen(panels[1]);
    panels[1]->SetActive(false);
    controller->GoToScreen(nullptr);
    EXPECT_EQ(controller->backScreen.Get(), panels[2]);
}

TEST_F(UIControllerActions, TheJoystickToggleSwitchesTheFollowCameraUnlessAnotherViewIsFollowed) {
    controller->ToggleJoystick();
    EXPECT_TRUE(controller->toggleJoystick);
    EXPECT_TRUE(follow->activeSelf());
    // The toggle moves the depth as well as the active flag: 1 while the follow camera is on, -1
    // once it is off again.
    EXPECT_EQ(follow->GetComponent<engine::Camera>()->depth, 1.0f);
    EXPECT_TRUE(follow->GetComponent<engine::CameraBrain>()->IsEnabled());

    // Set by hand so that its clearing can be seen when the joystick goes off. With user 7 being
    // followed, the next toggle has to be ignored and toggleJoystick stays true.
    reflection->isOnScreenJoystickOn = true;
    reflection->currentFollowingUserID = 7;
    controller->ToggleJoystick();
    EXPECT_TRUE(controller->toggleJoystick);

    // With nobody followed the same call goes through, switching off the camera, the joystick
    // object and the manager's flag together.
    reflection->currentFollowingUserID = velmora::ReflectionManager::kNobody;
    controller->ToggleJoystick();
    EXPECT_FALSE(controller->toggleJoystick);
    EXPECT_FALSE(follow->activeSelf());
    EXPECT_EQ(follow->GetComponent<engine::Camera>()->depth, -1.0f);
    EXPECT_FALSE(joystick->activeSelf());
    EXPECT_FALSE(reflection->isOnScreenJoystickOn);
}

TEST_F(UIControllerActions, MuteActionsSwitchTheRecordersTransmission) {
    // MuteSelfPc flips the state: the first call stops transmission, the second restores it and
    // leaves IsMuted false.
    controller->MuteSelfPc();
    EXPECT_FALSE(recorder->transmitting);
    controller->MuteSelfPc();
    EXPECT_TRUE(recorder->transmitting);
    EXPECT_FALSE(controller->IsMuted);
    // MuteSelf acts on the recorder alone. Transmission stops while IsMuted stays false, so the
    // two cannot be read as one value.
    controller->MuteSelf(true);
    EXPECT_FALSE(recorder->transmitting);
    EXPECT_FALSE(controller->IsMuted);
    // Without a recorder the flip must not happen either, otherwise IsMuted would report a mute
    // that silenced nothing.
    controller->MyAudioPrefab = nullptr;
    controller->MuteSelfPc();
    EXPECT_FALSE(controller->IsMuted);
}

}  // namespace
