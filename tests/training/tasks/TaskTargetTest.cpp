// Task nodes: the target made tappable with its hoop marker, the cockpit controls a tap turns, the
// waits after a tap and a dwell, and what closing the training leaves on the targets.
#include <gtest/gtest.h>

#include "tests/training/tasks/TrainingModelScene.h"
#include "training/interaction/AddSprite.h"
#include "training/interaction/AnnotationInteractionManager.h"
#include "training/interaction/GazeProg.h"
#include "training/records/NodeTaskClass.h"

namespace training_test {
namespace {

// Arms a task target through the runner, taps it or gazes at a sign, steps time, and reads back
// the current node, the components and the controls' rotations. ShowTask lays out a short node
// list, makes the task step current and hands its medium to the runner, which holds that step
// between calls. Tap needs a target that has been armed first, and time has to be stepped after
// it, since the continue comes 1.5 s later. The node ids count the continues: kNextNode means the
// walk went on once, kAfterNextNode twice.
constexpr int kTaskNode = 70;
constexpr int kNextNode = 71;
constexpr int kAfterNextNode = 72;

// The runner gets a task as the text content of a medium, so the record is turned into JSON here.
std::string TaskText(const std::string& target, int progressionType) {
    velmora::NodeTaskClass task;
    task.TargetObject = target;
    task.Title = "Task";
    task.TextPanel = "Tap the target";
    task.ProgressionType = progressionType;
    return engine::json::ToString(task);
}

// A quaternion and its negation are the same rotation, so the sign of the dot product is dropped:
// 327 and -33 degrees about one axis match. For unit quaternions the dot is the cosine of half the
// angle between them, so 0.9999 lets about 1.6 degrees pass.
bool SameRotation(const engine::Quaternion& a, const engine::Quaternion& b) {
    return std::abs(glm::dot(a, b)) > 0.9999f;
}

class TaskTargetTest : public TrainingModelScene {
protected:
    // The task node current and shown, as the dispatch shows its task medium; the walk goes on to
    // kNextNode, then kAfterNextNode.
    void ShowTask(const std::string& target, int progressionType) {
        const Medium medium = MediumOf(701, 25, TaskText(target, progressionType));
        // The trailing 1 is a position in this list, not a node id, and picks kTaskNode. The
        // second argument of NodeOf names the node that follows.
        ShowNodes({NodeOf(69, 0), NodeOf(kTaskNode, kNextNode, {medium}), NodeOf(kNextNode, kAfterNextNode),
                   NodeOf(kAfterNextNode, 0)},
                  1);
        // Has to come after ShowNodes, because Current() dereferences the step that ShowNodes
        // stores.
        runner_->NodeTaskPanel(medium, Current());
        harness_.StepFrames(2);  // the new components start
    }
    // Null both when the target has no AddSprite and when that component holds no sprite.
    static SceneObject* Marker(SceneObject& target) {
        const auto* hoop = target.GetComponent<velmora::AddSprite>();
        return hoop ? hoop->_sprite.Get() : nullptr;
    }
};

// ---- Hoop markers ----

struct HoopCase {
    const char* target;
    int progressionType;
    bool hoop;
    // The marker's expected rotation in world space. Rows without a hoop leave it at zero, and it
    // is not compared for them.
    Vector3 worldAngles{0.0f};
};

class HoopMarkerTest : public TaskTargetTest, public ::testing::WithParamInterface<HoopCase> {};

TEST_P(HoopMarkerTest, LiesFlatOnALeafTargetExceptForTypeTwo) {
    const HoopCase& row = GetParam();
    ShowTask(row.target, row.progressionType);
    SceneObject* target = Reference(row.target);
    ASSERT_NE(target, nullptr);
    EXPECT_TRUE(target->activeSelf());
    EXPECT_NE(target->GetComponent<velmora::TouchInteractionManager>(), nullptr);
    SceneObject* marker = Marker(*target);
    // Such a target is still shown and tappable, as checked above; only the marker component must
    // be absent.
    if (!row.hoop) {
        EXPECT_EQ(target->GetComponent<velmora::AddSprite>(), nullptr);
        return;
    }
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->parent(), target);
    EXPECT_NE(marker, playspace_->goForHoop.Get()) << "the marker is a copy of the template";
    ExpectNear(marker->transform().localPosition(), Vector3(0.0f), 1e-4f);
    // Compares the world rotation, not the local one, while the position above is checked relative
    // to the target.
    EXPECT_TRUE(SameRotation(marker->transform().rotation(), engine::Euler(row.worldAngles)));
}

INSTANTIATE_TEST_SUITE_P(Targets, HoopMarkerTest,
                         ::testing::Values(HoopCase{"Ref_MainValve", 1, true, {90, 0, 0}},
                                           HoopCase{"Ref11", 3, true, {180, 0, 0}},  // the "$Ref11" node
                                           HoopCase{"Ref_FireCabinet", 1, false},    // has children
                                           HoopCase{"Ref_MainValve", 2, false},
                                           HoopCase{"Ref_MainValve", 9, true, {90, 0, 0}}));  // unknown: as 1

// ---- Cockpit controls ----

struct CockpitCase {
    int progressionType;
    const char* control;
    // A pointer to the runner's member, so that one test body can check a different field for each
    // progression type.
    engine::Ref<SceneObject> AgentTrainingUI::*field;
    Vector3 start;   // the control's local angles before the tap
    Vector3 turned;  // after it: the start's other angles kept
    Vector3 reset;   // at the end of the training
};

class CockpitTest : public TaskTargetTest, public ::testing::WithParamInterface<CockpitCase> {};

TEST_P(CockpitTest, ATapTurnsItsControlToAnAbsoluteAngleAndTheEndPutsItBack) {
    const CockpitCase& row = GetParam();
    SceneObject* control = Named(row.control);
    ASSERT_NE(control, nullptr);
    control->transform().SetLocalEulerAngles(row.start);
    // Picks a control other than the tapped one: type 3 taps the knob, so the thrust lever is
    // watched; the other types leave the knob alone.
    SceneObject* untouched = Named(row.progressionType == 3 ? "Lever_ThrustEng1" : "Knob_StartLeft");
    const engine::Quaternion untouchedPose = untouched->transform().localRotation();

    // The second round starts from the already turned control and expects the same angle. A
    // relative turn would show here: the knob would go from 20 to 40 degrees instead of staying at
    // 20.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ShowTask("Ref11", row.progressionType);
        // The first task arms and highlights; the same target of the next task keeps its arming.
        if (round == 0) {
            EXPECT_EQ(control->GetChild(0)->GetComponent<engine::MeshRenderer>()->material()->shader,
                      "Unlit/Color");
        }
        Tap(*Reference("Ref11"));
        // Long enough for the turn to finish and still short of the 1.5 s after which the task
        // continues.
        Seconds(0.4f);
        EXPECT_TRUE(SameRotation(control->transform().localRotation(), engine::Euler(row.turned)));
        EXPECT_EQ((runner_->*row.field).Get(), control);
        EXPECT_EQ(control->GetChild(0)->GetComponent<engine::MeshRenderer>()->material()->shader,
                  "Unlit/Texture");
        // Brings the time since the tap to about 1.7 s, just past the wait.
        Seconds(1.3f);
        EXPECT_EQ(CurrentNode(), kNextNode) << "the task continues 1.5 s after the tap";
    }

