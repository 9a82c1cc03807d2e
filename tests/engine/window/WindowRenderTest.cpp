#include <gtest/gtest.h>

#include <filesystem>

#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SphereMesh.h"
#include "engine/scene/Scene.h"
#include "engine/text/TextLayout.h"
#include "engine/window/GLRenderBackend.h"
#include "engine/window/Window.h"

// The GL driver and D-Bus, loaded by SDL, keep blocks for the life of the process and are
// unloaded before the leak check runs, so their blocks cannot be suppressed by library name.
// Under the sanitizers this program checks memory errors; the leak check covers the other suites.
extern "C" const char* __lsan_default_options() {
    return "detect_leaks=0";
}

namespace engine {
namespace {

// A unit quad in the XY plane facing -Z (towards a camera at the origin looking along +Z).
MeshPtr Quad() {
    auto mesh = std::make_shared<Mesh>();
    mesh->positions = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
    mesh->normals.assign(4, {0, 0, -1});
    mesh->uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    mesh->indices = {0, 1, 2, 0, 2, 3};
    return mesh;
}

// 2 x 2 pixels: top row green, bottom row blue (rows are stored from the top).
TexturePtr TopGreenBottomBlue() {
    auto texture = std::make_shared<Texture>();
    texture->width = texture->height = 2;
    texture->pixels = {0, 255, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255};
    return texture;
}

struct Rgba {
    int r, g, b, a;
};

Rgba Pixel(const Texture& image, int x, int yFromBottom) {
    const std::size_t at = ((static_cast<std::size_t>(image.height - 1 - yFromBottom)) * image.width + x) * 4;
    return {image.pixels[at], image.pixels[at + 1], image.pixels[at + 2], image.pixels[at + 3]};
}

// A source of screen-space UI for the test: one red square and a line of text.
class TestCanvas : public Component, public DrawList2DSource {
public:
    void AppendDrawList(DrawList2D& list) override {
        DrawBatch2D& batch = list.AddBatch(DrawBatch2D::Space::Screen);
        DrawQuad2D square;
        square.rect = {0, 0, 20, 20};
        square.color = {1, 0, 0, 1};
        batch.quads.push_back(square);
        TextSettings text;
        text.fontSize = 24;
        text.box = {20, 200, 300, 40};
        text.color = {1, 1, 0, 1};
        LayoutText("Velmora <b>text</b>", text).AppendTo(batch);
    }
};

class WindowRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Window::DisplayAvailable())
            GTEST_SKIP() << "no display; run under xvfb-run to draw with OpenGL";
        std::string error;
        window_ = Window::Open({"render test", 320, 240, true}, error);
        ASSERT_NE(window_, nullptr) << error;
        auto backend = GLRenderBackend::Create([this] { window_->SwapBuffers(); }, error);
        ASSERT_NE(backend, nullptr) << error;
        graphics_ = std::make_unique<Graphics>(std::move(backend));
    }
    void TearDown() override {
        graphics_.reset();
        window_.reset();
        Device::Reset();
    }

    MeshRenderer& AddQuad(const std::string& shader, const Vector3& position, const Color& color) {
        SceneObject& object = scene_.CreateObject(shader);
        object.transform().SetPosition(position);
        MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
        renderer.SetMesh(Quad());
        auto material = std::make_shared<Material>();
        material->shader = shader;
        material->SetColor("_Color", color);
        renderer.materials.push_back(material);
        return renderer;
    }

    Texture Draw() {
        graphics_->RenderFrame(scene_);
        Texture image;
        std::string error;
        EXPECT_TRUE(graphics_->backend().ReadPixels(image, error)) << error;
        return image;
    }

    Scene scene_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Graphics> graphics_;
};

TEST_F(WindowRenderTest, DrawsMeshesTexturesBlendingAndTheUi) {
    Camera& camera = scene_.CreateObject("camera").AddComponent<Camera>();
    camera.backgroundColor = {0, 0, 0, 1};
    camera.fieldOfView = 90;
    // Left: plain red. Middle: the two-colour texture. Right: blended white at half alpha.
    AddQuad("Unlit/Color", {-1.2f, 0, 1}, {1, 0, 0, 1});
    MeshRenderer& textured = AddQuad("Unlit/Texture", {0, 0, 1}, {1, 1, 1, 1});
    textured.materials[0]->SetTexture("_MainTex", TopGreenBottomBlue());
    MeshRenderer& glass = AddQuad("Unlit/Color", {1.2f, 0, 1}, {1, 1, 1, 0.5f});
    glass.materials[0]->renderQueue = Material::kTransparentQueue;
    scene_.CreateObject("ui").AddComponent<TestCanvas>();

    const Texture image = Draw();
    ASSERT_EQ(image.width, 320);
    ASSERT_EQ(image.height, 240);
    // At distance one with a 90-degree view on a 4:3 screen a unit is 120 pixels across.
    const Rgba red = Pixel(image, 160 - 144, 120);
    EXPECT_GT(red.r, 200);
    EXPECT_LT(red.g, 40);
    const Rgba top = Pixel(image, 160, 140);
    const Rgba bottom = Pixel(image, 160, 100);
    EXPECT_GT(top.g, 200) << "the image's top row shows at the top";
    EXPECT_GT(bottom.b, 200);
    const Rgba glassPixel = Pixel(image, 160 + 144, 120);
    EXPECT_NEAR(glassPixel.r, 128, 10);
    EXPECT_GT(Pixel(image, 5, 5).r, 200) << "screen-space UI: origin bottom left";
    EXPECT_LT(Pixel(image, 5, 5).g, 40);
    int yellow = 0;
    for (int y = 200; y < 240; ++y)
        for (int x = 20; x < 320; ++x)
            yellow += Pixel(image, x, y).r > 150 && Pixel(image, x, y).g > 150 && Pixel(image, x, y).b < 80;
    EXPECT_GT(yellow, 100) << "the text's glyphs are drawn";

    const auto path = std::filesystem::temp_directory_path() / "velmora-render-test.png";
    std::string error;
    EXPECT_TRUE(graphics_->SaveScreenshot(path, error)) << error;
    EXPECT_GT(std::filesystem::file_size(path), 100u);
}

