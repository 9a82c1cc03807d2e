// Frame time of a scene of 500 textured, lit boxes with world-space labels and a screen of UI
// text: headless (the null renderer's draw lists) and, when a display is available, OpenGL.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Scene.h"
#include "engine/text/TextLayout.h"
#include "engine/window/GLRenderBackend.h"
#include "engine/window/Window.h"

namespace {

// The boxes fill 20 rows of 25 and the labels 5 rows of 10 in BuildScene's grids.
constexpr int kBoxes = 500;
constexpr int kLabels = 50;

// Builds a cube of side 1 around the origin. Each face has four vertices of its own, 24 in all
// with 36 indices, because corners shared between faces could not carry a separate flat normal and
// texture square for each face.
engine::MeshPtr Box() {
    auto mesh = std::make_shared<engine::Mesh>();
    const engine::Vector3 normals[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const engine::Vector3& n : normals) {
        // Two axes across the face, ordered so the face winds clockwise seen from outside.
        const engine::Vector3 u = std::abs(n.y) > 0.5f ? engine::Vector3{1, 0, 0} : engine::Vector3{0, 1, 0};
        // For n = (1, 0, 0), u is (0, 1, 0) and v becomes (0, 0, 1), so the first corner is (1,
        // -1, -1), halved below to (0.5, -0.5, -0.5).
        const engine::Vector3 v = glm::cross(n, u);
        const auto base = static_cast<std::uint32_t>(mesh->positions.size());
        const engine::Vector3 corners[] = {n - u - v, n + u - v, n + u + v, n - u + v};
        const engine::Vector2 uvs[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int i = 0; i < 4; ++i) {
            mesh->positions.push_back(corners[i] * 0.5f);
            mesh->normals.push_back(n);
            mesh->uvs.push_back(uvs[i]);
        }
        // Two triangles share the diagonal from base to base + 2. The second face starts at base 4
        // and adds 4, 5, 6 and 4, 6, 7.
        mesh->indices.insert(mesh->indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    return mesh;
}

engine::TexturePtr Checker() {
    auto texture = std::make_shared<engine::Texture>();
    texture->width = texture->height = 64;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // Squares are 8 pixels wide: (8, 0) gives 1 + 0, odd, so 230, while (8, 8) gives 2,
            // even, so 60. The other two of the pixel's four bytes stay at 255.
            const std::uint8_t value = ((x / 8 + y / 8) % 2) ? 230 : 60;
            texture->pixels.insert(texture->pixels.end(), {value, value, 255, 255});
        }
    return texture;
}

class UiText : public engine::Component, public engine::DrawList2DSource {
public:
    // Nothing is kept between calls, so parsing the tags and wrapping the lines are part of the
    // cost of each call.
    void AppendDrawList(engine::DrawList2D& list) override {
        engine::TextSettings settings;
        settings.fontSize = 18;
        settings.box = {20, 20, 600, 400};
        settings.vertical = engine::VerticalAlignment::Bottom;
        engine::LayoutText(text_, settings).AppendTo(list.AddBatch(engine::DrawBatch2D::Space::Screen));
    }

private:
    std::string text_ =
        "<b>Render bench</b>\n500 textured boxes, <color=yellow>50 labels</color> and this paragraph, "
        "laid out again every frame with wrapping in a box of six hundred pixels.";
};

// Both benchmarks draw this same scene, which keeps their frame times comparable. All boxes share
// one mesh and one material.
void BuildScene(engine::Scene& scene) {
    engine::Camera& camera = scene.CreateObject("camera").AddComponent<engine::Camera>();
    camera.transform().SetPosition({0, 6, -30});
    camera.transform().SetRotation(engine::Euler({10, 0, 0}));
    auto material = std::make_shared<engine::Material>();
    material->shader = "Standard";
    material->SetTexture("_MainTex", Checker());
    const engine::MeshPtr box = Box();
    for (int i = 0; i < kBoxes; ++i) {
        engine::SceneObject& object = scene.CreateObject("box" + std::to_string(i));
        // Box 30 is column 5 of row 1, at x = 5 * 1.6 - 19 = -11 and z = 1.6. The 1.6 spacing
        // exceeds the 1.41 diagonal of a unit box, so neighbours stay apart however they are
        // turned about the vertical axis.
        object.transform().SetPosition(
            {static_cast<float>(i % 25) * 1.6f - 19, 0, static_cast<float>(i / 25) * 1.6f});
        object.transform().SetRotation(engine::Euler({0, static_cast<float>(i * 7), 0}));
        auto& renderer = object.AddComponent<engine::MeshRenderer>();
        renderer.SetMesh(box);
        renderer.materials.push_back(material);
    }
    for (int i = 0; i < kLabels; ++i) {
        engine::SceneObject& object = scene.CreateObject("label" + std::to_string(i));
        // Label 23 is column 3 of row 2, at x = -6 and z = 12. The height of 1.5 is one unit above
        // the box tops at 0.5.
        object.transform().SetPosition(
            {static_cast<float>(i % 10) * 4 - 18, 1.5f, static_cast<float>(i / 10) * 6});
        auto& label = object.AddComponent<engine::TextMesh>();
        label.text = "Box " + std::to_string(i * 10) + ": 3.5 m";
        label.characterSize = 0.3f;
        label.anchorHorizontal = engine::HorizontalAlignment::Center;
    }
    scene.CreateObject("ui").AddComponent<UiText>();
}

void RunFrames(benchmark::State& state, engine::Graphics& graphics, engine::Scene& scene) {
    for (auto _ : state)
        graphics.RenderFrame(scene);
    // The statistics are read once, after the timed loop, so reporting them adds nothing to the
    // frame time.
    state.counters["draw_items"] = static_cast<double>(graphics.backend().stats().drawItems);
    state.counters["ui_quads"] = static_cast<double>(graphics.backend().stats().uiQuads);
}

void BM_FrameHeadless(benchmark::State& state) {
    engine::Scene scene;
    BuildScene(scene);
    engine::Graphics graphics(std::make_unique<engine::NullRenderBackend>());
    RunFrames(state, graphics, scene);
}
BENCHMARK(BM_FrameHeadless)->Unit(benchmark::kMillisecond);

void BM_FrameOpenGL(benchmark::State& state) {
    if (!engine::Window::DisplayAvailable()) {
        state.SkipWithError("no display: run under xvfb-run for the OpenGL frame time");
        return;
    }
    std::string error;
    auto window = engine::Window::Open({"render bench", 1280, 720, true}, error);
    // The backend is only attempted once a window is open. Both steps write to the same error
    // string, so the skip message below comes from whichever of them failed.
    auto backend = window ? engine::GLRenderBackend::Create({}, error) : nullptr;
    if (!backend) {
        state.SkipWithError(error.c_str());
        return;
    }
    {
        // The inner block ends the lives of graphics, with the backend it took over, and then of
        // the scene while the window is still open. The device is reset only after both are gone.
        engine::Scene scene;
        BuildScene(scene);
        engine::Graphics graphics(std::move(backend));
        RunFrames(state, graphics, scene);
    }
    engine::Device::Reset();
}
BENCHMARK(BM_FrameOpenGL)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
