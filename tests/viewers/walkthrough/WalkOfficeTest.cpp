#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content_loading/project/LoadManager.h"
#include "engine/device/Device.h"
#include "engine/render/MeshRenderer.h"
#include "stage/playspace/PlayspaceManager.h"
#include "tests/app/AppShellScene.h"
#include "viewers/hover/AnnotationController.h"
#include "viewers/hover/AnnotationManager.h"
#include "viewers/hover/AnnotationPlayer.h"
#include "viewers/walkthrough/PanoramaManager.h"

namespace {

using engine::Vector3;
using velmora::PanoramaManager;

// The office space of the sample, opened along the user's road; its grid: Lobby (0, 0),
// Corridor (0, 1), Office (-1, 1), Terrace (-1, 2), Pantry (-2, 2).
class WalkOfficeTest : public app_test::AppShellScene {
protected:
    PanoramaManager& walk() { return *PanoramaManager::Instance(); }
    bool OpenOfficeSpace() { return SignInAsAda() && OpenOffice() && LoadOfficeSpace(); }

    void EnterFreeLook() {
        hub().OnFreeLookModeInvoke();
        Frame();
        start = rig().currentActiveCamera->transform().position();
    }
    // The free-look camera moved by an offset from where the walk started.
    void WalkTo(const Vector3& offset) {
        rig().virtualCameraFreeLook->transform().SetPosition(start + offset);
        Frames(2);
    }
    // True once the sphere shows the named panorama with its image, faded in.
    bool Shows(const std::string& name) {
        return StepUntil([&] {
            const engine::SceneObject* sphere = walk().panoramaObject.Get();
            const auto* renderer = sphere->GetComponentInChildren<engine::MeshRenderer>(true);
            return sphere->activeInHierarchy() && sphere->name() == name &&
                   renderer->material()->GetTexture("_MainTex") &&
                   renderer->material()->GetColor("_Color") == engine::Color{1, 1, 1, 1};
        });
    }
    std::vector<std::string> Held() {
        std::vector<std::string> names;
        for (const auto& held : walk().loadedAssetBundles)
            names.push_back(held.Name);
        return names;
    }
    // Walks the whole grid; the fifth load evicts the panorama farthest from the camera.
    void WalkTheGrid() {
        EnterFreeLook();
        ASSERT_TRUE(Shows("Lobby")) << "the initial panorama shows at once";
        const std::pair<Vector3, const char*> road[] = {{{0, 0, 1.6f}, "Corridor"},
                                                        {{1.6f, 0, 1.5f}, "Office"},
                                                        {{1.5f, 0, 3.1f}, "Terrace"},
                                                        {{3.1f, 0, 3.0f}, "Pantry"}};
        for (const auto& [offset, name] : road) {
            WalkTo(offset);
            ASSERT_TRUE(Shows(name)) << name;
        }
        EXPECT_EQ(Held(), (std::vector<std::string>{"Corridor", "Office", "Terrace", "Pantry"}));
        EXPECT_EQ(walk().panoramaObject->parent()->parent(),
                  state().playspaceManager->CurrentRealSizeModel());
    }

    Vector3 start{0.0f};
};

TEST_F(WalkOfficeTest, AWalkLoadsFadesAndEvictsCachedPanoramasAgainOffline) {
    StartFresh(true);
    ASSERT_TRUE(OpenOfficeSpace());
    WalkTheGrid();

    // Leaving the project takes the sphere back before the model goes.
    state().loadManager->UnloadProject(true);
    Frames(3);
    ASSERT_NE(walk().panoramaObject.Get(), nullptr);
    EXPECT_EQ(walk().panoramaObject->parent()->parent(), &walk().gameObject());

    // The service out of reach, nothing held: the cached archives walk.
    walk().UnloadAssetBundles();
    engine::Device::SetReachabilityOverride(engine::NetworkReachability::NotReachable);
    ASSERT_TRUE(OpenOffice());
    ASSERT_TRUE(LoadOfficeSpace());
    WalkTheGrid();
}

TEST_F(WalkOfficeTest, HoverLabelsOpenOnTheOfficesAnnotatedParts) {
    StartFresh(true);
    ASSERT_TRUE(OpenOfficeSpace());
    velmora::AnnotationManager& hover = *velmora::AnnotationManager::Instance();
    ASSERT_GE(hover.AllAnnotatedObjects.size(), 2u);
    engine::SceneObject* desk = nullptr;
    for (const auto& part : hover.AllAnnotatedObjects)
        if (part && part->name() == "Reception Desk$Annotation@Up")
            desk = part.Get();
    ASSERT_NE(desk, nullptr);
    desk->GetComponent<velmora::AnnotationController>()->OnMouseEnter();
    Frames(2);
    ASSERT_EQ(hover.currentTarget.Get(), desk);
    const auto* label = hover.allActiveAnnotations.front()->GetComponent<velmora::AnnotationPlayer>();
    EXPECT_EQ(label->AnnotationTitle(), "Reception Desk");
    EXPECT_TRUE(label->gameObject().IsChildOf(*desk));

    // A new space load takes the label back before the model goes.
    hub().BeforeLoadSpaceInvoke();
    EXPECT_TRUE(hover.allActiveAnnotations.empty());
    EXPECT_FALSE(label->gameObject().IsChildOf(*desk));
}

}  // namespace
