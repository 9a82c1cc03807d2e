// The hover and walk road in a window, drawn with OpenGL, on each widget set: sign in, open the
// office, its space section and space, switch to free look with the mode button, hover the
// reception desk with the mouse so its label opens, press the label's toggle so the sub-points
// show, hover a sub-point; then switch the joystick on and walk with it until the walk steps to
// the next panorama. Each step is saved as "<set>-walk-hover-NN-<what>.png" in the test's build
// directory and read back for colour checks where the viewer stands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/window/Window.h"
#include "tests/app/AppShellScene.h"
#include "tests/viewers/support/WindowScene.h"
#include "ui/style/Palette.h"
#include "viewers/hover/AnnotationManager.h"
#include "viewers/walkthrough/PanoramaManager.h"

namespace app_test {
namespace {

using velmora::AnnotationManager;
using velmora::PanoramaManager;

// The panels slide for a quarter of a second; a few frames more let them settle.
constexpr int kSlideFrames = 24;
// The radius of the app's panorama sphere mesh.
constexpr float kSphereRadius = 4.0f;

class WalkHoverWindowTest : public WindowScene<AppShellScene> {
protected:
    WalkHoverWindowTest() : WindowScene("walk-hover-") {}
    AnnotationManager& hover() { return *AnnotationManager::Instance(); }
    PanoramaManager& walk() { return *PanoramaManager::Instance(); }
    engine::Camera& Camera() { return *rig().currentActiveCamera; }

