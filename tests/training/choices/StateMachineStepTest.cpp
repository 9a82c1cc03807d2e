// Choice nodes: the plain choice's answer buttons by role, and the state-machine step's animations,
// armed colliders, direction finder, tour hand-overs and transition.
#include <gtest/gtest.h>

#include <set>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/training/tasks/TrainingModelScene.h"
#include "training/interaction/TraineeOptionUI.h"
#include "training/records/DialogueWithChoice.h"
#include "training/records/ManipChoice.h"
#include "training/records/StateMachineNode.h"
#include "training/tours/TourAnnotation.h"

namespace training_test {
namespace {

using velmora::StateMachineNode;

// Every answer links to kLinkedNode. The tour test adds 10 and 20 to kChoiceNode for its later
// steps, and the resulting ids 90 and 100 collide with neither 79 nor 81, which ShowChoice places
// around the choice.
constexpr int kChoiceNode = 80;
constexpr int kLinkedNode = 81;
constexpr int kMedium = 801;

// Short form of one answer. A value left out stays nullopt, which is not the same as an empty
// string: the sort case tells "true", "false" and no finished value apart.
struct AnswerRow {
    int id;
    std::string collider;
    std::optional<std::string> finished = std::nullopt;
    std::optional<std::string> postAnim = std::nullopt;
    std::string text = {};  // the answer's own text when it is not a ManipChoice record
};

// The answer record travels as JSON inside the annotation's plain text, so a test can also replace
// it with text that is broken or that is no record at all.
std::string ManipChoiceText(const AnswerRow& row) {
    velmora::ManipChoice::Response answer;
    answer.ColliderName = row.collider;
    answer.FinishedBool = row.finished;
    answer.PostAnimName = row.postAnim;
    return engine::json::ToString(answer);
}

// Builds the medium in layers: the choice is JSON text of the medium, and for a state-machine step
// its question is again JSON, the step itself. The default header marks such a step; the
// plain-choice tests pass a header of their own with an ordinary question.
Medium ChoiceMedium(const std::string& questionText, const std::vector<AnswerRow>& answers,
                    const char* header = velmora::DialogueWithChoice::kManipulableChoiceHeader) {
    velmora::DialogueWithChoice::Response choice;
    choice.HeaderText = header;
    choice.QuestionText = questionText;
    Medium medium = MediumOf(kMedium, 18, engine::json::ToString(choice));
    for (const AnswerRow& row : answers) {
        MixedJsonResponseClass::Annotation answer;
        answer.AnnotationID = row.id;
        answer.MediaFileID = kMedium;
        answer.SectionObjectLinkID = kLinkedNode;
        // An empty text means that the record is built from the row, so this helper cannot produce
        // an answer whose text is really empty.
        answer.TextContent = row.text.empty() ? ManipChoiceText(row) : row.text;
        medium.Annotations.push_back(answer);
    }
    return medium;
}

// The base step that the tests vary. It is returned by value, so a change made for one case does
// not reach another. "TaskSpot" names the object at whose position the runner is later expected to
// stand.
StateMachineNode::Response Touch() {
    StateMachineNode::Response step;
    step.ProgType = "Touch";
    step.TaskLocation = "TaskSpot";
    step.TaskTitle = "Open it";
    step.TaskText = "Pull the handle";
    step.StopName = "Hatch";
    return step;
}

class ChoiceStepTest : public TrainingModelScene {
protected:
    // The choice node current and its medium shown.
    void ShowChoice(const Medium& medium, int nodeId = kChoiceNode) {
        // The choice stands between two nodes, and index 1 makes it the current one. The last node
        // gives the answers a place to lead to.
        ShowNodes({NodeOf(79, 0), NodeOf(nodeId, kLinkedNode, {medium}), NodeOf(kLinkedNode, 0)}, 1);
        // The panel is opened by a direct call with the medium, and the two frames after it let
        // the step take effect before a test looks.
        runner_->DecisionDialoguePanel(medium, Current());
        harness_.StepFrames(2);
    }
    void ShowStep(const StateMachineNode::Response& step, const std::vector<AnswerRow>& answers,
                  int nodeId = kChoiceNode) {
        ShowChoice(ChoiceMedium(engine::json::ToString(step), answers), nodeId);
    }
    // Looks at these five names and no others, so a case that arms a different collider would not
    // show up here. Each name must exist in the model, since the result of Named is dereferenced
    // unchecked.
    std::set<std::string> Tappable() const {
        std::set<std::string> names;
        for (const char* name :
             {"TouchCollider", "ObjectCollider", "Tool_Done", "Tool_Wrong", "Tool_Spanner"})
            if (Named(name)->GetComponent<velmora::TouchInteractionManager>())
                names.insert(name);
        return names;
    }
    // Names are gathered in a set, so the order of arming does not matter and a collider listed
    // twice looks the same as one listed once.
    std::set<std::string> Listed() const {
        std::set<std::string> names;
        for (const auto& object : runner_->CurrentManipChoices)
            names.insert(object->name());
        return names;
    }
    bool Plays(SceneObject& part) const {
        const auto* timeline = part.GetComponent<engine::TimelinePlayer>();
        return part.activeInHierarchy() && timeline && timeline->isPlaying();
    }
};

// ---- Arming ----

struct ArmingCase {
    // One step with its answers and what it should leave behind. Tappable and listed are kept
    // apart because an Object answer is listed among the current choices without becoming
    // tappable. A finderTarget left null means that the finder must have no target.
    const char* name;
    StateMachineNode::Response step;
    std::vector<AnswerRow> answers;
    std::set<std::string> tappable;
    std::set<std::string> listed;
    const char* finderTarget = nullptr;
    int finishedPathLogs = 0;
};

// Takes the step by value and returns the changed copy, so each row of the table below can state
// its difference from Touch() in a single expression.
StateMachineNode::Response With(StateMachineNode::Response step, auto change) {
    change(step);
    return step;
}

class ArmingTest : public ChoiceStepTest, public ::testing::WithParamInterface<ArmingCase> {};

TEST_P(ArmingTest, ArmsTheAnswersItsProgressionAndSortRulesAllow) {
    const ArmingCase& row = GetParam();
    ShowStep(row.step, row.answers);
    EXPECT_EQ(Tappable(), row.tappable);
    EXPECT_EQ(Listed(), row.listed);
    // Named is called only for a given name; otherwise the finder's target is compared with null,
    // so an unexpected target fails the case too.
    SceneObject* expectedTarget = row.finderTarget ? Named(row.finderTarget) : nullptr;
    EXPECT_EQ(finder_->m_Target.Get(), expectedTarget);
    EXPECT_EQ(Logged("FOUND FINISHED PATH"), row.finishedPathLogs);
    EXPECT_TRUE(runner_->smallUiPanel->activeSelf()) << "the task panel shows whatever is armed";
}

// In SortStep the answers finished "true" and "false" stay unarmed, the one without a finished
// value is armed, and one finished path is logged. Animation arms nothing yet still gives the
// finder its target. With two answers the finder gets none, even where one of them does not parse
// and a single collider is armed.
const ArmingCase kArmingCases[] = {
    {"TouchWithOneAnswer",
     Touch(),
     {{1, "TouchCollider"}},
     {"TouchCollider"},
     {"TouchCollider"},
     "TouchCollider"},
    {"TouchWithoutIndicator",
     With(Touch(), [](auto& s) { s.HideDirectionalIndicator = true; }),
     {{1, "TouchCollider"}},
     {"TouchCollider"},
     {"TouchCollider"}},
    {"GazeWithTwoAnswers",
     With(Touch(), [](auto& s) { s.ProgType = "Gaze"; }),
     {{1, "TouchCollider"}, {2, "ObjectCollider"}},
     {"TouchCollider", "ObjectCollider"},
     {"TouchCollider", "ObjectCollider"}},
    {"ObjectWithOneAnswer",
     With(Touch(), [](auto& s) { s.ProgType = "Object"; }),
     {{1, "ObjectCollider"}},
     {},
     {"ObjectCollider"}},
    {"Animation",
     With(Touch(), [](auto& s) { s.ProgType = "Animation"; }),
     {{1, "TouchCollider"}},
     {},
     {},
     "TouchCollider"},
    {"SortStep",
     With(Touch(), [](auto& s) { s.SortBool = "true"; }),
     {{1, "Tool_Done", "true"}, {2, "Tool_Wrong", "false"}, {3, "Tool_Spanner"}},
     {"Tool_Spanner"},
     {"Tool_Spanner"},
     nullptr,
     1},
    {"LoadSpace", With(Touch(), [](auto& s) { s.LoadSpaceID = "102"; }), {{1, "TouchCollider"}}, {}, {}},
    {"ColliderNotInTheModel", Touch(), {{1, "NoSuchCollider"}}, {}, {}},
    {"AnswerTextThatDoesNotParse",
     Touch(),
     {{1, "", std::nullopt, std::nullopt, "{\"ColliderName\": "}, {2, "TouchCollider"}},
     {"TouchCollider"},
     {"TouchCollider"}},
};

// The row's name becomes part of the test's name, so it must be unique and made of letters and
// digits, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Steps, ArmingTest, ::testing::ValuesIn(kArmingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChoiceStepTest, AChoiceTextThatDoesNotParseSkipsTheMedium) {
    // Here the medium's own text parses, but the step inside its question lacks the closing brace.
    // The second medium below fails one layer earlier, as its text is no JSON at all.
    ShowChoice(ChoiceMedium("{\"ProgType\": \"Touch\"", {{1, "TouchCollider"}}));
    Medium broken = MediumOf(kMedium, 18, "not a choice");
    runner_->DecisionDialoguePanel(broken, Current());
    EXPECT_TRUE(Tappable().empty());
    EXPECT_FALSE(runner_->smallUiPanel->activeSelf());
    // There are two broken texts, so at least two warnings are due; a higher count is accepted
    // because other code may warn as well.
    EXPECT_GE(log_.CountOf(engine::LogType::Warning), 2);
}

// ---- Animations and the transition ----

TEST_F(ChoiceStepTest, TheStepPlaysItsOpeningArmsItsClosingAndATouchAnswerAdvances) {
    StateMachineNode::Response step = Touch();
    step.PreAnimName = "Intro";
    step.PostAnimName = "Lid";
    // The answer names its own closing animation, "Light", beside the step's "Lid". Both are
    // armed, but CurrentPostAnimR must end up holding the answer's.
    ShowStep(step, {{1, "TouchCollider", std::nullopt, "Light"}});
    SceneObject& intro = *Named("Intro");
    SceneObject& lid = *Named("Lid");
    SceneObject& light = *Named("Light");
    EXPECT_TRUE(Plays(intro));
    EXPECT_FALSE(lid.GetComponent<engine::Animator>()->IsEnabled()) << "armed";
    EXPECT_FALSE(light.activeSelf()) << "a closing timeline waits hidden";
    EXPECT_EQ(runner_->CurrentStartAnimR.Get(), &intro);
    EXPECT_EQ(runner_->CurrentPostAnimR.Get(), &light);
    ExpectNear(runner_->transform().position(), Named("TaskSpot")->transform().position(), 1e-4f);

    Tap(*Named("TouchCollider"));
    // The transition takes 2.5 s from the first tap. The checks at 0.5 + 1.5 = 2.0 s still find
    // the old step, and those at 3.0 s find the next one. The second tap falls inside the wait,
    // and the single reset in the log shows that it started no second transition.
    Seconds(0.5f);
    Tap(*Named("TouchCollider"));  // during the wait: ignored
    Seconds(1.5f);
    EXPECT_EQ(CurrentNode(), kChoiceNode);
    EXPECT_TRUE(Plays(intro));
    Seconds(1.0f);
    EXPECT_FALSE(intro.activeSelf());
    EXPECT_TRUE(Plays(light));
    EXPECT_FALSE(runner_->smallUiPanel->activeSelf());
    EXPECT_EQ(CurrentNode(), kLinkedNode);
    EXPECT_EQ(Logged("NOT A SORT NODE SO RESET"), 1);

    Tap(*Named("TouchCollider"));  // its step is gone
    // Longer than a whole transition, so if this tap had started one, the reset would have been
    // logged a second time.
    Seconds(3.0f);
    EXPECT_EQ(Logged("NOT A SORT NODE SO RESET"), 1);
}

TEST_F(ChoiceStepTest, ATourPlaysItsOpeningFromItsSecondStepOnAndHandsOverItsAnnotations) {
    StateMachineNode::Response step = Touch();
    step.PreAnimName = "Intro";
    step.DollhouseRealscaleExperience = true;
    step.TourId = 5;
    // AnswerRow has no annotation fields, so the record is filled in here and passed through the
    // row's own text.
    velmora::ManipChoice::Response annotated;
    annotated.ColliderName = "TouchCollider";
    annotated.Annotation.AnnotationId = 3;
    // Names the object in the model that must receive the TourAnnotation component; the check
    // below looks for it on "TourSign".
    annotated.Annotation.AnontationGameObject = "TourSign";
    annotated.Annotation.AnnotationText = "The sign";
    ShowStep(step, {{1, "", std::nullopt, std::nullopt, engine::json::ToString(annotated)}});
    SceneObject& realIntro = *Named("Intro");
    // The model exists twice, at real scale and as a dollhouse, and with
    // DollhouseRealscaleExperience set the opening has to run in both copies. Each is therefore
    // looked up on its own.
    SceneObject& dollIntro = *velmora::PlayspaceManager::GetChildByName(dollhouse_, "Intro");
    EXPECT_FALSE(realIntro.activeSelf());
    EXPECT_FALSE(dollIntro.activeSelf());
    ASSERT_EQ(runner_->tourStateMachineNodeList.size(), 1u);
    EXPECT_TRUE(runner_->tourStateMachineNodeList.front().isTourLoaded);
    const auto* annotation = Named("TourSign")->GetComponent<velmora::TourAnnotation>();
    ASSERT_NE(annotation, nullptr);
    EXPECT_EQ(annotation->annotation().AnnotationText, "The sign");

    // Set by hand to hold the tour in its loading state. The step shown next has a new node id but
    // the same TourId 5, so it counts as a later step of the same tour, and its opening is held
    // back by this flag alone.
    tours_->isAnnotationsLoading = true;
    ShowStep(step, {{1, "TouchCollider"}}, kChoiceNode + 10);
    EXPECT_FALSE(realIntro.activeSelf()) << "nothing plays while the tour loads its annotations";

    tours_->isAnnotationsLoading = false;
    ShowStep(step, {{1, "TouchCollider"}}, kChoiceNode + 20);
    EXPECT_TRUE(Plays(realIntro));
    EXPECT_TRUE(Plays(dollIntro));
    // Three steps of tour 5 have been shown, and the list still holds the one entry made by the
    // first.
    EXPECT_EQ(runner_->tourStateMachineNodeList.size(), 1u);
}

// ---- Plain choice ----

struct RoleCase {
    // The empty role stands for a user without any role, who may answer just as a trainee does.
    const char* role;
    bool takesAnswers;
};

class PlainChoiceTest : public ChoiceStepTest, public ::testing::WithParamInterface<RoleCase> {
protected:
    // Gives the runner what it needs to build answer buttons: a grid to put them in and a prefab,
    // here a name with a function that fills the new object. Both must be in place before a choice
    // is shown.
    PlainChoiceTest() {
        runner_->m_BtnGridContent = harness_.engine().scene().CreateObject("AnswerGrid");
        runner_->m_TraineeOptionPrefab = {"AnswerButton", [](SceneObject& button) {
                                              // The Button is added first, so it is already there
                                              // when TraineeOptionUI joins the object.
                                              // optionButton is not assigned here, although the
                                              // test reads it later.
                                              button.AddComponent<engine::Button>();
                                              auto& option = button.AddComponent<velmora::TraineeOptionUI>();
                                              option.optionText =
                                                  button.CreateChild("Label").AddComponent<engine::Text>();
                                          }};
    }
};

TEST_P(PlainChoiceTest, ShowsOneButtonPerAnswerThatWatchingRolesCannotPress) {
    // The role is set before the choice is shown, so the buttons are made with it in force.
    playspace_->currentRole = GetParam().role;
    ShowChoice(ChoiceMedium("Whom do you greet first?",
                            {{1, "", {}, {}, "The visitor"}, {2, "", {}, {}, "The phone"}}, "Your answer"));
    ASSERT_EQ(runner_->m_TraineeOptionUIList.size(), 2u);
    EXPECT_EQ(runner_->m_TraineeOptionUIList[0]->optionText->text, "The visitor");
    EXPECT_EQ(runner_->m_TraineeOptionUIList[1]->optionText->text, "The phone");
    engine::Button& first = *runner_->m_TraineeOptionUIList[0]->optionButton;
    EXPECT_EQ(first.interactable(), GetParam().takesAnswers);
    engine::PointerEventData click;
    // The click goes straight to the button and passes no hit test, so for a watching role it is
    // the button itself that must refuse it and leave the node at 80. For the others the answer's
    // link leads to 81.
    first.OnPointerClick(click);
    harness_.StepFrames(3);
    EXPECT_EQ(CurrentNode(), GetParam().takesAnswers ? kLinkedNode : kChoiceNode);

    // Showing a choice again starts from the choice node, wherever the click led. One answer after
    // two must leave one button, not three.
    ShowChoice(ChoiceMedium("Again?", {{3, "", {}, {}, "Yes"}}, "Your answer"));
    harness_.StepFrames(1);
    EXPECT_EQ(runner_->m_TraineeOptionUIList.size(), 1u) << "the earlier buttons went";
}

INSTANTIATE_TEST_SUITE_P(Roles, PlainChoiceTest,
                         ::testing::Values(RoleCase{"trainee", true}, RoleCase{"", true},
                                           RoleCase{"host", false}, RoleCase{"observer", false}));

}  // namespace
}  // namespace training_test
