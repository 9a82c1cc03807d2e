#include <gtest/gtest.h>

#include "engine/scene/Layers.h"
#include "tests/engine/physics/PhysicsTestScene.h"
#include "ui/menus/MenuStand.h"
#include "ui/style/UiBuilder.h"

namespace {

using engine::Vector3;

// The menus stand 1.2 m ahead of the viewer, or just before what the line of sight meets first:
// a viewer who holds on a sofa from half a metre away sees the menu, not the inside of the sofa.
class MenuStandTest : public physics_test::PhysicsScene {
protected:
    // From the origin, looking along +z.
    float Ahead() { return stand.DistanceAhead(eye.transform()); }
    const engine::SceneObject& eye = scene.CreateObject("Eye");
    velmora::MenuStand& stand = scene.CreateObject("Stand").AddComponent<velmora::MenuStand>();
};

TEST_F(MenuStandTest, TheMenuStandsBeforeWhatTheLineOfSightMeets) {
    struct Case {
        const char* what;
        float nearFace;  // where a box's face toward the viewer stands; 0: no box
        float expected;
    };
    const Case cases[] = {
        {"nothing ahead", 0.0f, 1.2f},
        {"a sofa beyond the menu", 3.0f, 1.2f},
        {"a sofa 0.8 m away", 0.8f, 0.7f},
        {"a wall at the viewer's nose", 0.2f, 0.35f},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        engine::SceneObject* box = nullptr;
        if (row.nearFace > 0.0f)
            box = &MakeBox("Box", {0.0f, 0.0f, row.nearFace + 0.5f});
        EXPECT_NEAR(Ahead(), row.expected, 1e-3f);
        if (box)
            scene.DestroyImmediate(box);
    }
}

TEST_F(MenuStandTest, TheInterfacesOwnCollidersDoNotPushTheMenuCloser) {
    MakeBox("OldMenuButton", {0.0f, 0.0f, 1.0f}, Vector3(1.0f), engine::Layers::NameToLayer(velmora::UiBuilder::kUILayerName));
    EXPECT_NEAR(Ahead(), 1.2f, 1e-3f);
}

}  // namespace
