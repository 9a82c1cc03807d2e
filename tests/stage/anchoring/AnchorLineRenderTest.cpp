/*
 * Steps an engine holding two marker objects and an AnchorLineRender, then reads back the
 * LineRenderer on the same object to check its end points, width and colours.
 */
#include <gtest/gtest.h>

#include "engine/loop/Engine.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Scene.h"
#include "stage/anchoring/AnchorLineRender.h"

namespace velmora {
namespace {

TEST(AnchorLineRenderTest, TheLineRunsBetweenTheMarkersFromTheFirstColourToTheSecond) {
    engine::Engine engine;
    engine::Scene& scene = engine.scene();
    engine::SceneObject& first = scene.CreateObject("FirstAnchor");
    engine::SceneObject& second = scene.CreateObject("SecondAnchor");
    auto& render = scene.CreateObject("AnchorLine").AddComponent<AnchorLineRender>();
    render.Anchor1 = first;
    render.Anchor2 = second;
    render.lineWidth = 0.05f;
    first.transform().SetPosition({1, 0, 2});
    second.transform().SetPosition({-1, 0, 3});
    engine.Step(0.02f);

    // The test adds no LineRenderer itself; it must exist by the end of the first step. No colours
    // are set either, so the black to white gradient checked below is the default.
    auto* line = render.gameObject().GetComponent<engine::LineRenderer>();
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->GetPosition(0), engine::Vector3(1, 0, 2));
    EXPECT_EQ(line->GetPosition(1), engine::Vector3(-1, 0, 3));
    EXPECT_FLOAT_EQ(line->widthMultiplier, 0.05f);
    EXPECT_EQ(line->colorGradient.Evaluate(0.0f), (engine::Color{0, 0, 0, 1}));
    EXPECT_EQ(line->colorGradient.Evaluate(1.0f), (engine::Color{1, 1, 1, 1}));

    // Moving a marker after the first step shows that the end points are refreshed while running,
    // not just copied once.
    second.transform().SetPosition({4, 0, 4});
    engine.Step(0.02f);
    EXPECT_EQ(line->GetPosition(1), engine::Vector3(4, 0, 4));
}

}  // namespace
}  // namespace velmora
