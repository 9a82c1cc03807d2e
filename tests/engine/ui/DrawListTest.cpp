/*
 * Builds small UI scenes, collects them into a DrawList2D and checks the batches and quads that
 * come out. The Placed and PlacedImage helpers put elements at plain rectangles measured from the
 * parent's lower-left corner, and the static Placed maps a quad back through its batch's model so
 * that the two can be compared. The fixture owns a single list that every Collect call fills
 * again, so a batch must be examined before the next call.
 */
#include <gtest/gtest.h>

#include "engine/render/DrawList2D.h"
#include "engine/text/Font.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine::test {
namespace {

// What the renderer would do each frame: collect the scene's UI draw data.
class DrawListTest : public UiTestScene {
protected:
    // The reference is to the fixture's own list, not to a copy; a later call changes what it
    // shows.
    const DrawList2D& Collect() {
        list.Collect(scene());
        return list;
    }

    RectTransform& Placed(SceneObject& parent, const std::string& name, const Rect& area) {
        RectTransform& rect = Child(parent, name, area.size());
        // With anchors and pivot all at the lower-left corner, the anchored position is simply the
        // rectangle's minimum.
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition(area.min());
        return rect;
    }
    Image& PlacedImage(const std::string& name, const Rect& area) {
        return Placed(*canvasObject, name, area).gameObject().AddComponent<Image>();
    }

    // The quad's rectangle on the screen (or in the world) through its batch's model matrix.
    static Rect Placed(const DrawBatch2D& batch, const DrawQuad2D& quad) {
        // Only two opposite corners are mapped, which gives the true rectangle as long as the
        // model does not rotate. The test with a turned element checks the quad and the model
        // separately for that reason.
        const Vector2 min(batch.model * Vector4(quad.rect.xMin(), quad.rect.yMin(), 0, 1));
        const Vector2 max(batch.model * Vector4(quad.rect.xMax(), quad.rect.yMax(), 0, 1));
        return Rect::FromMinMax(min, max);
    }

    static TexturePtr MakeTexture(int width, int height) {
        auto texture = std::make_shared<Texture>();
        texture->width = width;
        texture->height = height;
        texture->pixels.assign(static_cast<std::size_t>(width * height * 4), 255);
        return texture;
    }

