/*
 * Checks where the UI system puts rectangles, by building small trees on an 800 x 600 canvas and
 * comparing the results with worked-out numbers. The first tests change anchors, pivots, offsets
 * and parents directly and often read the rectangle straight back, so they also cover values kept
 * between reads. The later ones attach a scaler, layout group, grid or aspect fitter and call
 * Layout() before reading, because these place things during that pass. The fixture builds a new
 * canvas for each test, while the cases of a table run one after another on the same canvas.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/SafeAreaFit.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine::test {
namespace {

using LayoutTest = UiTestScene;

// The canvas is 800 x 600 with its origin at its centre: it spans (-400, -300) to (400, 300).
struct AnchorCase {
    const char* name;
    Vector2 anchorMin;
    Vector2 anchorMax;
    Vector2 pivot;
    Vector2 anchoredPosition;
    Vector2 sizeDelta;
    // Lower-left corner, then width and height, in canvas units with y upwards.
    Rect expected;
};

// The anchors pick a part of the parent, sizeDelta is added to the size of that part, and the
// pivot is the point that anchoredPosition moves. For "stretched band" the anchors span half of
// 800, from -200 to 200; -20 leaves 380, centred at x = -190. For "top-left corner" the pivot
// lands on (-400 + 5, 300 - 5), and the 20 of height below it gives y = 275.
TEST_F(LayoutTest, AnchorsPivotAndSizePlaceTheRectangle) {
    const AnchorCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25, 100, 50}},
        {"moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {30, -20}, {100, 50}, {-20, -45, 100, 50}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {50, 20}, {-395, 275, 50, 20}},
        {"bottom-right pivot", {1, 0}, {1, 0}, {1, 0}, {0, 0}, {40, 40}, {360, -300, 40, 40}},
        {"stretched band", {0.25f, 0}, {0.75f, 1}, {0.5f, 0.5f}, {0, 0}, {-20, 0}, {-190, -300, 380, 600}},
        {"stretched with pivot", {0, 0}, {1, 1}, {0, 0}, {10, 20}, {-40, -60}, {-390, -280, 760, 540}},
    };
    for (const AnchorCase& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& rect = Child(c.name);
        rect.SetAnchors(c.anchorMin, c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetAnchoredPosition(c.anchoredPosition);
        rect.SetSizeDelta(c.sizeDelta);
        // No Layout() comes between the setters and this read, so plain anchoring has to work
        // without a layout pass.
        ExpectRect(rect.CanvasRect(), c.expected);
    }
}

TEST_F(LayoutTest, OffsetsAreTheEdgesInsetsFromTheAnchors) {
    RectTransform& rect = Child("panel");
    // The first vector moves the lower-left edges and the second the upper-right ones, so a
    // negative second vector shrinks the rectangle: 800 - 10 - 30 = 760 and 600 - 20 - 40 = 540.
    rect.Stretch({10, 20}, {-30, -40});
    ExpectRect(rect.CanvasRect(), {-390, -280, 760, 540});
    EXPECT_EQ(rect.offsetMin(), Vector2(10, 20));
    EXPECT_EQ(rect.offsetMax(), Vector2(-30, -40));

    // Moving only the upper-right edges must leave the lower-left corner where it is, so both the
    // size and the anchored position have to change together.
    rect.SetOffsetMax({0, 0});
    ExpectRect(rect.CanvasRect(), {-390, -280, 790, 580});
    EXPECT_EQ(rect.offsetMin(), Vector2(10, 20));
}

// After the resize the panel spans (-200, -150) to (200, 150). The stretched child keeps its inset
// of 5 on each side, and the corner child keeps its size with its pivot on the panel's upper-right
// corner, at 200 - 10 = 190 and 150 - 10 = 140.
TEST_F(LayoutTest, ChildrenFollowTheirParentsSizeThroughTheirAnchors) {
    RectTransform& panel = Child("panel", {200, 100});
    RectTransform& fill = Child(panel.gameObject(), "fill");
    fill.Stretch({5, 5}, {-5, -5});
    RectTransform& corner = Child(panel.gameObject(), "corner", {10, 10});
    corner.SetAnchors({1, 1}, {1, 1});
    corner.SetPivot({1, 1});

    // The children are set up before the parent changes, so the new size has to reach them without
    // any setter being called on them.
    panel.SetSizeDelta({400, 300});

    ExpectRect(fill.CanvasRect(), {-195, -145, 390, 290});
    ExpectRect(corner.CanvasRect(), {190, 140, 10, 10});
    EXPECT_EQ(fill.size(), Vector2(390, 290));
}

// Rectangles are kept between reads; each of these changes above a rectangle that was read must
// still reach it. The rectangle is fill, in panel, in outer; other stands beside outer.
struct ChangeAboveParts {
    Scene& scene;
    RectTransform& outer;
    RectTransform& panel;
    RectTransform& fill;
    RectTransform& other;
};

struct ChangeAboveCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table can't capture; whatever they change
    // has to come in through parts.
    void (*change)(ChangeAboveParts& parts);
    // Expected size of fill straight after the change, before another layout pass.
    Vector2 size;
    // Expected rectangle after a further layout pass; empty where only the size is checked.
    std::optional<Rect> canvasRect;
};

// The start is outer 400 x 200, panel 10 smaller on each side at 380 x 180, and fill at 380 - 5 -
// 15 = 360 by 180 - 5 - 5 = 170. Reparented into the 60 x 40 other, fill becomes 40 x 30. With its
// parent's rectangle destroyed, only its own insets are left, giving -20 x -10.
TEST_F(LayoutTest, ARectangleThatWasReadFollowsChangesAboveIt) {
    const ChangeAboveCase cases[] = {
        {"grandparent resized",
         [](ChangeAboveParts& p) {
             // Two levels up from fill: 600 - 20 - 20 = 560 and 300 - 20 - 10 = 270.
             p.outer.SetSizeDelta({600, 300});
         },
         {560, 270},
         Rect{-285, -135, 560, 270}},
        // Its anchors now span the new parent, whose size and place differ.
        {"reparented",
         [](ChangeAboveParts& p) { p.fill.gameObject().SetParent(&p.other.gameObject(), false); },
         {40, 30},
         Rect{75, 35, 40, 30}},
        {"parent's RectTransform destroyed",
         [](ChangeAboveParts& p) { p.scene.Destroy(&p.panel); },
         {-20, -10},
         std::nullopt},
    };
    for (const ChangeAboveCase& c : cases) {
        // Each case builds its own four objects, since the changes reparent or destroy parts of
        // the tree.
        SCOPED_TRACE(c.name);
        RectTransform& outer = Child("outer", {400, 200});
        RectTransform& panel = Child(outer.gameObject(), "panel");
        panel.Stretch({10, 10}, {-10, -10});
        RectTransform& fill = Child(panel.gameObject(), "fill");
        fill.Stretch({5, 5}, {-15, -5});
        RectTransform& other = Child("other", {60, 40});
        other.SetAnchoredPosition({100, 50});
        Layout();
        // These reads matter as much as the check: they make the rectangle hold values that the
        // change below must then replace. Without them a stale value could go unnoticed.
        ASSERT_EQ(fill.size(), Vector2(360, 170));
        ExpectRect(fill.CanvasRect(), {-185, -85, 360, 170});

        ChangeAboveParts parts{scene(), outer, panel, fill, other};
        c.change(parts);
        // Read before Layout() so that a size which is only refreshed by a layout pass fails here.
        EXPECT_EQ(fill.size(), c.size);
        if (c.canvasRect) {
            Layout();
            ExpectRect(fill.CanvasRect(), *c.canvasRect);
        }
    }
}

TEST_F(LayoutTest, ARectangleFindsARectTransformAddedToItsParent) {
    // Created directly rather than through Child(), which would give it a RectTransform.
    SceneObject& plain = canvasObject->CreateChild("plain");
    RectTransform& fill = Child(plain, "fill");
    fill.Stretch({5, 5}, {-5, -5});
    ASSERT_EQ(fill.size(), Vector2(-10, -10));  // no parent rectangle: the size is the insets'

    // Of() gives plain the RectTransform it lacked, and fill must now measure against it: 200 - 10
    // by 100 - 10. A remembered "no parent rectangle" would keep the size at -10.
    RectTransform::Of(plain).SetSizeDelta({200, 100});
    EXPECT_EQ(fill.size(), Vector2(190, 90));
    EXPECT_EQ(fill.parentRect(), plain.GetComponent<RectTransform>());
}

TEST_F(LayoutTest, ALocalPositionWrittenToTheTransformBecomesTheAnchoredPosition) {
    RectTransform& panel = Child("panel", {200, 100});
    RectTransform& item = Child(panel.gameObject(), "item", {20, 20});
    item.SetAnchors({0, 0}, {0, 0});
    // Local positions are measured from the panel's pivot at its centre, anchored positions from
    // the anchor, so the same place has different numbers in each.
    item.transform().SetLocalPosition({-50, 0, 3});

    // The anchor is the panel's lower-left corner (-100, -50).
    EXPECT_EQ(item.anchoredPosition(), Vector2(50, 50));
    // The wider panel moves its lower-left corner to (-200, -50). The anchored position of 50 is
    // what stays, so the local x becomes -200 + 50 = -150, while the z of 3 written above must
    // survive.
    panel.SetSizeDelta({400, 100});
    EXPECT_EQ(item.transform().localPosition(), Vector3(-150, 0, 3));
}

// The pivot stays at the canvas centre and the rectangle moves around it, from a lower-left corner
// of (-50, -50) to (0, 0).
TEST_F(LayoutTest, PivotChangeKeepsTheAnchoredPosition) {
    RectTransform& item = Child("item", {100, 100});
    item.SetPivot({0, 0});
    ExpectRect(item.CanvasRect(), {0, 0, 100, 100});
}

TEST_F(LayoutTest, ScreenCanvasCoversTheScreenInPixels) {
    RectTransform& corner = Child("corner", {10, 10});
    corner.SetAnchors({0, 0}, {0, 0});
    corner.SetPivot({0, 0});
    // World corners run from the lower left at index 0 to the upper right at index 2. World space
    // here starts at the screen's lower-left corner, unlike canvas space, whose origin is the
    // centre.
    const auto corners = corner.GetWorldCorners();
    EXPECT_EQ(corners[0], Vector3(0, 0, 0));
    EXPECT_EQ(corners[2], Vector3(10, 10, 0));
}

struct ScalerCase {
    const char* name;
    Vector2 screen;
    Vector2 reference;
    // 0 scales by the width ratio, 1 by the height ratio, and values between blend the two.
    float match;
    float expectedScale;
};

// The blend is geometric, not a plain average. In the "blend" case the width ratio is 1080 / 1080
// = 1 and the height ratio 960 / 1920 = 0.5, so halfway gives the square root of 0.5, about 0.707,
// and not 0.75. In "double" both ratios are 2, so the match value makes no difference.
TEST_F(LayoutTest, ScalerFitsTheReferenceResolution) {
    const ScalerCase cases[] = {
        {"half size by width", {540, 960}, {1080, 1920}, 0.0f, 0.5f},
        {"by height", {1080, 960}, {1080, 1920}, 1.0f, 0.5f},
        {"blend", {1080, 960}, {1080, 1920}, 0.5f, 0.70710678f},
        {"double", {2160, 3840}, {1080, 1920}, 0.3f, 2.0f},
    };
    // One scaler serves all cases, so each pass also checks that a changed screen or setting
    // replaces the previous scale.
    auto& scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    for (const ScalerCase& c : cases) {
        SCOPED_TRACE(c.name);
        Device::SetScreenSize(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
        scaler.referenceResolution = c.reference;
        scaler.matchWidthOrHeight = c.match;
        Layout();
        EXPECT_NEAR(canvas->scaleFactor(), c.expectedScale, 1e-4f);
        // The canvas size is in scaled units: a 540-pixel screen at scale 0.5 makes the canvas
        // 1080 wide.
        const Vector2 size = canvas->rectTransform().size();
        EXPECT_NEAR(size.x, c.screen.x / c.expectedScale, 0.01f);
        EXPECT_NEAR(size.y, c.screen.y / c.expectedScale, 0.01f);
        // The canvas still covers the screen in world (pixel) space.
        const auto corners = canvas->rectTransform().GetWorldCorners();
        EXPECT_NEAR(corners[2].x, c.screen.x, 0.01f);
        EXPECT_NEAR(corners[2].y, c.screen.y, 0.01f);
    }
}

TEST_F(LayoutTest, SafeAreaBecomesAnchors) {
    RectTransform& panel = Child("panel");
    // The panel needs zero insets, so that the anchors alone decide its rectangle and it matches
    // the area exactly.
    panel.Stretch();
    // The area runs from y = 100 to 100 + 440 = 540 on a 600-high screen. These become the anchor
    // fractions, and 100 pixels up from the canvas bottom at -300 is -200.
    ASSERT_TRUE(FitToSafeArea(panel, {0, 100, 800, 440}, {800, 600}));
    EXPECT_EQ(panel.anchorMin(), Vector2(0, 100.0f / 600.0f));
    EXPECT_EQ(panel.anchorMax(), Vector2(1, 540.0f / 600.0f));
    ExpectRect(panel.CanvasRect(), {-400, -200, 800, 440});
    // A screen without size can't give fractions, and the call reports this by returning false.
    EXPECT_FALSE(FitToSafeArea(panel, {0, 0, 0, 0}, {0, 0}));
}

// A vertical group 200 x 400 with padding 10 left and right, 20 top and bottom, spacing 5, and
// three children whose preferred heights are 50, 100 and 30.
class VerticalGroupTest : public UiTestScene {
protected:
    // The base SetUp must run first, because it creates the canvas that Child() attaches to.
    void SetUp() override {
        UiTestScene::SetUp();
        RectTransform& rect = Child("group", {200, 400});
        group = &rect.gameObject().AddComponent<VerticalLayoutGroup>();
        // In the order left, right, top, bottom.
        group->padding = {10, 10, 20, 20};
        group->spacing = 5;
        for (float height : {50.0f, 100.0f, 30.0f}) {
            // The item's own 60 x 10 differs from each preferred height, so a result shows which
            // of the two the group used.
            RectTransform& child = Child(rect.gameObject(), "item", {60, 10});
            child.gameObject().AddComponent<LayoutElement>().SetPreferredHeight(height);
            items.push_back(&child);
        }
    }

    // Top edges measured down from the group's top, and heights.
    void ExpectColumn(const std::vector<float>& tops, const std::vector<float>& heights) {
        Layout();
        // Checks each item, so both lists need an entry for each of them, in child order.
        for (std::size_t i = 0; i < items.size(); ++i) {
            SCOPED_TRACE(i);
            const Rect r = items[i]->CanvasRect();
            // The group is 400 high and centred on the canvas, which puts its top edge at y = 200.
            EXPECT_NEAR(200.0f - r.yMax(), tops[i], 0.01f);
            EXPECT_NEAR(r.height, heights[i], 0.01f);
        }
    }

    VerticalLayoutGroup* group = nullptr;
    std::vector<RectTransform*> items;
};

// Each top is the previous one plus that child's height and the spacing: 20, then 20 + 50 + 5 =
// 75, then 75 + 100 + 5 = 180. Expansion has to be switched off, as it is on by default and would
// stretch the children.
TEST_F(VerticalGroupTest, StacksPreferredHeightsFromTheTop) {
    group->childForceExpandHeight = false;
    ExpectColumn({20, 75, 180}, {50, 100, 30});
    // Across the axis the children fill the width inside the padding.
    EXPECT_NEAR(items[0]->CanvasRect().width, 180.0f, 0.01f);
    EXPECT_NEAR(items[0]->CanvasRect().x, -90.0f, 0.01f);
}

TEST_F(VerticalGroupTest, ForceExpandSharesTheSurplus) {
    // Free space: 400 - (40 + 180 + 10) = 170, a third to each child.
    const float share = 170.0f / 3.0f;
    // Each child also pushes the ones below it down by its share, hence one share for the second
    // top and two for the third.
    ExpectColumn({20, 75 + share, 180 + 2 * share}, {50 + share, 100 + share, 30 + share});
}

// The column is 50 + 100 + 30 + 10 = 190 high in the 360 inside the padding. Half of the spare 170
// goes above it, so it starts at 20 + 85 = 105.
TEST_F(VerticalGroupTest, AlignmentPlacesAColumnThatDoesNotFill) {
    group->childForceExpandHeight = false;
    group->childAlignment = TextAnchor::MiddleCenter;
    ExpectColumn({105, 160, 265}, {50, 100, 30});
}

// With size control off the preferred heights are not applied: the items stay 10 high and step by
// 10 + 5. The right edge is the group's edge at 100 less the padding of 10.
TEST_F(VerticalGroupTest, WithoutSizeControlChildrenKeepTheirSize) {
    group->childControlHeight = false;
    group->childControlWidth = false;
    group->childForceExpandHeight = false;
    group->childForceExpandWidth = false;
    group->childAlignment = TextAnchor::UpperRight;
    ExpectColumn({20, 35, 50}, {10, 10, 10});
    EXPECT_NEAR(items[0]->CanvasRect().xMax(), 90.0f, 0.01f);
}

// The third item must move up to the top padding, with neither height nor spacing left over for
// the two before it. ExpectColumn() doesn't fit here, as it would check the skipped items too.
TEST_F(VerticalGroupTest, IgnoredAndInactiveChildrenAreSkipped) {
    group->childForceExpandHeight = false;
    items[0]->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    items[1]->gameObject().SetActive(false);
    Layout();
    EXPECT_NEAR(200.0f - items[2]->CanvasRect().yMax(), 20.0f, 0.01f);
}

TEST_F(VerticalGroupTest, ANestedGroupReportsItsPreferredSize) {
    group->childForceExpandHeight = false;
    // Created 10 high, so the expected 50 can only come from what the inner group reports.
    RectTransform& inner = Child(group->gameObject(), "inner", {10, 10});
    auto& innerGroup = inner.gameObject().AddComponent<HorizontalLayoutGroup>();
    innerGroup.padding = {0, 0, 4, 6};
    // Expanding children would make the inner group flexible and take the outer group's surplus.
    innerGroup.childForceExpandHeight = false;
    // The cells lie side by side, so their heights don't add up: the inner group wants the
    // tallest, 40, plus its padding.
    for (int i = 0; i < 2; ++i)
        Child(inner.gameObject(), "cell").gameObject().AddComponent<LayoutElement>().SetPreferredHeight(40);
    Layout();
    // Below the three items: 20 + 50 + 5 + 100 + 5 + 30 + 5 = 215 from the top; 4 + 40 + 6 high.
    const Rect r = inner.CanvasRect();
    EXPECT_NEAR(200.0f - r.yMax(), 215.0f, 0.01f);
    EXPECT_NEAR(r.height, 50.0f, 0.01f);
}

// The fixed child takes 100 of 300, and the remaining 200 is split 1 to 3 into 50 and 150. The
// last child starts at -150 + 100 + 50 = 0.
TEST_F(LayoutTest, HorizontalGroupSharesFlexibleWidth) {
    RectTransform& row = Child("row", {300, 50});
    auto& group = row.gameObject().AddComponent<HorizontalLayoutGroup>();
    // Forced expansion would give the fixed child a part of the free width as well.
    group.childForceExpandWidth = false;
    RectTransform& fixed = Child(row.gameObject(), "fixed");
    fixed.gameObject().AddComponent<LayoutElement>().SetPreferredWidth(100);
    RectTransform& one = Child(row.gameObject(), "one");
    one.gameObject().AddComponent<LayoutElement>().SetFlexibleWidth(1);
    RectTransform& three = Child(row.gameObject(), "three");
    three.gameObject().AddComponent<LayoutElement>().SetFlexibleWidth(3);
    Layout();
    EXPECT_NEAR(fixed.CanvasRect().width, 100.0f, 0.01f);
    EXPECT_NEAR(one.CanvasRect().width, 50.0f, 0.01f);
    EXPECT_NEAR(three.CanvasRect().width, 150.0f, 0.01f);
    EXPECT_NEAR(three.CanvasRect().x, 0.0f, 0.01f);
}

struct GridCase {
    const char* name;
    GridLayoutGroup::Constraint constraint;
    // Columns or rows to keep to, depending on the constraint.
    int constraintCount;
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::Axis axis;
    // Cell column and row of each of the five children, counted from the top-left.
    std::vector<std::pair<int, int>> cells;
};

// The start corner sets where the first cell goes and the axis which way the next ones run. From
// the lower right with two columns, five cells need three rows, so the first lands in column 1,
// row 2 and the fifth is alone in the top row. With the vertical axis a column of two is filled
// before the next begins.
TEST_F(LayoutTest, GridFillsCellsFromItsStartCorner) {
    using G = GridLayoutGroup;
    const GridCase cases[] = {
        // 340 wide: (340 + 10) / 110 gives three columns.
        {"flexible",
         G::Constraint::Flexible,
         0,
         G::Corner::UpperLeft,
         G::Axis::Horizontal,
         {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}}},
        {"two columns from the lower right",
         G::Constraint::FixedColumnCount,
         2,
         G::Corner::LowerRight,
         G::Axis::Horizontal,
         {{1, 2}, {0, 2}, {1, 1}, {0, 1}, {1, 0}}},
        {"two rows, columns first",
         G::Constraint::FixedRowCount,
         2,
         G::Corner::UpperLeft,
         G::Axis::Vertical,
         {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}}},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& rect = Child(c.name, {340, 400});
        auto& grid = rect.gameObject().AddComponent<GridLayoutGroup>();
        grid.cellSize = {100, 50};
        grid.spacing = {10, 10};
        grid.constraint = c.constraint;
        grid.constraintCount = c.constraintCount;
        grid.startCorner = c.corner;
        grid.startAxis = c.axis;
        std::vector<RectTransform*> cells;
        for (int i = 0; i < 5; ++i)
            cells.push_back(&Child(rect.gameObject(), "cell"));
        Layout();
        // Cells are measured from the grid's own edges, which makes the expected columns and rows
        // independent of where the grid sits on the canvas.
        const Rect area = rect.CanvasRect();
        for (std::size_t i = 0; i < cells.size(); ++i) {
            SCOPED_TRACE(i);
            const Rect r = cells[i]->CanvasRect();
            // One column is 100 + 10 = 110 further right, one row 50 + 10 = 60 further down.
            EXPECT_NEAR(r.x - area.x, 110.0f * c.cells[i].first, 0.01f);
            EXPECT_NEAR(area.yMax() - r.yMax(), 60.0f * c.cells[i].second, 0.01f);
            EXPECT_NEAR(r.width, 100.0f, 0.01f);
            EXPECT_NEAR(r.height, 50.0f, 0.01f);
        }
    }
}

// Three columns would fit, but only one is used. Centring all three would put the cell well to the
// left, so the alignment must count just the occupied cells.
TEST_F(LayoutTest, GridCentresTheCellsItUses) {
    RectTransform& rect = Child("grid", {340, 400});
    auto& grid = rect.gameObject().AddComponent<GridLayoutGroup>();
    grid.cellSize = {100, 100};
    grid.childAlignment = TextAnchor::MiddleCenter;
    RectTransform& only = Child(rect.gameObject(), "cell");
    Layout();
    ExpectRect(only.CanvasRect(), {-50, -50, 100, 100});
}

TEST_F(LayoutTest, GridReportsItsHeightToAnOuterGroup) {
    RectTransform& column = Child("column", {340, 600});
    auto& outer = column.gameObject().AddComponent<VerticalLayoutGroup>();
    outer.childForceExpandHeight = false;
    // Starts 100 wide, room for a single column and thus seven rows, 410 high. The expected three
    // rows need the outer group to have set the width to 340 before the height is asked for.
    RectTransform& rect = Child(column.gameObject(), "grid");
    auto& grid = rect.gameObject().AddComponent<GridLayoutGroup>();
    grid.cellSize = {100, 50};
    grid.spacing = {10, 10};
    for (int i = 0; i < 7; ++i)
        Child(rect.gameObject(), "cell");
    Layout();
    // Three columns fit in 340, so seven cells take three rows: 3 * 50 + 2 * 10.
    EXPECT_NEAR(rect.CanvasRect().height, 170.0f, 0.01f);
}

struct FitterCase {
    const char* name;
    AspectRatioFitter::AspectMode mode;
    // Width divided by height.
    float ratio;
    Vector2 expectedSize;
};

// In the 400 x 300 frame, fitting takes the largest size inside: ratio 2 is limited by the width,
// 400 x 200, and ratio 0.5 by the height, 150 x 300. Enveloping covers the frame, so a square
// needs 400 x 400. The last two modes start from the image's own 100 x 100: 100 / 4 = 25 high, and
// 100 * 0.5 = 50 wide.
TEST_F(LayoutTest, AspectRatioFitterKeepsTheRatio) {
    using M = AspectRatioFitter::AspectMode;
    const FitterCase cases[] = {
        {"fit a wide image", M::FitInParent, 2.0f, {400, 200}},
        {"fit a tall image", M::FitInParent, 0.5f, {150, 300}},
        {"envelope", M::EnvelopeParent, 1.0f, {400, 400}},
        {"width controls height", M::WidthControlsHeight, 4.0f, {100, 25}},
        {"height controls width", M::HeightControlsWidth, 0.5f, {50, 100}},
    };
    RectTransform& parent = Child("frame", {400, 300});
    for (const FitterCase& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& image = Child(parent.gameObject(), c.name);
        auto& fitter = image.gameObject().AddComponent<AspectRatioFitter>();
        fitter.aspectMode = c.mode;
        fitter.aspectRatio = c.ratio;
        Layout();
        EXPECT_NEAR(image.size().x, c.expectedSize.x, 0.01f);
        EXPECT_NEAR(image.size().y, c.expectedSize.y, 0.01f);
        EXPECT_NEAR(image.CanvasRect().center().x, 0.0f, 0.01f);
        // The frame is shared by all cases, so a finished image is switched off before the next
        // one is added.
        image.gameObject().SetActive(false);
    }
}

}  // namespace
}  // namespace engine::test
