// The office's meeting-room door on the content-service fixture: its real-scale annotation has
// no title, description or target, only the animator state of the door's leaf, which the archive
// attaches through the leaf's extras.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "collaboration/NetworkDirector.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipBinding.h"
#include "engine/archive/ContentArchive.h"
#include "tests/app/AppShellScene.h"
#include "viewers/annotations/DollhouseAnnotationController.h"
#include "viewers/annotations/DollhouseAnnotationManager.h"

namespace app_test {
namespace {

using Action = velmora::DollhouseAnnotationController::AnnotationAction;
using velmora::DollhouseAnnotationManager;

constexpr const char* kDoor = "MeetingRoomDoor";
constexpr float kFrame = 1.0f / 60.0f;

// How far a rotation about Y turns +Z, in degrees.
float TurnDegrees(const engine::Quaternion& rotation) {
    const engine::Vector3 facing = rotation * engine::kForward;
    return std::atan2(facing.x, facing.z) * 180.0f / std::numbers::pi_v<float>;
}

class AnnotationAnimator : public AppShellScene {
protected:
    void SetUp() override {
        StartFresh(true);
        ASSERT_TRUE(SignInAsAda());
        ASSERT_TRUE(OpenOffice());
        ASSERT_TRUE(LoadOfficeSpace());
        ASSERT_TRUE(WalkIn());
        hub().OnPlayAnnotationAnimation.Add([this] { events.push_back("OnPlayAnnotationAnimation"); });
        hub().OnHideActiveAnnotation.Add([this](bool active) {
            events.push_back(active ? "OnHideActiveAnnotation(true)" : "OnHideActiveAnnotation(false)");
        });
    }
    // The real-scale model, where the door stands, shows once the viewer walks in: a double tap
    // on the dollhouse floor beside the sofa.
    bool WalkIn() {
        const auto* sofa = velmora::FurnitureReferenceManger::Instance()->Find(kSofa);
        if (!sofa)
            return false;
        const engine::Vector3 at =
            rig().currentActiveCamera->WorldToScreenPoint(sofa->Dollhouse->Wrapper()->transform().position());
        DoubleTap({at.x + 30, at.y});
        return FramesUntil([&] { return rig().cameraMode == velmora::CameraMode::FreeLookMode; }, 120);
    }
    DollhouseAnnotationManager& annotations() { return *DollhouseAnnotationManager::Instance(); }
    void Sync(const std::string& key, Action action) {
        velmora::NetworkDirector::Instance()->SyncDollhouseAnnotation(annotations().CurrentSpaceId(), key,
                                                                      static_cast<std::int32_t>(action));
    }
    // The space archive's clip of that name.
    engine::AnimationClipPtr Clip(const std::string& name) {
        for (const engine::AnimationClipPtr& clip : spaces().CurrentSpace()->Archive->AnimationClips())
            if (clip->name == name)
                return clip;
        return nullptr;
    }

    std::vector<std::string> events;
};

TEST_F(AnnotationAnimator, ShowingTheDoorSwingsItsLeafOverTheClipAndHidingShutsIt) {
    const velmora::Annotation& door = annotations().allAnnotations.at(kDoor);
    ASSERT_TRUE(door.RealscaleAnimator);
    engine::SceneObject& leaf = door.RealscaleAnimator->gameObject();
    EXPECT_EQ(leaf.name(), door.AnimatorObject);
    ASSERT_TRUE(leaf.activeInHierarchy());
    const engine::AnimationClipPtr clip = Clip(door.AnimatorState);
    ASSERT_TRUE(clip);
    ASSERT_EQ(clip->channels.size(), 1U);
    const engine::AnimationChannel& swing = clip->channels.front();
    ASSERT_EQ(swing.property, engine::AnimationProperty::Rotation);
    const float shut = TurnDegrees(leaf.transform().localRotation());

    // Frames before the open: the leaf rests in its own pose.
    Frames(10);
    EXPECT_NEAR(TurnDegrees(leaf.transform().localRotation()), shut, 1e-3f);

    Sync(kDoor, Action::Show);
    ASSERT_TRUE(annotations().activeAnnotation);
    EXPECT_EQ(events, std::vector<std::string>{"OnPlayAnnotationAnimation"});
    // On the fixed clock the leaf follows the clip frame by frame, turning one way, and holds at
    // its end, a quarter turn from shut.
    std::vector<float> turns;
    const int frames = static_cast<int>(std::ceil(clip->duration / kFrame)) + 10;
    for (int frame = 0; frame <= frames; ++frame) {
        const float expected = TurnDegrees(engine::SampleRotation(swing, static_cast<float>(frame) * kFrame));
        const float turn = TurnDegrees(leaf.transform().localRotation());
        ASSERT_NEAR(turn, expected, 0.5f) << "frame " << frame;
        turns.push_back(turn);
        Frame();
    }
    EXPECT_NEAR(clip->duration, 1.0f, 0.01f);
    EXPECT_TRUE(std::is_sorted(turns.begin(), turns.end()) || std::is_sorted(turns.rbegin(), turns.rend()));
    EXPECT_NEAR(std::abs(turns.back() - shut), 90.0f, 0.5f);

    // The close rebinds the animator: the leaf is shut at once and stays so.
    events.clear();
    Sync("", Action::Hide);
    EXPECT_FALSE(annotations().activeAnnotation);
    EXPECT_EQ(events, std::vector<std::string>{"OnHideActiveAnnotation(false)"});
    EXPECT_NEAR(TurnDegrees(leaf.transform().localRotation()), shut, 1e-3f);
    Frames(30);
    EXPECT_NEAR(TurnDegrees(leaf.transform().localRotation()), shut, 1e-3f);
    EXPECT_EQ(door.RealscaleAnimator->currentStateName(), "");

    // Opened again, it swings again from shut.
    Sync(kDoor, Action::Show);
    Frames(frames);
    EXPECT_NEAR(std::abs(TurnDegrees(leaf.transform().localRotation()) - shut), 90.0f, 0.5f);
    Sync("", Action::Hide);
}

}  // namespace
}  // namespace app_test
