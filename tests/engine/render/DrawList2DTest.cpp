/*
 * Checks how a 2D draw list is filled and sorted. Sources append batches of quads when Collect
 * walks a scene, and Ordered then picks the batches of one space and sorts them for drawing. The
 * tests tell batches apart by their quad count or by the red value of their quad.
 */
#include "engine/render/DrawList2D.h"

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"

namespace engine {
namespace {

// A component that draws one quad with a given colour, as a canvas would.
class QuadSource : public Component, public DrawList2DSource {
public:
    explicit QuadSource(float red) : red_(red) {}
    void AppendDrawList(DrawList2D& list) override {
        DrawQuad2D quad;
        quad.color = {red_, 0, 0, 1};
        list.AddBatch(DrawBatch2D::Space::Screen).quads.push_back(quad);
    }

private:
    float red_;
};

TEST(DrawList2DTest, OrdersBatchesBySortingOrderKeepingListOrderForTies) {
    DrawList2D list;
    // The quad counts 1 to 4 serve as labels. For the screen, order 0 comes first (3 quads), then
    // the two batches of order 5 as they were added (1, then 4).
    list.AddBatch(DrawBatch2D::Space::Screen, Matrix4{1.0f}, 5).quads.resize(1);
    list.AddBatch(DrawBatch2D::Space::World, Matrix4{1.0f}, -3).quads.resize(2);
    list.AddBatch(DrawBatch2D::Space::Screen, Matrix4{1.0f}, 0).quads.resize(3);
    list.AddBatch(DrawBatch2D::Space::Screen, Matrix4{1.0f}, 5).quads.resize(4);

    const auto screen = list.Ordered(DrawBatch2D::Space::Screen);
    ASSERT_EQ(screen.size(), 3u);
    EXPECT_EQ(screen[0]->quads.size(), 3u);
    EXPECT_EQ(screen[1]->quads.size(), 1u);
    EXPECT_EQ(screen[2]->quads.size(), 4u);
    const auto world = list.Ordered(DrawBatch2D::Space::World);
    ASSERT_EQ(world.size(), 1u);
    EXPECT_EQ(list.quadCount(), 10u);
}

TEST(DrawList2DTest, CollectAsksOnlyActiveEnabledSourcesAndClearsFirst) {
    Scene scene;
    scene.CreateObject("a").AddComponent<QuadSource>(0.1f);
    scene.CreateObject("b").AddComponent<QuadSource>(0.2f).SetEnabled(false);
    SceneObject& hidden = scene.CreateObject("c");
    hidden.AddComponent<QuadSource>(0.3f);
    hidden.SetActive(false);
    scene.CreateObject("d").AddComponent<QuadSource>(0.4f);

    DrawList2D list;
    // A leftover batch that Collect must drop: if it stayed, there would be three batches and the
    // first would hold seven quads.
    list.AddBatch(DrawBatch2D::Space::World).quads.resize(7);
    list.Collect(scene);

    ASSERT_EQ(list.batches.size(), 2u);
    EXPECT_FLOAT_EQ(list.batches[0].quads[0].color.r, 0.1f);
    EXPECT_FLOAT_EQ(list.batches[1].quads[0].color.r, 0.4f);
}

}  // namespace
}  // namespace engine