    // The mouse moved to a point, with no button down: the hover a person makes.
    void HoverAt(const Vector2& at) {
        engine::Input::FeedMouseMove(at);
        Frames(2);
    }
    // The free-look camera turned to look at a point (as a person turns with a drag).
    void TurnTo(const engine::Vector3& point) {
        const engine::Vector3 from = Camera().transform().position();
        rig().virtualCameraFreeLook->transform().SetRotation(engine::LookRotation(point - from, engine::kUp));
        Frames(3);
    }
    SceneObject* AnnotatedPart(const std::string& name) {
        for (const auto& part : hover().AllAnnotatedObjects)
            if (part && part->name() == name)
                return part.Get();
        return nullptr;
    }
    SceneObject* OpenLabel() {
        return hover().allActiveAnnotations.empty() ? nullptr : hover().allActiveAnnotations.back().Get();
    }
    const engine::Material& SphereMaterial() {
        return *walk().panoramaObject->GetComponentInChildren<engine::MeshRenderer>(true)->material();
    }
    // True once the sphere shows the named panorama with its image, faded in.
    bool Shows(const std::string& name) {
        return StepUntil([&] {
            const engine::Material& material = SphereMaterial();
            return walk().panoramaObject->activeInHierarchy() && walk().panoramaObject->name() == name &&
                   material.GetTexture("_MainTex") &&
                   material.GetColor("_Color") == engine::Color{1, 1, 1, 1};
        });
    }
    // The panorama's texel the view ray through a screen point meets: where the ray leaves the
    // sphere's mesh (in its own frame, the viewer being off its centre), by the mesh's mapping:
    // longitude from +z towards +x, the image's top row straight up.
    Rgb PanoramaTexel(const Vector2& at) {
        const engine::Ray ray = Camera().ScreenPointToRay(engine::Vector3(at, 0.0f));
        const auto& surface =
            walk().panoramaObject->GetComponentInChildren<engine::MeshRenderer>(true)->transform();
        const engine::Vector3 origin = surface.InverseTransformPoint(ray.origin);
        const engine::Vector3 d =
            glm::normalize(surface.InverseTransformPoint(ray.origin + ray.direction) - origin);
        const float b = glm::dot(origin, d);
        const float t = -b + std::sqrt(b * b - glm::dot(origin, origin) + kSphereRadius * kSphereRadius);
        const engine::Vector3 hit = glm::normalize(origin + d * t);
        const float u = std::atan2(hit.x, hit.z) / (2.0f * glm::pi<float>()) + 0.5f;
        const float row = std::acos(std::clamp(hit.y, -1.0f, 1.0f)) / glm::pi<float>();
        const engine::Texture& texture = *SphereMaterial().GetTexture("_MainTex");
        const int x = std::clamp(static_cast<int>(u * texture.width), 0, texture.width - 1);
        const int y = std::clamp(static_cast<int>(row * texture.height), 0, texture.height - 1);
        const std::size_t i = (static_cast<std::size_t>(y) * texture.width + x) * 4;
        return {texture.pixels[i], texture.pixels[i + 1], texture.pixels[i + 2]};
    }
    // A drag on the walk joystick, pushed up and held until the condition holds. It starts in the
    // pad's upper part: on the phone the hint line covers the pad's middle.
    bool WalkForwardUntil(const std::function<bool()>& done) {
        SceneObject* pad =
            hud().joystickController ? Named(*hud().joystickController, "WalkJoystick") : nullptr;
        if (!pad || !pad->activeInHierarchy())
            return false;
        const auto corners = engine::RectTransform::Of(*pad).GetWorldCorners();
        const float height = corners[2].y - corners[0].y;
        const Vector2 centre = CentreOf(*pad);
        DragTo(centre + Vector2(0.0f, height * 0.35f), centre + Vector2(0.0f, height * 0.5f), 5);
        const bool reached = FramesUntil(done, 600);
        Release();
        return reached;
    }
    // Near the panorama's texel there, or one beside it (the sampler blends neighbours at edges).
    bool ShowsPanoramaAt(const Vector2& at) {
        const Rgb seen = Pixel(at);
        for (const Vector2 offset :
             {Vector2(0, 0), Vector2(-2, 0), Vector2(2, 0), Vector2(0, -2), Vector2(0, 2)})
            if (Near(seen, PanoramaTexel(at + offset), 24))
                return true;
        return false;
    }
};

TEST_P(WalkHoverWindowTest, AHoverLabelWithSubPointsThenAWalkToTheNextPanorama) {
    ASSERT_NO_FATAL_FAILURE(LoadOfficeSpaceInWindow());
    const velmora::Palette palette = velmora::Palette::Current();

    // Free look: the walk starts where the camera stands, on the lobby's panorama.
    Click(*hud().freeLookButton);
    ASSERT_TRUE(StepUntil([&] { return rig().cameraMode == velmora::CameraMode::FreeLookMode; }, 5));
    ASSERT_TRUE(Shows("Lobby"));
    Frames(30);

    // The desk hovered where it stands: its label opens above it.
    SceneObject* desk = AnnotatedPart("Reception Desk$Annotation@Up");
    ASSERT_NE(desk, nullptr);
    TurnTo(desk->transform().position());
    HoverAt(OnScreen(desk->transform().position()));
    ASSERT_EQ(hover().currentTarget.Get(), desk);
    SceneObject* label = OpenLabel();
    ASSERT_NE(label, nullptr);
    Frames(20);  // popped in

    // Its toggle pressed: the desk's two sub-points stand; the monitor's, hovered, shows its name.
    SceneObject* toggle = Named(*label, "ExpandToggle");
    ASSERT_NE(toggle, nullptr);
    Tap(OnScreen(*toggle, {0.5f, 0.5f}));
    ASSERT_EQ(hover().allSubAnnotationPoints.size(), 2u);
    SceneObject* monitor = nullptr;
    for (const auto& point : hover().allSubAnnotationPoints)
        if (point && point->name() == "SubAnnotationMonitor$SubAnnotation")
            monitor = point.Get();
    ASSERT_NE(monitor, nullptr);
    HoverAt(OnScreen(monitor->transform().position()));
    ASSERT_EQ(hover().currentSubTarget.Get(), monitor->parent());
    Frames(10);
    Shot("01-hover-label-with-sub-points");
    SceneObject& card = *Named(*label, "Card");
    EXPECT_TRUE(Near(Pixel(OnScreen(card, {0.3f, 0.15f})), Of(palette.surface)))
        << "the label's card, " << Pixel(OnScreen(card, {0.3f, 0.15f}));
    SceneObject& subCard = *Named(*hover().subAnnotationUI, "Card");
    EXPECT_TRUE(Near(Pixel(OnScreen(subCard, {0.1f, 0.15f})), Of(palette.surface)))
        << "the sub-label's card, " << Pixel(OnScreen(subCard, {0.1f, 0.15f}));
    // The monitor and its point take the highlight; the drawer's point keeps the markers' look.
    for (const auto& point : hover().allSubAnnotationPoints) {
        const Rgb expected = Of(point.Get() == monitor ? palette.object : palette.outline);
        const Vector2 at = OnScreen(point->transform().position());
        EXPECT_TRUE(Near(Pixel(at), expected)) << point->name() << ", " << Pixel(at);
    }

    // The joystick switched on in the section panel's settings, then a walk forward with it:
    // more than a metre along +z steps to the corridor's panorama.
    Click(*set().flyOutButton);
    Frames(kSlideFrames);
    SceneObject* joystick = Named(set().gameObject(), "JoystickButton");
    ASSERT_NE(joystick, nullptr);
    ASSERT_TRUE(joystick->activeInHierarchy());
    ClickOn(*joystick);
    Click(*set().closeProjectSectionButton);
    Frames(kSlideFrames);
    TurnTo(Camera().transform().position() + engine::Vector3(0.0f, 0.0f, 1.0f));
    ASSERT_TRUE(WalkForwardUntil([&] { return walk().panoramaObject->name() == "Corridor"; }));
    ASSERT_TRUE(Shows("Corridor"));
    // Looking down a little: the office's floor, nearer than the sphere there, must not show.
    TurnTo(Camera().transform().position() + engine::Vector3(0.0f, -0.25f, 1.0f));
    Shot("02-walk-through-panorama");
    // A grid over the view, clear of the bars and buttons of both sets: nearly every point shows
    // the corridor's image where its ray meets the sphere (a few may fall on a tile's or pillar's
    // edge).
    const float width = static_cast<float>(engine::Device::ScreenWidth());
    const float height = static_cast<float>(engine::Device::ScreenHeight());
    int shown = 0;
    int points = 0;
    for (const float x : {0.15f, 0.3f, 0.45f, 0.6f}) {
        for (const float y : {0.3f, 0.45f, 0.6f, 0.75f}) {
            const Vector2 at{width * x, height * y};
            ++points;
            if (ShowsPanoramaAt(at))
                ++shown;
            else
                std::cout << "at " << at.x << ", " << at.y << ": " << Pixel(at) << ", the panorama's "
                          << PanoramaTexel(at) << "\n";
        }
    }
    EXPECT_GE(shown, points - 3);
}

INSTANTIATE_TEST_SUITE_P(WidgetSets, WalkHoverWindowTest, ::testing::Values(false, true), SetName);

}  // namespace
}  // namespace app_test
