/*
 * Checks the component that scales a label with its viewing distance, so that it can stay readable
 * from near and far. On activation it puts a new node between the label and its parent and scales
 * that node, leaving the label's own pose alone. The tests then move the main camera, step frames
 * and read the node's scale, with and without rescaling in each frame.
 */
#include <gtest/gtest.h>

#include "stage/presentation/ViewDistanceScaler.h"
#include "tests/stage/presentation/PresentationTestScene.h"

namespace velmora::test {
namespace {

class ViewDistanceScalerTest : public PresentationTestScene {
protected:
    // A label at the origin of its parent, 10 units from the world origin: scaling the node put
    // between them leaves it where it is.
    ViewDistanceScalerTest() {
        parent = &scene().CreateObject("Annotation");
        parent->transform().SetPosition({10, 0, 0});
        label = &parent->CreateChild("Label");
    }
    // On an active label the new node exists as soon as this returns; the tests read it without
    // stepping a frame.
    ViewDistanceScaler& AddScaler() { return label->AddComponent<ViewDistanceScaler>(); }
    float ScaleOf(const ViewDistanceScaler& scaler) const {
        return scaler.scaleTarget->transform().localScale().x;
    }

    engine::SceneObject* parent = nullptr;
    engine::SceneObject* label = nullptr;
};

TEST_F(ViewDistanceScalerTest, TheScaleFollowsTheDistanceWithinItsLimits) {
    struct Case {
        float distance;
        float scale;
    };
    const ViewDistanceScaler& scaler = AddScaler();
    // The scale is the distance divided by 5, held between 0.1 and 10: 0.1 gives 0.02 and is
    // raised to 0.1, while 80 gives 16 and is cut to 10.
    for (const Case& row : {Case{5, 1}, Case{10, 2}, Case{2.5f, 0.5f}, Case{0.5f, 0.1f}, Case{0.1f, 0.1f},
                            Case{50, 10}, Case{80, 10}}) {
        SCOPED_TRACE(row.distance);
        EXPECT_FLOAT_EQ(scaler.ScaleFor(row.distance), row.scale);
    }
}

TEST_F(ViewDistanceScalerTest, ItScalesANewParentPutInThePlaceOfItsObject) {
    // Created after the label, so a node simply appended to the parent would come after it at
    // index 2 or take its place at 1.
    engine::SceneObject& sibling = parent->CreateChild("Sibling");
    ViewDistanceScaler& scaler = AddScaler();
    ASSERT_TRUE(scaler.scaleTarget);
    engine::SceneObject& target = *scaler.scaleTarget;
    EXPECT_EQ(target.name(), "ScaleWithDistance target");
    EXPECT_EQ(target.parent(), parent);
    EXPECT_EQ(target.GetSiblingIndex(), 0) << "in the label's place";
    EXPECT_EQ(sibling.GetSiblingIndex(), 1);
    EXPECT_EQ(label->parent(), &target);
    ExpectNear(target.transform().localPosition(), {0, 0, 0});
    // Scaled for its distance to the world origin; the label's own pose is untouched.
    EXPECT_FLOAT_EQ(ScaleOf(scaler), 2.0f);
    EXPECT_FLOAT_EQ(scaler.lastRescaleAmount, 2.0f);
    ExpectNear(label->transform().localPosition(), {0, 0, 0});
    EXPECT_FLOAT_EQ(label->transform().localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(label->transform().lossyScale().x, 2.0f);
}

TEST_F(ViewDistanceScalerTest, EachFrameTheScaleFollowsTheMainCamera) {
    engine::Camera& camera = MainCamera({10, 0, 5});
    ViewDistanceScaler& scaler = AddScaler();
    EXPECT_TRUE(scaler.rescalingEveryFrame);
    EXPECT_FLOAT_EQ(ScaleOf(scaler), 2.0f) << "the task's first rescale comes in the next frame";
    Frame();
    EXPECT_NEAR(ScaleOf(scaler), 1.0f, 1e-4f);
    // At 60 units the plain scale would be 12, so the upper limit applies.
    camera.transform().SetPosition({10, 0, 60});
    Frame();
    EXPECT_FLOAT_EQ(ScaleOf(scaler), 10.0f);

    scaler.SetRescaleEveryFrame(false);
    EXPECT_FALSE(scaler.rescalingEveryFrame);
    // Would bring the scale back to 1 if the rescaling were still running.
    camera.transform().SetPosition({10, 0, 5});
    Frame();
    Frame();
    EXPECT_FLOAT_EQ(ScaleOf(scaler), 10.0f) << "no longer following";
    scaler.SetRescaleEveryFrame(true);
    Frame();
    Frame();
    EXPECT_NEAR(ScaleOf(scaler), 1.0f, 1e-4f);
}

TEST_F(ViewDistanceScalerTest, WithoutACameraTheScaleIsOne) {
    ViewDistanceScaler& scaler = AddScaler();
    // The first scale comes from the distance to the world origin, 10 / 5. The frames that follow
    // look for a camera, find none and fall back to 1.
    EXPECT_FLOAT_EQ(ScaleOf(scaler), 2.0f);
    Frame();
    Frame();
    EXPECT_FLOAT_EQ(ScaleOf(scaler), 1.0f);
}

TEST_F(ViewDistanceScalerTest, WithoutPerFrameRescalingItRescalesOnceWhenSwitchedOn) {
    MainCamera({10, 0, 25});
    // Inactive while the component is added, so that the flag is cleared before activation reads
    // it.
    label->SetActive(false);
    ViewDistanceScaler& scaler = AddScaler();
    scaler.RescaleEveryFrame = false;
    label->SetActive(true);
    // No frame has run: the camera 25 units away is used during activation itself, and 25 / 5
    // gives 5.
    EXPECT_FLOAT_EQ(ScaleOf(scaler), 5.0f);
    EXPECT_FALSE(scaler.rescalingEveryFrame);
}

}  // namespace
}  // namespace velmora::test
