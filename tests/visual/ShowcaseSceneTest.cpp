/*
 * Checks the showcase without a window: each test steps the engine over a null render backend,
 * then inspects the frame statistics and the 2D draw list of the last frame. Widget rectangles
 * come from the live layout and quads from the draw list, so comparing the two ties layout to
 * drawing. Small helpers place quads on the screen, sample their textures and blend them, which
 * lets a test ask what colour a point would have. The scene must be built and stepped before any
 * of this is read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/device/Device.h"
#include "engine/loop/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/Font.h"
#include "engine/ui/InputField.h"
#include "tests/visual/ShowcaseScene.h"

namespace velmora::showcase {
namespace {

using engine::Color;
using engine::DrawBatch2D;
using engine::DrawQuad2D;
using engine::Rect;
using engine::Vector2;
using engine::Vector4;

// The showcase drawn headless: what the renderer would draw, without pixels.
class ShowcaseSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Device::Reset();
        // Set before the scene is built, because the scene is made for this size and its
        // rectangles are in screen pixels.
        engine::Device::SetScreenSize(ShowcaseScene::kScreenWidth, ShowcaseScene::kScreenHeight);
        std::string error;
        showcase = ShowcaseScene::Build(engine.scene(), ShowcaseScene::SampleSpace(), error);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use showcase
        // without a null check.
        ASSERT_NE(showcase, nullptr) << error;
        graphics.Attach(engine);
        // The frames run after graphics is attached: the rectangles need a finished layout, and
        // the draw list and statistics need a drawn frame.
        for (int frame = 0; frame < 3; ++frame)
            engine.Step(1.0f / 60.0f);
    }
    // The screen size is static Device state shared by the whole process, so it is reset for
    // whatever test runs next.
    void TearDown() override { engine::Device::Reset(); }

    const engine::DrawList2D& ui() const { return graphics.drawList(); }

    Rect WidgetRect(const std::string& name) const {
        for (const WidgetArea& widget : showcase->Widgets()) {
            if (widget.name == name)
                return widget.rect;
        }
        // A fatal assertion cannot be used in a function that returns a value, so an unknown name
        // records a failure and the test goes on with a default rectangle.
        ADD_FAILURE() << "no widget " << name;
        return {};
    }

    static Rect Placed(const DrawBatch2D& batch, const Rect& rect) {
        // Two opposite corners are enough for a model that moves, scales or mirrors. Mirrored in
        // x, the edges 10 and 30 become -10 and -30, and the min and max below put them back in
        // order.
        const Vector2 min(batch.model * Vector4(rect.xMin(), rect.yMin(), 0, 1));
        const Vector2 max(batch.model * Vector4(rect.xMax(), rect.yMax(), 0, 1));
        return Rect::FromMinMax(glm::min(min, max), glm::max(min, max));
    }

    // The quad's colour at a screen point: its tint times the nearest texel.
    static Color Shade(const DrawQuad2D& quad, const Rect& placed, const Vector2& point) {
        Color color = quad.color;
        if (const engine::Texture* texture = quad.texture.get(); texture && !texture->empty()) {
            // The point's position in the quad, 0 to 1 from the lower left, is mapped into the uv
            // rectangle: a quarter of the way across, with uv.x 0.5 and uv.width 0.2, gives u =
            // 0.55.
            const Vector2 t = (point - placed.min()) / placed.size();
            const float u = quad.uv.x + t.x * quad.uv.width;
            const float v = quad.uv.y + t.y * quad.uv.height;
            const int x =
                std::clamp(static_cast<int>(u * static_cast<float>(texture->width)), 0, texture->width - 1);
            // Rows are stored top first while v grows upwards, so v is flipped. With a height of
            // 4, v = 0.9 gives row 0, and v = 0 gives 4, which the clamp brings back to row 3.
            const int y = std::clamp(static_cast<int>((1.0f - v) * static_cast<float>(texture->height)), 0,
                                     texture->height - 1);
            const std::size_t at = (static_cast<std::size_t>(y) * texture->width + x) * 4;
            color.r *= texture->pixels[at] / 255.0f;
            color.g *= texture->pixels[at + 1] / 255.0f;
            color.b *= texture->pixels[at + 2] / 255.0f;
            color.a *= texture->pixels[at + 3] / 255.0f;
        }
        return color;
    }

    // What the screen-space UI leaves at a point, blended in drawing order over `below`.
    Color Resolve(const Vector2& point, Color below) const {
        // The order matters: each quad is blended over the result of those before it, so a later
        // opaque quad hides them.
        for (const DrawBatch2D* batch : ui().Ordered(DrawBatch2D::Space::Screen)) {
            for (const DrawQuad2D& quad : batch->quads) {
                const Rect placed = Placed(*batch, quad.rect);
                // The clip rectangle is in the same batch coordinates as the quad, so it goes
                // through the same model before the point is tested.
                if (!placed.Contains(point) ||
                    (quad.clipped && !Placed(*batch, quad.clipRect).Contains(point)))
                    continue;
                const Color top = Shade(quad, placed, point);
                // Source-over blending: a channel of 1 at alpha 0.5 over 0.2 leaves 0.5 + 0.1 =
                // 0.6.
                below = {top.r * top.a + below.r * (1 - top.a), top.g * top.a + below.g * (1 - top.a),
                         top.b * top.a + below.b * (1 - top.a), 1.0f};
            }
        }
        return below;
    }

    // Screen quads whose centre lies in the rectangle.
    template <typename Predicate>
    int QuadsIn(const Rect& area, Predicate&& predicate) const {
        int count = 0;
        for (const DrawBatch2D* batch : ui().Ordered(DrawBatch2D::Space::Screen)) {
            for (const DrawQuad2D& quad : batch->quads)
                count += area.Contains(Placed(*batch, quad.rect).center()) && predicate(quad);
        }
        return count;
    }

    engine::Engine engine;
    engine::Graphics graphics{std::make_unique<engine::NullRenderBackend>()};
    std::unique_ptr<ShowcaseScene> showcase;
};

TEST_F(ShowcaseSceneTest, OneCameraDrawsEveryPartOfTheLitDollhouse) {
    const engine::FrameStats& stats = graphics.backend().stats();
    EXPECT_EQ(stats.cameras, 1u);
    EXPECT_GT(showcase->DollhouseSubMeshes(), 20u);
    // Equality catches both a part that was not drawn and one that was drawn twice.
    EXPECT_EQ(stats.drawItems, showcase->DollhouseSubMeshes());
    EXPECT_EQ(stats.uiQuads, ui().quadCount());
    for (const auto* renderer : showcase->dollhouse()->GetComponentsInChildren<engine::MeshRenderer>()) {
        for (const auto& material : renderer->materials)
            EXPECT_EQ(material->shader, "Standard") << renderer->gameObject().name() << " is not lit";
    }
}

TEST_F(ShowcaseSceneTest, TheDollhouseStandsOnScreenLeftOfThePanel) {
    const Rect model = showcase->DollhouseScreenRect();
    const Rect panel = WidgetRect("Panel");
    EXPECT_GT(model.width, 200.0f);
    EXPECT_GT(model.height, 150.0f);
    EXPECT_GE(model.xMin(), 0.0f);
    EXPECT_GE(model.yMin(), 0.0f);
    EXPECT_LE(model.yMax(), static_cast<float>(ShowcaseScene::kScreenHeight));
    EXPECT_LE(model.xMax(), panel.xMin());
}

TEST_F(ShowcaseSceneTest, EveryWidgetStandsInsideThePanel) {
    const Rect panel = WidgetRect("Panel");
    const std::vector<WidgetArea> widgets = showcase->Widgets();
    // The count includes the panel itself, which meets the bounds below by equality.
    EXPECT_EQ(widgets.size(), 15u);
    for (const WidgetArea& widget : widgets) {
        EXPECT_GT(widget.rect.width, 10.0f) << widget.name;
        EXPECT_GT(widget.rect.height, 10.0f) << widget.name;
        EXPECT_GE(widget.rect.xMin(), panel.xMin()) << widget.name;
        EXPECT_LE(widget.rect.xMax(), panel.xMax()) << widget.name;
        EXPECT_GE(widget.rect.yMin(), panel.yMin()) << widget.name;
        EXPECT_LE(widget.rect.yMax(), panel.yMax()) << widget.name;
    }
}

// Each solid swatch, resolved from the draw list at its corners and centre, shows its colour:
// the layout put every widget, cell and page where the scene says, with its colour on top.
TEST_F(ShowcaseSceneTest, DrawListShowsEverySwatchColourWhereItStands) {
    int fills = 0;
    for (const Swatch& swatch : showcase->Swatches()) {
        // An ink swatch promises a number of coloured pixels but not where they lie, so it has no
        // fixed point to test.
        if (swatch.kind != Swatch::Kind::Fill)
            continue;
        ++fills;
        const Rect& r = swatch.rect;
        // The corners are taken one pixel inwards to stay clear of the edges. The tolerance of
        // 0.01 is about 2.5 steps of an 8-bit channel.
        for (const Vector2 point : {r.center(), r.min() + Vector2(1), r.max() - Vector2(1)}) {
            const Color shown = Resolve(point, ShowcaseScene::kBackground);
            EXPECT_NEAR(shown.r, swatch.color.r, 0.01f) << swatch.name << " at " << point.x << "," << point.y;
            EXPECT_NEAR(shown.g, swatch.color.g, 0.01f) << swatch.name << " at " << point.x << "," << point.y;
            EXPECT_NEAR(shown.b, swatch.color.b, 0.01f) << swatch.name << " at " << point.x << "," << point.y;
        }
    }
    EXPECT_GT(fills, 25);
}

TEST_F(ShowcaseSceneTest, RichTextDrawsBoldAndColouredGlyphs) {
    const Rect title = WidgetRect("Text");
    ASSERT_TRUE(engine::Font::DefaultBold());
    // A glyph quad refers to the font page that holds its glyph, so comparing textures tells bold
    // glyphs from regular ones.
    const auto& boldPages = engine::Font::DefaultBold()->pages();
    const int bold = QuadsIn(title, [&](const DrawQuad2D& quad) {
        return std::find(boldPages.begin(), boldPages.end(), quad.texture) != boldPages.end();
    });
    const int green = QuadsIn(title, [](const DrawQuad2D& quad) {
        return std::abs(quad.color.r - 64 / 255.0f) < 0.01f && quad.color.g == 1.0f;
    });
    EXPECT_EQ(bold, 4) << "the glyphs of \"bold\"";
    EXPECT_EQ(green, 5) << "the glyphs of \"green\"";
}

TEST_F(ShowcaseSceneTest, InputFieldsShowTheirTextAndThePasswordAsAsterisks) {
    const auto label = [&](const char* field) {
        auto* input =
            engine.scene().Find(std::string("Canvas/Panel/") + field)->GetComponent<engine::InputField>();
        // Reads the text component that is drawn, not the field's own value, because for a
        // password the two differ.
        return input->textComponent->text;
    };
    EXPECT_EQ(label("InputField"), "Hello Velmora");
    EXPECT_EQ(label("InputField password"), "******");
    // Twelve glyphs (the space has no ink) in the one field, six asterisks in the other.
    EXPECT_EQ(
        QuadsIn(WidgetRect("InputField"), [](const DrawQuad2D& quad) { return quad.texture != nullptr; }),
        12);
    // Quads without a texture are left out, so plain coloured parts of the field do not count as
    // glyphs.
    EXPECT_EQ(QuadsIn(WidgetRect("InputField password"),
                      [](const DrawQuad2D& quad) { return quad.texture != nullptr; }),
              6);
}

}  // namespace
}  // namespace velmora::showcase
