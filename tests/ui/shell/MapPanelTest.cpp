/*
 * Checks the map in the shell: its two buttons pass the role of main camera between the rig and
 * the dollhouse, and both widget sets place it beneath their section panel. The map first needs an
 * active chain of parents and some frames to find the main camera, so the swap test prepares these
 * before it clicks.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "tests/ui/support/ShellScene.h"
#include "ui/shell/MapPanel.h"

namespace shell_test {
namespace {

class Map : public ShellScene {
protected:
    // The shown set's map, with the HUD it stands on showing and nothing over it.
    velmora::MapPanel& ShownMap() {
        ui().GoToScreen(velmora::ScreenType::None);
        // The true argument includes inactive objects, as the map may stand under a hidden panel.
        velmora::MapPanel* map = set().mainPanel->GetComponentInChildren<velmora::MapPanel>(true);
        EXPECT_NE(map, nullptr);
        // An object counts as active only if all its parents are, so each one up to the root is
        // switched on.
        for (SceneObject* object = &map->gameObject(); object; object = object->parent())
            object->SetActive(true);
        Frame();
        return *map;
    }
};

TEST_F(Map, TheMapButtonSwapsTheMainCameraForTheDollhouseCameraAndBack) {
    Build();
    // The app's main camera, or one standing in for the rig's.
    if (!engine::Camera::main()) {
        SceneObject& standIn = scene().CreateObject("RigCamera");
        standIn.AddComponent<engine::Camera>();
        // The tag is what makes Camera::main() find this camera.
        standIn.SetTag("MainCamera");
    }
    engine::Camera* main = engine::Camera::main();
    SceneObject& rig = main->gameObject();
    velmora::MapPanel& map = ShownMap();
    // The map picks up the main camera only after a set number of frames, and one more carries it
    // past that point.
    Frames(velmora::MapPanel::kFramesBeforeMainCamera + 1);
    ASSERT_EQ(map.m_MainCamera.Get(), &rig);
    EXPECT_FALSE(map.m_CloseMapButton->activeSelf());

    Click(*map.OpenMapButton()->GetComponent<engine::Button>());
    ASSERT_NE(engine::Camera::main(), nullptr);
    EXPECT_EQ(&engine::Camera::main()->gameObject(), map.m_DollHouseCamera.Get());
    // The rig is switched off as a whole object, so the map must keep its own reference in order
    // to bring it back.
    EXPECT_FALSE(rig.activeSelf());
    EXPECT_FALSE(map.OpenMapButton()->activeSelf());
    EXPECT_TRUE(map.m_CloseMapButton->activeSelf());

    Click(*map.m_CloseMapButton->GetComponent<engine::Button>());
    EXPECT_EQ(engine::Camera::main(), main);
    EXPECT_FALSE(map.m_DollHouseCamera->activeSelf());
    // Losing the tag keeps the dollhouse camera from being found as the main one after the map
    // closes.
    EXPECT_EQ(map.m_DollHouseCamera->tag(), "Untagged");
    EXPECT_TRUE(map.OpenMapButton()->activeSelf());
}

TEST_F(Map, BothSetsHaveAMapBeneathTheirSectionPanel) {
    Build();
    for (const velmora::PlatformUI* s : {ui().mobileUI.Get(), ui().ipadUI.Get()}) {
        const velmora::MapPanel* map = s->mainPanel->GetComponentInChildren<velmora::MapPanel>(true);
        ASSERT_NE(map, nullptr);
        const SceneObject* section = s->projectSectionPanel.Get();
        // Sibling indices compare only under one parent, so this climbs from the section panel to
        // the ancestor that stands beside the map. With no such ancestor it ends on null and the
        // assertion below fails.
        while (section && section->parent() != map->gameObject().parent())
            section = section->parent();
        ASSERT_NE(section, nullptr);
        // Siblings are drawn in order, so the lower index lies beneath.
        EXPECT_LT(map->gameObject().GetSiblingIndex(), section->GetSiblingIndex());
    }
}

}  // namespace
}  // namespace shell_test