    runner_->SorvaneReset();
    // The reset goes to a fixed rest pose, not to the angles before the tap: the fuel lever starts
    // at {0, 30, 0} and ends at {358, 0, 0}. Wrapped makes a stored -2 read as 358.
    ExpectNear(Wrapped(control->transform().localEulerAngles()), row.reset);
    EXPECT_TRUE(SameRotation(untouched->transform().localRotation(), untouchedPose)) << "never tapped";
}

INSTANTIATE_TEST_SUITE_P(
    Controls, CockpitTest,
    ::testing::Values(
        CockpitCase{3, "Knob_StartLeft", &AgentTrainingUI::knobGO, {0, 0, 15}, {0, 20, 15}, {0, 0, 0}},
        CockpitCase{
            4, "Switch_EngineStartSelection", &AgentTrainingUI::switchGO, {10, 0, 0}, {10, 0, 60}, {0, 0, 0}},
        CockpitCase{5, "Lever_Fuel_01", &AgentTrainingUI::leverGO, {0, 30, 0}, {327, 30, 0}, {358, 0, 0}},
        CockpitCase{
            6, "Lever_ThrustEng1", &AgentTrainingUI::thrusterGO, {0, 0, 0}, {327, 0, 0}, {358, 0, 0}}));

// ---- Taps and waits ----

TEST_F(TaskTargetTest, ASecondTapDuringTheWaitIsIgnored) {
    ShowTask("Ref_MainValve", 1);
    SceneObject& valve = *Reference("Ref_MainValve");
    Tap(valve);
    Seconds(0.5f);
    Tap(valve);
    // About 3.5 s after the first tap and 3 s after the second, so a continue from either would
    // have happened by now; a second one would have reached kAfterNextNode.
    Seconds(3.0f);
    EXPECT_EQ(CurrentNode(), kNextNode) << "one continue, not two";
}

TEST_F(TaskTargetTest, ATargetOfAStepNoLongerShownDoesNotAnswer) {
    ShowTask("Ref_MainValve", 1);
    // ShowNodes takes the list by value, so the runner's own list is copied before it is assigned
    // back. Position 2 is kNextNode; the valve keeps the tap component it got from the earlier
    // step.
    ShowNodes(runner_->MJRC.response.data, 2);  // the walk has moved on to kNextNode
    Tap(*Reference("Ref_MainValve"));
    Seconds(2.0f);
    EXPECT_EQ(CurrentNode(), kNextNode);
}