// Left: a lit white quad in front of red. Right: the same quad with the see-through shader, whose
// light is mixed with the red behind at the shader's opacity.
TEST_F(WindowRenderTest, SeeThroughShaderShowsWhatStandsBehind) {
    Camera& camera = scene_.CreateObject("camera").AddComponent<Camera>();
    camera.backgroundColor = {0, 0, 0, 1};
    camera.fieldOfView = 90;
    for (const float x : {-1.6f, 1.6f})  // twice as far, behind the same pixels
        AddQuad("Unlit/Color", {x, 0, 2}, {1, 0, 0, 1}).transform().SetLocalScale({1.5f, 1.5f, 1});
    AddQuad("Standard", {-0.8f, 0, 1}, {1, 1, 1, 1});
    AddQuad(std::string(Shader::kSeeThrough), {0.8f, 0, 1}, {1, 1, 1, 1});

    const Texture image = Draw();
    const Rgba opaque = Pixel(image, 160 - 96, 120);
    const Rgba seeThrough = Pixel(image, 160 + 96, 120);
    ASSERT_GT(opaque.g, 60) << "the lit quad shows";
    EXPECT_NEAR(seeThrough.g, opaque.g * Shader::kSeeThroughOpacity, 12);
    EXPECT_GT(seeThrough.r, seeThrough.g + 100) << "the red behind shows through";
}

// A 2 x 2 texture stretched over a large UI quad: each half keeps its own colour up to the quad's
// edges, without the far edge's texels wrapping round into the first column or row.
TEST_F(WindowRenderTest, UiTexturesStopAtTheirEdges) {
    class Picture : public Component, public DrawList2DSource {
    public:
        void AppendDrawList(DrawList2D& list) override {
            DrawQuad2D quad;
            quad.rect = {40, 40, 200, 160};
            quad.texture = TopGreenBottomBlue();
            list.AddBatch(DrawBatch2D::Space::Screen).quads.push_back(quad);
        }
    };
    Camera& camera = scene_.CreateObject("camera").AddComponent<Camera>();
    camera.backgroundColor = {0, 0, 0, 1};
    scene_.CreateObject("ui").AddComponent<Picture>();

    const Texture image = Draw();
    for (int x : {40, 140, 239}) {
        const Rgba top = Pixel(image, x, 199);
        const Rgba bottom = Pixel(image, x, 40);
        EXPECT_GT(top.g, 240) << "top row at x " << x;
        EXPECT_LT(top.b, 15) << "top row at x " << x;
        EXPECT_GT(bottom.b, 240) << "bottom row at x " << x;
        EXPECT_LT(bottom.g, 15) << "bottom row at x " << x;
    }
}

TEST_F(WindowRenderTest, CamerasDrawByDepthAndTheInsideOutSphereIsSeenFromInside) {
    Camera& back = scene_.CreateObject("back").AddComponent<Camera>();
    back.backgroundColor = {0, 0, 1, 1};
    back.depth = 0;
    Camera& front = scene_.CreateObject("front").AddComponent<Camera>();
    front.depth = 1;
    front.rect = {0.5f, 0, 0.5f, 1};  // right half, over the first
    front.backgroundColor = {0, 1, 0, 1};

    const Texture split = Draw();
    EXPECT_GT(Pixel(split, 40, 120).b, 200);
    EXPECT_GT(Pixel(split, 280, 120).g, 200);

    front.SetEnabled(false);
    SceneObject& sphere = scene_.CreateObject("sphere");
    MeshRenderer& renderer = sphere.AddComponent<MeshRenderer>();
    renderer.SetMesh(CreateInsideOutSphere(10, 32, 16));
    auto material = std::make_shared<Material>();
    material->shader = "Unlit/Texture";
    material->SetTexture("_MainTex", TopGreenBottomBlue());
    renderer.materials.push_back(material);
    back.transform().SetRotation(Euler({-60, 0, 0}));  // look up: the image's top half
    EXPECT_GT(Pixel(Draw(), 160, 120).g, 200);
    back.transform().SetRotation(Euler({60, 0, 0}));  // look down
    EXPECT_GT(Pixel(Draw(), 160, 120).b, 200);
}

}  // namespace
}  // namespace engine