    DrawList2D list;
};

TEST_F(DrawListTest, ImagesBecomeScreenQuadsInHierarchyOrder) {
    Image& first = PlacedImage("first", {100, 50, 200, 100});
    first.color = {1, 0, 0, 1};
    auto sprite = Sprite::Create(MakeTexture(64, 32));
    first.sprite = sprite;
    PlacedImage("second", {0, 0, 10, 10});
    PlacedImage("hidden", {0, 0, 10, 10}).gameObject().SetActive(false);
    PlacedImage("disabled", {0, 0, 10, 10}).SetEnabled(false);
    PlacedImage("invisible", {0, 0, 10, 10}).color.a = 0.0f;

    const DrawList2D& drawn = Collect();
    ASSERT_EQ(drawn.batches.size(), 1u);
    const DrawBatch2D& batch = drawn.batches[0];
    EXPECT_EQ(batch.space, DrawBatch2D::Space::Screen);
    // Five images were added, but the inactive, the disabled and the fully transparent one leave
    // no quad behind.
    ASSERT_EQ(batch.quads.size(), 2u);
    ExpectRect(Placed(batch, batch.quads[0]), {100, 50, 200, 100});
    EXPECT_EQ(batch.quads[0].texture, sprite->texture);
    EXPECT_EQ(batch.quads[0].color, (Color{1, 0, 0, 1}));
    ExpectRect(Placed(batch, batch.quads[1]), {0, 0, 10, 10});
    // An image without a sprite is still drawn, as a quad with its colour and no texture.
    EXPECT_EQ(batch.quads[1].texture, nullptr);
}

TEST_F(DrawListTest, PreserveAspectFitsTheSpriteByThePivot) {
    Image& image = PlacedImage("photo", {0, 0, 100, 100});
    // A 200 x 100 picture in a 100 x 100 square is halved to 100 x 50, which leaves 50 units of
    // height to spare.
    image.sprite = Sprite::Create(MakeTexture(200, 100));
    image.preserveAspect = true;
    const DrawBatch2D& batch = Collect().batches[0];
    // The pivot is the lower-left corner: the spare height stays above the picture.
    ExpectRect(Placed(batch, batch.quads[0]), {0, 0, 100, 50});

    image.rectTransform().SetPivot({0.5f, 0.5f});
    // Moving the position along with the pivot keeps the square at 0 to 100, so the pivot alone
    // explains the change: the spare 50 is now split into 25 below and 25 above.
    image.rectTransform().SetAnchoredPosition({50, 50});
    const DrawBatch2D& centred = Collect().batches[0];
    ExpectRect(Placed(centred, centred.quads[0]), {0, 25, 100, 50});
}

TEST_F(DrawListTest, NativeSizeAndLayoutSizeFollowTheSprite) {
    Image& image = PlacedImage("icon", {0, 0, 10, 10});
    image.sprite = Sprite::Create(MakeTexture(64, 32), {}, {0.5f, 0.5f}, 50.0f);
    image.SetNativeSize();
    // With 50 as the sprite's last argument the 64 x 32 texture comes out at twice its pixel size.
    EXPECT_EQ(image.rectTransform().size(), Vector2(128, 64));
    EXPECT_EQ(image.preferredWidth(), 128.0f);
}

TEST_F(DrawListTest, MasksClipAndDropQuads) {
    // The viewport covers 100 to 300 on both axes. The first child starts at x 100 + 150 = 250 and
    // ends at 350, so it is cut at 300; the second starts at 400 and is dropped altogether.
    RectTransform& viewport = Placed(*canvasObject, "viewport", {100, 100, 200, 200});
    viewport.gameObject().AddComponent<RectMask2D>();
    Placed(viewport.gameObject(), "partly", {150, 0, 100, 50}).gameObject().AddComponent<Image>();
    Placed(viewport.gameObject(), "outside", {300, 0, 100, 50}).gameObject().AddComponent<Image>();

    const DrawBatch2D& batch = Collect().batches[0];
    ASSERT_EQ(batch.quads.size(), 1u);
    EXPECT_TRUE(batch.quads[0].clipped);
    // The clip rectangle is in the batch's space just like a quad's, so it is wrapped in a quad to
    // go through the same mapping.
    DrawQuad2D clip;
    clip.rect = batch.quads[0].clipRect;
    ExpectRect(Placed(batch, clip), {100, 100, 200, 200});
}

TEST_F(DrawListTest, ATurnedElementGetsABatchOfItsOwn) {
    PlacedImage("before", {0, 0, 10, 10});
    Image& turned = PlacedImage("turned", {100, 100, 50, 50});
    turned.transform().SetLocalRotation(Euler({0, 0, 45}));
    PlacedImage("after", {0, 0, 10, 10});

    const DrawList2D& drawn = Collect();
    // The third image could share the first one's model, but joining them would draw it before the
    // turned one, so it opens a new batch.
    ASSERT_EQ(drawn.batches.size(), 3u);
    EXPECT_EQ(drawn.batches[0].quads.size(), 1u);
    ASSERT_EQ(drawn.batches[1].quads.size(), 1u);
    EXPECT_EQ(drawn.batches[2].quads.size(), 1u);
    // Its quad is in its own space; the batch's model carries the turn.
    ExpectRect(drawn.batches[1].quads[0].rect, {0, 0, 50, 50});
    // The lower-right corner turns by 45 degrees around the pivot at (100, 100), which puts its x
    // at about 100 + 35.36.
    const Vector3 corner(drawn.batches[1].model * Vector4(50, 0, 0, 1));
    EXPECT_NEAR(corner.x, 100 + 50 * std::cos(glm::radians(45.0f)), 0.01f);
}

TEST_F(DrawListTest, CanvasesCarryTheirSortingOrderAndSpace) {
    canvas->sortingOrder = 3;
    PlacedImage("screen", {0, 0, 10, 10});
    SceneObject& world = scene().CreateObject("World");
    auto& worldCanvas = world.AddComponent<Canvas>();
    worldCanvas.renderMode = RenderMode::WorldSpace;
    world.transform().SetPosition({0, 0, 5});
    Placed(world, "label", {0, 0, 10, 10}).gameObject().AddComponent<Image>();

    const DrawList2D& drawn = Collect();
    ASSERT_EQ(drawn.batches.size(), 2u);
    EXPECT_EQ(drawn.batches[0].sortingOrder, 3);
    const auto worldBatches = drawn.Ordered(DrawBatch2D::Space::World);
    ASSERT_EQ(worldBatches.size(), 1u);
    // The fourth column of a glm matrix is its translation, here the canvas's place in the world.
    EXPECT_EQ(Vector3(worldBatches[0]->model[3]), Vector3(0, 0, 5));
}

TEST_F(DrawListTest, LayoutRunsBeforeDrawing) {
    RectTransform& column = Placed(*canvasObject, "column", {0, 0, 100, 300});
    column.gameObject().AddComponent<VerticalLayoutGroup>();
    for (int i = 0; i < 3; ++i)
        Child(column.gameObject(), "row").gameObject().AddComponent<Image>();
    // The height changes after the rows were added. Three rows of 200 fit only the new 600, so the
    // expected rectangles prove that Collect laid the column out again. The first row is the top
    // one, at 400.
    column.SetSizeDelta({100, 600});

    const DrawBatch2D& batch = Collect().batches[0];
    ASSERT_EQ(batch.quads.size(), 3u);
    ExpectRect(Placed(batch, batch.quads[0]), {0, 400, 100, 200});
    ExpectRect(Placed(batch, batch.quads[2]), {0, 0, 100, 200});
}

TEST_F(DrawListTest, TextDrawsItsGlyphsInsideItsRectangleAndPages) {
    if (!Font::Default())
        GTEST_SKIP() << "no default font on this machine";
    Text& label = Placed(*canvasObject, "label", {100, 100, 300, 40}).gameObject().AddComponent<Text>();
    label.text = "Hello <b>world</b>";
    label.fontSize = 20;
    const DrawBatch2D& batch = Collect().batches[0];
    ASSERT_EQ(batch.quads.size(), 10u);  // the inked letters; tags and the space draw nothing
    // Only left and right are checked: the label starts at x 100 and is 300 wide.
    for (const DrawQuad2D& quad : batch.quads) {
        const Rect r = Placed(batch, quad);
        EXPECT_GE(r.xMin(), 100.0f);
        EXPECT_LE(r.xMax(), 400.0f);
        EXPECT_NE(quad.texture, nullptr);
    }

    label.text = "one two three four five six seven eight nine ten";
    label.rectTransform().SetSizeDelta({60, 50});
    label.paged = true;
    // Nothing is collected between the changes above and this call, so the page count has to
    // follow the new text and size by itself.
    const int pages = label.pageCount();
    EXPECT_GT(pages, 1);
    label.pageToDisplay = pages + 5;
    // A page past the end shows the last one.
    EXPECT_EQ(label.currentPage(), pages);
    // The preferred width is not held to the 60 units that the rectangle allows.
    EXPECT_GT(label.preferredWidth(), 60.0f);
}

}  // namespace
}  // namespace engine::test