TEST_F(TaskTargetTest, ArmingReplacesOnlyEarlierTapAndDwellComponents) {
    SceneObject& valve = *Reference("Ref_MainValve");
    valve.AddComponent<velmora::GazeProg>();
    valve.AddComponent<velmora::TouchInteractionManager>();  // left by a state-machine step
    // The old components get a frame of their own before the task arms the same object.
    harness_.StepFrames(1);
    ShowTask("Ref_MainValve", 1);
    EXPECT_NE(valve.GetComponent<engine::MeshRenderer>(), nullptr);
    EXPECT_NE(valve.GetComponent<engine::BoxCollider>(), nullptr);
    EXPECT_EQ(valve.GetComponent<velmora::GazeProg>(), nullptr);
    // One of each, so arming replaces the earlier tap component instead of adding a second that
    // would also receive presses.
    EXPECT_EQ(valve.GetComponents<velmora::TouchInteractionManager>().size(), 1u);
    EXPECT_EQ(valve.GetComponents<velmora::AnnotationInteractionManager>().size(), 1u);
    EXPECT_EQ(finder_->m_Target.Get(), &valve);
}

TEST_F(TaskTargetTest, ClosingTheTrainingTakesOffTargetsAndShowsWhatTasksHid) {
    SceneObject& valve = *Reference("Ref_MainValve");
    ShowTask("Ref_MainValve", 1);
    // Preconditions: showing the valve's task has hidden the other references, otherwise finding
    // them active after the close would prove nothing.
    ASSERT_FALSE(Reference("Ref11")->activeSelf());
    ASSERT_FALSE(Reference("Ref_FireCabinet")->activeSelf());
    Tap(valve);  // its wait is running
    runner_->CloseAll();
    harness_.StepFrames(2);
    EXPECT_EQ(valve.GetComponent<velmora::TouchInteractionManager>(), nullptr);
    EXPECT_EQ(valve.GetComponent<velmora::AnnotationInteractionManager>(), nullptr);
    EXPECT_EQ(valve.GetComponent<velmora::AddSprite>(), nullptr);
    EXPECT_EQ(valve.childCount(), 0u) << "the hoop marker went with its component";
    EXPECT_TRUE(Reference("Ref11")->activeSelf());
    EXPECT_TRUE(Reference("Ref_FireCabinet")->activeSelf());
    EXPECT_NE(valve.GetComponent<engine::MeshRenderer>(), nullptr);
    // Longer than the 1.5 s wait, so a continue left pending by the tap would have run by now.
    Seconds(2.0f);
    EXPECT_FALSE(runner_->CurrentTrainingData) << "the cancelled wait continued nothing";
}

TEST_F(TaskTargetTest, AMissingTargetHidesEveryReferenceAndArmsNothing) {
    ShowTask("Ref_NotInTheSpace", 1);
    for (const auto& [key, object] : playspace_->ObjectReference) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(object->activeSelf());
        EXPECT_EQ(object->GetComponent<velmora::TouchInteractionManager>(), nullptr);
    }
    // The task's panel is shown even though there is no target to tap.
    EXPECT_TRUE(runner_->smallUiPanel->activeSelf());
}

// ---- Dwell (head-mounted display) ----

TEST_F(TaskTargetTest, ADwellOfTwoSecondsFiresOnceAndAgainAfterLookingAwayAndBack) {
    events_->SetHeadMountedDisplayActive(true);
    SceneObject& sign = *Named("TourSign");
    // The dwell component sits on a sign that is not the task's target, so arming the valve leaves
    // it in place, and a dwell there still continues the current step.
    auto& dwell = sign.AddComponent<velmora::GazeProg>();
    ShowTask("Ref_MainValve", 1);

    events_->SetGazeTarget(&sign);
    Seconds(1.8f);
    EXPECT_TRUE(dwell.startTime) << "still counting";
    // The first 0.4 s carries the gaze from 1.8 s past the two-second mark; the other 1.6 s covers
    // the wait before the walk goes on.
    Seconds(0.4f + 1.6f);
    EXPECT_EQ(CurrentNode(), kNextNode);
    Seconds(3.0f);
    EXPECT_EQ(CurrentNode(), kNextNode) << "resting on it fires once";

    // No frame is stepped between these two calls, so looking away has to take effect within the
    // call for the count to start again.
    events_->SetGazeTarget(nullptr);
    events_->SetGazeTarget(&sign);
    Seconds(2.2f + 1.6f);
    EXPECT_EQ(CurrentNode(), kAfterNextNode);
}

TEST_F(TaskTargetTest, ClosingTheTrainingStopsARunningDwell) {
    events_->SetHeadMountedDisplayActive(true);
    SceneObject& sign = *Named("TourSign");
    auto& dwell = sign.AddComponent<velmora::GazeProg>();
    ShowTask("Ref_MainValve", 1);
    events_->SetGazeTarget(&sign);
    Seconds(1.0f);
    runner_->CloseAll();
    // Checked without stepping a frame: the count must already be stopped when CloseAll returns,
    // and the full dwell time must be set again.
    EXPECT_FALSE(dwell.startTime);
    EXPECT_FLOAT_EQ(dwell.targetTime, velmora::GazeProg::kDwellSeconds);
}

}  // namespace
}  // namespace training_test
