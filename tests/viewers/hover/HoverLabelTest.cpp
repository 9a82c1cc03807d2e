/*
 * Drives the hover labels of annotated parts without a window, stepping the engine by hand so that
 * time passes only when a test asks for it. The fixture has the app's builder put a manager into a
 * fresh scene, and each test registers its own parts there. Hovering or showing a part hangs a
 * label under it; selecting that label expands it and makes points for the sub-annotations below
 * the part, and those points open one shared sub-label. The tests then read the manager's active,
 * pooled and registered lists. Closing takes time, so a test has to step the clock before it
 * expects a label back in the pool.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/ui/viewers/HoverView.h"
#include "engine/animation/Tween.h"
#include "engine/loop/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "stage/presentation/Billboard.h"
#include "viewers/hover/AnnotationButtonController.h"
#include "viewers/hover/AnnotationController.h"
#include "viewers/hover/AnnotationManager.h"
#include "viewers/hover/AnnotationPlayer.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using velmora::AnnotationController;
using velmora::AnnotationManager;
using velmora::AnnotationPlayer;

// The timing test compares elapsed time with ==, so times in its cases must be multiples of this
// step: 20 s is reached exactly after 80 steps.
constexpr float kFrame = 0.25f;  // exact in binary, so counted times land on the limits

// The app's hover manager with its label template on a stepped clock, and annotated parts built
// as the stage tags them.
class HoverLabelTest : public ::testing::Test {
protected:
    void SetUp() override { manager = &velmora::app::BuildHoverAnnotations(scene()); }
    // Runs while engine_ still exists, so tweens of half-closed labels are stopped before the
    // scene they move is destroyed.
    void TearDown() override { engine::Tween::StopAll(); }

    engine::Scene& scene() { return engine_.scene(); }
    // Rounds up to whole steps: 1.0 takes four, 0.3 would take two.
    void Seconds(float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame)
            engine_.Step(kFrame);
    }

    // The title is the name up to the first '$', so "Desk$Annotation@Up" gives "Desk"; a name
    // without '$' is used whole. The collider is 2 high, which puts its top 1 above the position.
    // The part is entered in the registry by hand here.
    SceneObject& Part(const std::string& name, const Vector3& position) {
        SceneObject& part = scene().CreateObject(name);
        part.transform().SetPosition(position);
        part.AddComponent<engine::BoxCollider>().size = Vector3(1.0f, 2.0f, 1.0f);
        part.AddComponent<AnnotationController>().SetAnnotationData(name.substr(0, name.find('$')), "");
        manager->AllAnnotatedObjects.emplace_back(part);
        return part;
    }
    // Looks at direct children only and skips inactive ones, so a label that has finished closing
    // counts as none, while one still closing is found.
    SceneObject* LabelOn(SceneObject& part) {
        for (std::size_t i = 0; i < part.childCount(); ++i) {
            if (part.GetChild(i)->GetComponent<AnnotationPlayer>() && part.GetChild(i)->activeSelf())
                return part.GetChild(i);
        }
        return nullptr;
    }
    // Selecting is a toggle: the first call expands the label, and the timing test calls this
    // again to collapse it.
    void Expand(SceneObject& label) {
        label.GetComponent<velmora::AnnotationButtonController>()->OnSelectEvent();
    }

    engine::Engine engine_;
    AnnotationManager* manager = nullptr;
};

// The label's place, its texts and the handover between parts are checked in one run, because the
// second hover needs the first label still open.
TEST_F(HoverLabelTest, ALabelOpensAboveItsPartAndAnotherPartTakesOver) {
    SceneObject& desk = Part("Desk$Annotation@Up", {0, 1, 0});
    SceneObject& plant = Part("Plant$Annotation", {3, 0.5f, 0});
    desk.GetComponent<AnnotationController>()->OnMouseEnter();
    SceneObject* label = LabelOn(desk);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<AnnotationPlayer>()->AnnotationTitle(), "Desk");
    EXPECT_EQ(label->GetComponent<AnnotationPlayer>()->AnnotationDescription(), "");
    const Vector3 at = label->transform().position();
    EXPECT_NEAR(at.x, 0.0f, 1e-5f);
    // The part stands at y = 1 and half its collider's height of 2 adds another 1, so the label
    // sits at 2 plus the lift.
    EXPECT_NEAR(at.y, 1.0f + 1.0f + AnnotationManager::kLabelLift, 1e-5f);  // collider top + lift

    desk.GetComponent<AnnotationController>()->OnMouseEnter();  // the same part: nothing
    EXPECT_EQ(manager->allActiveAnnotations.size(), 1u);
    plant.GetComponent<AnnotationController>()->OnMouseEnter();
    // The target changes at once, but the old label needs time to close, hence the second of
    // stepping before it is looked for.
    EXPECT_EQ(manager->currentTarget.Get(), &plant);
    Seconds(1.0f);
    EXPECT_EQ(LabelOn(desk), nullptr) << "the desk's label closed on the plant's hover";
    EXPECT_NE(LabelOn(plant), nullptr);
}

// When a label stops counting and when it is back in the pool, for each setting.
struct TimingCase {
    const char* name;
    bool expand = false;
    bool persist = false;
    bool timeouts = true;
    float collapseAt = -1.0f;  // seconds after opening; -1: never
    // Has no default: a case that leaves it out gets 0 and expects the label to be gone within the
    // first second.
    float closesAfter;         // seconds after opening at which "Deactivate" fires; -1: never
};

class HoverLabelTimingTest : public HoverLabelTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(HoverLabelTimingTest, TheLabelClosesOnItsTimeOut) {
    const TimingCase& c = GetParam();
    // Both settings are in place before the label opens, so its whole countdown runs under them.
    manager->persistOpenedAnnotations = c.persist;
    manager->enableTimeout = c.timeouts;
    SceneObject& desk = Part("Desk$Annotation", {0, 1, 0});
    desk.GetComponent<AnnotationController>()->Show();
    SceneObject* label = LabelOn(desk);
    ASSERT_NE(label, nullptr);
    if (c.expand)
        Expand(*label);
    float elapsed = 0.0f;
    const float end = c.closesAfter < 0 ? 40.0f : c.closesAfter;
    // Stops one step short of the limit: for 5 s the last step ends at 4.75 s, where the label
    // must still be there. The second added afterwards ends at 5.75 s, so the close is pinned to
    // that window.
    while (elapsed + kFrame < end) {
        engine_.Step(kFrame);
        elapsed += kFrame;
        if (c.collapseAt >= 0 && elapsed == c.collapseAt)
            Expand(*label);
    }
    EXPECT_EQ(LabelOn(desk), label) << "still open just before " << end << " s";
    Seconds(1.0f);
    if (c.closesAfter < 0)
        EXPECT_EQ(LabelOn(desk), label) << "never times out";
    else
        EXPECT_EQ(LabelOn(desk), nullptr) << "closed by " << end + 1.0f << " s";
}

// Persisting holds an expanded label past the 15 s at which it would otherwise close. Once
// collapsed at 20 s it gets the 5 s of an unexpanded label, which makes 25 s. Cases that never
// close are watched to 39.75 s and then for one more second.
INSTANTIATE_TEST_SUITE_P(
    Settings, HoverLabelTimingTest,
    ::testing::Values(
        TimingCase{.name = "Default", .closesAfter = 5.0f},
        // the countdown does not restart on expansion
        TimingCase{.name = "Expanded", .expand = true, .closesAfter = 15.0f},
        TimingCase{.name = "ExpandedPersisted",
                   .expand = true,
                   .persist = true,
                   .collapseAt = 20.0f,
                   .closesAfter = 25.0f},
        TimingCase{.name = "PersistedNeverCollapsed", .expand = true, .persist = true, .closesAfter = -1.0f},
        TimingCase{.name = "NoTimeouts", .timeouts = false, .closesAfter = -1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// No step runs between the five hovers, so no label can return in time to be used again: three
// come from the pool and two are newly made. All five end up pooled.
TEST_F(HoverLabelTest, ThePoolGrowsByTheLabelsMadeWhileItWasEmptyAndNeverShrinks) {
    EXPECT_EQ(manager->allPooledAnnotations.size(), 3u);
    for (int i = 0; i < 5; ++i)  // each hover closes the one before, which is still closing
        Part("Part" + std::to_string(i) + "$Annotation", {i * 2.0f, 0, 0})
            .GetComponent<AnnotationController>()
            ->Show();
    EXPECT_EQ(manager->allPooledAnnotations.size(), 0u);
    EXPECT_EQ(manager->allActiveAnnotations.size(), 5u);
    // Six seconds cover the last label's 5 s time-out as well as its closing.
    Seconds(6.0f);
    EXPECT_EQ(manager->allActiveAnnotations.size(), 0u);
    EXPECT_EQ(manager->allPooledAnnotations.size(), 5u);
}

TEST_F(HoverLabelTest, ExpandingMarksTheSubAnnotationsAndTheHighlightRestoresEverySlot) {
    SceneObject& desk = Part("Desk$Annotation", {0, 1, 0});
    SceneObject& plant = Part("Plant$Annotation", {3, 0, 0});
    // Being a child of the desk is what ties the drawer to the desk's label; it gets its point
    // when that label expands.
    SceneObject& drawer = scene().CreateObject("Drawer$SubAnnotation", &desk);
    auto& renderer = drawer.AddComponent<engine::MeshRenderer>();
    auto wood = std::make_shared<engine::Material>();
    wood->SetTexture("_MainTex", std::make_shared<engine::Texture>());
    auto brass = std::make_shared<engine::Material>();
    brass->SetTexture("_MainTex", std::make_shared<engine::Texture>());
    // Two slots with different textures show whether the highlight handles more than the first
    // slot and keeps each slot's texture apart.
    renderer.materials = {wood, brass};

    desk.GetComponent<AnnotationController>()->Show();
    Expand(*LabelOn(desk));
    ASSERT_EQ(manager->allSubAnnotationPoints.size(), 1u);
    SceneObject& point = *manager->allSubAnnotationPoints.front();
    EXPECT_EQ(point.name(), "SubAnnotationDrawer$SubAnnotation");
    EXPECT_FALSE(plant.GetComponent<AnnotationController>()->IsEnabled()) << "no other label while expanded";

    point.GetComponent<AnnotationController>()->OnMouseEnter();
    EXPECT_TRUE(manager->subAnnotationUI->activeSelf());
    EXPECT_EQ(manager->subAnnotationTitle->text, "Drawer");
    ASSERT_EQ(renderer.materials.size(), 2u);
    // Pointers are compared, not looks: the highlight has to put other material objects into the
    // slots and leave the originals untouched, or there would be nothing to restore.
    EXPECT_NE(renderer.materials[0], wood);
    EXPECT_NE(renderer.materials[1], brass) << "every slot is highlighted";
    EXPECT_EQ(renderer.materials[1]->GetTexture("_MainTex"), brass->GetTexture("_MainTex"))
        << "with its own texture";

    manager->OnLoadSpace({});  // a space load collapses
    // The very same material objects must be back, in their old slots; equal copies would fail
    // here.
    EXPECT_EQ(renderer.materials[0], wood);
    EXPECT_EQ(renderer.materials[1], brass);
    EXPECT_FALSE(manager->subAnnotationUI->activeSelf());
    EXPECT_TRUE(plant.GetComponent<AnnotationController>()->IsEnabled());
}

TEST_F(HoverLabelTest, LabelsReturnBeforeTheirModelGoesAndDeadPartsLeaveTheRegistry) {
    SceneObject& model = scene().CreateObject("Realscale");
    SceneObject& desk = Part("Desk$Annotation", {0, 1, 0});
    desk.SetParent(&model);
    scene().CreateObject("Drawer$SubAnnotation", &desk);
    desk.GetComponent<AnnotationController>()->Show();
    SceneObject* label = LabelOn(desk);
    Expand(*label);
    // Showing the point moves the shared sub-label under the desk, so both it and the label now
    // hang below the model that is about to go.
    manager->allSubAnnotationPoints.front()->GetComponent<AnnotationController>()->Show();
    ASSERT_TRUE(manager->subAnnotationUI->IsChildOf(desk));

    // Has to come before the Destroy: destroying an object takes its children along, and the
    // labels would be lost with the model instead of going back to the pool.
    manager->TakeBackLabels();  // what the project teardown and a new space load do first
    scene().Destroy(&model);
    engine_.Step(kFrame);
    ASSERT_NE(manager->subAnnotationUI.Get(), nullptr);
    EXPECT_FALSE(manager->subAnnotationUI->IsChildOf(model));
    EXPECT_EQ(manager->allPooledAnnotations.size(), 3u) << "no label went with the model";

    manager->ActivateSubAnnotationsPoints();  // a walk over the registry
    // The desk was the only registered part and died with the model, so dropping dead entries
    // during the walk leaves the list empty.
    EXPECT_TRUE(manager->AllAnnotatedObjects.empty());
}

// A world matrix that only turns, moves and scales evenly: its axes are at right angles and of
// one length.
void ExpectUndistorted(const engine::Transform& transform, const char* what) {
    const engine::Matrix4 m = transform.localToWorldMatrix();
    // The first three columns are where the local axes end up in the world. A bare scale of 2.4,
    // 1.1, 0.8 would fail on length, since 1.1 / 2.4 is about 0.46; a turn below an uneven scale
    // shears, and the dot products catch that.
    const Vector3 axes[] = {Vector3(m[0]), Vector3(m[1]), Vector3(m[2])};
    const float length = glm::length(axes[0]);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(glm::length(axes[i]) / length, 1.0f, 1e-3f) << what << ", axis " << i;
        for (int j = i + 1; j < 3; ++j)
            EXPECT_NEAR(glm::dot(axes[i], axes[j]) / (length * length), 0.0f, 1e-3f)
                << what << ", axes " << i << j;
    }
}

// Downloaded parts are often scaled boxes in a turned model: the label and sub-label cards, turned
// to a camera off the part's axes, and the points keep their shape, and a point its size.
TEST_F(HoverLabelTest, LabelsAndPointsOnATurnedUnevenlyScaledPartKeepTheirShape) {
    SceneObject& model = scene().CreateObject("Realscale");
    model.transform().SetRotation(engine::AngleAxis(90.0f, engine::kUp));
    SceneObject& desk = Part("Desk$Annotation", {0, 1, 0});
    // Keeps the local values instead of the world pose, so the model's quarter turn really reaches
    // the desk.
    desk.SetParent(&model, false);  // turned with the model
    desk.transform().SetLocalScale({2.4f, 1.1f, 0.8f});
    SceneObject& monitor = scene().CreateObject("Monitor$SubAnnotation", &desk);
    monitor.transform().SetLocalPosition({-0.2f, 0.6f, 0.0f});
    // On top of the desk's scale this gives the monitor a world scale of 0.6, 0.22, 0.04, none of
    // which may reach the point.
    monitor.transform().SetLocalScale({0.25f, 0.2f, 0.05f});
    SceneObject& viewer = scene().CreateObject("Viewer");
    viewer.transform().SetPosition({3.0f, 2.5f, 4.0f});

    desk.GetComponent<AnnotationController>()->Show();
    SceneObject& label = *LabelOn(desk);
    Expand(label);
    ASSERT_EQ(manager->allSubAnnotationPoints.size(), 1u);
    SceneObject& point = *manager->allSubAnnotationPoints.front();
    point.GetComponent<AnnotationController>()->Show();
    // Both cards are aimed at the viewer object, which lies off all the desk's axes; a card turned
    // square to the part could hide a shear.
    for (SceneObject* holder : {&label, manager->subAnnotationUI.Get()})
        holder->GetComponentInChildren<velmora::Billboard>(true)->SetTargetTransform(&viewer);
    // The cards need steps to turn and settle before their matrices are measured.
    Seconds(1.0f);

    ExpectUndistorted(label.GetComponentInChildren<engine::Canvas>(true)->transform(), "label");
    ExpectUndistorted(manager->subAnnotationUI->GetComponentInChildren<engine::Canvas>(true)->transform(),
                      "sub-label");
    ExpectUndistorted(point.transform(), "point");
    // One axis is enough for the size, as the check above has already shown the three to be
    // equally long.
    EXPECT_NEAR(glm::length(Vector3(point.transform().localToWorldMatrix()[0])), 1.0f, 1e-3f)
        << "the point keeps its own size";
}

}  // namespace
