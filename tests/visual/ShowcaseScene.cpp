#include "tests/visual/ShowcaseScene.h"

#include <array>
#include <cmath>
#include <limits>

#include "engine/archive/ArchiveTemplate.h"
#include "engine/archive/ContentArchive.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderBackend.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/style/UiBuilder.h"

namespace velmora::showcase {

using namespace engine;
using velmora::UiBuilder;

namespace {

// Channels are given as 0 to 255 and stored as 0 to 1, fully opaque: 64 becomes about 0.251.
// Nothing is clamped, so values must be in range.
constexpr Color Rgb(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            1.0f};
}

// The widgets' colours: each differs from the others and from the backgrounds.
constexpr Color kWhite = Rgb(255, 255, 255);
// Must stay equal to the #40FF40 in the title's markup, since hexadecimal 40 is 64; otherwise the
// green ink would not be found.
constexpr Color kGreenText = Rgb(64, 255, 64);
constexpr Color kRed = Rgb(220, 30, 30);
constexpr Color kOrange = Rgb(255, 140, 0);
constexpr Color kTeal = Rgb(0, 160, 160);
constexpr Color kYellow = Rgb(255, 230, 0);
constexpr Color kBlue = Rgb(40, 60, 220);
constexpr Color kPaper = Rgb(245, 245, 245);
constexpr Color kMaroon = Rgb(120, 0, 0);
constexpr Color kPurple = Rgb(150, 70, 200);
constexpr Color kToggleBox = Rgb(200, 200, 210);
constexpr Color kCheck = Rgb(20, 170, 60);
constexpr Color kTrack = Rgb(90, 90, 100);
constexpr Color kFill = Rgb(255, 100, 160);
constexpr Color kHandle = Rgb(250, 250, 250);
constexpr Color kCream = Rgb(250, 245, 220);
constexpr Color kIce = Rgb(220, 240, 250);
constexpr Color kInk = Rgb(20, 20, 20);
constexpr Color kPlaceholder = Rgb(140, 140, 140);
constexpr Color kScrollBack = Rgb(60, 60, 72);
// Neighbouring rows take these in turn, so a list shifted by one row shows the wrong colour.
constexpr std::array kRows{Rgb(200, 80, 40), Rgb(80, 200, 120)};
// The number of colours here also sets the number of pages the pager gets.
constexpr std::array kPages{Rgb(255, 0, 255), Rgb(0, 200, 255), Rgb(255, 255, 128)};
constexpr std::array kVertical{Rgb(180, 20, 60), Rgb(240, 160, 40), Rgb(40, 120, 60)};
constexpr std::array kHorizontal{Rgb(100, 200, 240), Rgb(230, 120, 200), Rgb(160, 160, 40)};
constexpr std::array kGrid{Rgb(255, 80, 80),  Rgb(255, 180, 80), Rgb(200, 255, 80),
                           Rgb(80, 255, 180), Rgb(80, 160, 255), Rgb(180, 80, 255)};

// Where the space's sample archive lives in the build tree.
constexpr const char* kSpacePath = "storage/projects/1/spaces/harbour-office.glb";

// A texture of one colour a quadrant, from the top left (rows are stored from the top).
TexturePtr Quadrants(const std::string& name, int width, int height, const std::array<Color, 4>& colors) {
    auto texture = std::make_shared<Texture>();
    texture->name = name;
    texture->width = width;
    texture->height = height;
    // Four bytes a pixel: red, green, blue, alpha.
    texture->pixels.reserve(static_cast<std::size_t>(width * height * 4));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The lower half adds 2 and the right half adds 1. In a 64 x 32 texture the pixel (40,
            // 5) takes colour 1 and (40, 20) takes colour 3. With an odd size the extra row or
            // column goes to the lower or right part.
            const Color& c = colors[(y < height / 2 ? 0 : 2) + (x < width / 2 ? 0 : 1)];
            // Rounding instead of truncating brings back the number given to Rgb, even where the
            // division left a float slightly below it.
            for (float channel : {c.r, c.g, c.b, c.a})
                texture->pixels.push_back(static_cast<std::uint8_t>(std::lround(channel * 255.0f)));
        }
    }
    return texture;
}

// The rectangle around the points' x and y.
template <std::size_t N>
Rect Around(const std::array<Vector3, N>& points) {
    // The limits start inverted so that the first point replaces both. The upper one starts at
    // lowest(), because min() for a float is the smallest positive number and would be wrong for
    // negative coordinates.
    Vector2 min(std::numeric_limits<float>::max());
    Vector2 max(std::numeric_limits<float>::lowest());
    for (const Vector3& point : points) {
        // Converting to Vector2 drops z, so depth has no effect on the rectangle.
        min = glm::min(min, Vector2(point));
        max = glm::max(max, Vector2(point));
    }
    return Rect::FromMinMax(min, max);
}

// Where a rectangle of the screen-space canvas stands: its world space is the screen in pixels.
Rect ScreenRectOf(const RectTransform& rect) {
    return Around(rect.GetWorldCorners());
}

}  // namespace

// Lays the panel out in pixels from its top-left corner, as a person reads it.
class ShowcaseScene::Builder {
public:
    // Holds a reference and appends to the showcase's private lists, so the showcase must outlive
    // the builder; Build uses it as a temporary.
    explicit Builder(ShowcaseScene& showcase) : showcase_(showcase) {}

    // Records the rectangle itself, not its present position, because layout groups and the pager
    // may still move it.
    void Widget(std::string name, RectTransform& area) {
        showcase_.widgets_.push_back({std::move(name), &area});
    }

    // The area should be plainly this colour throughout. The fraction is measured from the area's
    // bottom-left corner with y upwards, unlike the top-left pixels used for placing. It may lie
    // outside 0 to 1: y -0.04 with height 0.03 on an area 200 high is the band 2 to 8 pixels below
    // it.
    void Fill(std::string name, RectTransform& area, const Rect& fraction, const Color& color) {
        showcase_.swatches_.push_back({std::move(name), Swatch::Kind::Fill, &area, fraction, color, 0});
    }
    // For text, whose exact shapes are not known: the whole area is named together with the least
    // number of pixels that should have the colour.
    void Ink(std::string name, RectTransform& area, const Color& color, int minPixels) {
        showcase_.swatches_.push_back(
            {std::move(name), Swatch::Kind::Ink, &area, {0, 0, 1, 1}, color, minPixels});
    }

    // Anchors and pivot are all at the canvas's bottom-left corner, so the panel covers x 700 to
    // 1270 and y 10 to 710. The camera framing relies on the left 700 pixels staying free.
    void Panel(SceneObject& canvas) {
        RectTransform& panel = RectTransform::Create(canvas, "Panel", {570, 700});
        panel.SetAnchors({0, 0}, {0, 0});
        panel.SetPivot({0, 0});
        panel.SetAnchoredPosition({700, 10});
        // The clipping swatches further down expect this same colour around the scroll view and
        // the pager.
        UiBuilder::Solid(panel, kPanel);
        Widget("Panel", panel);
        SceneObject& root = panel.gameObject();

        Title(root);
        Images(root);
        Button(root);
        Toggle(root);
        Slider(root);
        InputFields(root);
        Scroll(root);
        Pager(root);
        Layouts(root);
    }

private:
    void Title(SceneObject& panel) {
        RectTransform& area = UiBuilder::Place(panel, "Title", 10, 8, 550, 40);
        Text& title = area.gameObject().AddComponent<Text>();
        // The tags split the text into two colours, so the two ink records below also show that
        // the markup is parsed and not printed.
        title.text = "Widgets in <b>bold</b> and <color=#40FF40>green</color>";
        title.fontSize = 26;
        title.alignment = TextAnchor::MiddleLeft;
        title.color = kWhite;
        Widget("Text", area);
        Ink("Text white", area, kWhite, 150);
        Ink("Text green", area, kGreenText, 80);
    }

    void Images(SceneObject& panel) {
        // This row holds four boxes 130 wide with gaps of 10: lefts at 10, 150, 290 and 430,
        // ending at 560 in a panel 570 wide.
        RectTransform& solid = UiBuilder::Place(panel, "Image solid", 10, 56, 130, 80);
        UiBuilder::Solid(solid, kRed);
        Widget("Image", solid);
        // Leaves out a tenth on every side, here 13 and 8 pixels, so softened edges do not disturb
        // the colour.
        Fill("Image solid", solid, {0.1f, 0.1f, 0.8f, 0.8f}, kRed);

        RectTransform& textured = UiBuilder::Place(panel, "Image textured", 150, 56, 130, 80);
        Image& image = textured.gameObject().AddComponent<Image>();
        // Upper and lower colours are the same, so the quadrants become a left and a right half.
        image.sprite = Sprite::Create(Quadrants("halves", 64, 32, {kOrange, kTeal, kOrange, kTeal}));
        Widget("Image textured", textured);
        // The two swatches cover 0.1 to 0.4 and 0.6 to 0.9 of the width and avoid the seam at 0.5,
        // where filtering can mix the colours.
        Fill("Image texture left", textured, {0.1f, 0.2f, 0.3f, 0.6f}, kOrange);
        Fill("Image texture right", textured, {0.6f, 0.2f, 0.3f, 0.6f}, kTeal);

        RectTransform& raw = UiBuilder::Place(panel, "RawImage", 290, 56, 130, 80);
        raw.gameObject().AddComponent<RawImage>().texture =
            Quadrants("quadrants", 64, 64, {kYellow, kBlue, kPaper, kMaroon});
        Widget("RawImage", raw);
        // Four different colours and two opposite corners reveal a flip: upside down, paper would
        // be here instead of yellow; mirrored, it would be blue.
        Fill("RawImage top left", raw, {0.1f, 0.6f, 0.3f, 0.3f}, kYellow);
        Fill("RawImage bottom right", raw, {0.6f, 0.1f, 0.3f, 0.3f}, kMaroon);
    }

    void Button(SceneObject& panel) {
        RectTransform& area = UiBuilder::Place(panel, "Button", 430, 56, 130, 80);
        Image& face = UiBuilder::Solid(area, kPurple);
        // The engine's class needs its namespace here because the member function of the same name
        // hides it. The same goes for Toggle, Slider and InputField.
        area.gameObject().AddComponent<engine::Button>().targetGraphic = &face;
        UiBuilder::Label(area.gameObject(), "Label", "Press me", 20, kWhite, TextAnchor::MiddleCenter);
        Widget("Button", area);
        // A strip from about 5 to 18 pixels from the left edge, beside the centred label, so no
        // letters fall into it.
        Fill("Button", area, {0.04f, 0.1f, 0.1f, 0.8f}, kPurple);
        Ink("Button label", area, kWhite, 60);
    }

    void Toggle(SceneObject& panel) {
        RectTransform& area = UiBuilder::Place(panel, "Toggle", 10, 146, 210, 40);
        auto& toggle = area.gameObject().AddComponent<engine::Toggle>();
        RectTransform& box = UiBuilder::Place(area.gameObject(), "Background", 0, 0, 40, 40);
        toggle.targetGraphic = &UiBuilder::Solid(box, kToggleBox);
        // Placed within the box, not the toggle: 8 pixels of the box remain visible on each side
        // of the 24-pixel check.
        RectTransform& check = UiBuilder::Place(box.gameObject(), "Checkmark", 8, 8, 24, 24);
        toggle.graphic = &UiBuilder::Solid(check, kCheck);
        // Turned on without telling listeners, once the graphic that shows the state is assigned.
        toggle.SetIsOnWithoutNotify(true);
        UiBuilder::Label(area.gameObject(), "Label", "Toggle on", 20, kWhite, TextAnchor::MiddleLeft, {50, 0});
        Widget("Toggle", area);
        // Covers about 1 to 6 pixels of the 40-pixel box, to the left of the check that starts at
        // 8.
        Fill("Toggle box", box, {0.03f, 0.1f, 0.12f, 0.8f}, kToggleBox);
        Fill("Toggle check", check, {0.2f, 0.2f, 0.6f, 0.6f}, kCheck);
    }

    void Slider(SceneObject& panel) {
        RectTransform& area = UiBuilder::Place(panel, "Slider", 230, 156, 330, 20);
        UiBuilder::Solid(area, kTrack);
        auto& slider = area.gameObject().AddComponent<engine::Slider>();
        RectTransform& fill = UiBuilder::Stretched(UiBuilder::Stretched(area.gameObject(), "Fill Area").gameObject(), "Fill");
        // The fill is drawn but takes no pointer hits.
        UiBuilder::Solid(fill, kFill).raycastTarget = false;
        RectTransform& handleArea = UiBuilder::Stretched(area.gameObject(), "Handle Slide Area");
        // The handle is 32 high on a track of 20, so it sticks out above and below.
        RectTransform& handle = RectTransform::Create(handleArea.gameObject(), "Handle", {14, 32});
        slider.targetGraphic = &UiBuilder::Solid(handle, kHandle);
        slider.fillRect = &fill;
        slider.handleRect = &handle;
        // Set after both rectangles are assigned, so the slider has a fill and a handle to place.
        slider.SetValue(0.6f);
        Widget("Slider", area);
        // At 0.6 the fill ends near pixel 198 of 330 and the handle covers about 191 to 205. This
        // swatch ends at 148 and the track's begins at 247, so neither touches the handle.
        Fill("Slider fill", area, {0.05f, 0.2f, 0.4f, 0.6f}, kFill);
        Fill("Slider track", area, {0.75f, 0.2f, 0.2f, 0.6f}, kTrack);
        Fill("Slider handle", handle, {0.25f, 0.2f, 0.5f, 0.6f}, kHandle);
    }

    // Shared by both fields, which differ in place, colour, content type and text. inkPixels is
    // the least dark ink expected from the text, as it is displayed.
    void InputField(SceneObject& panel, const std::string& name, float left, const Color& color,
                    InputField::ContentType type, std::string text, int inkPixels) {
        RectTransform& area = UiBuilder::Place(panel, name, left, 196, 270, 44);
        Image& back = UiBuilder::Solid(area, color);
        auto& field = area.gameObject().AddComponent<engine::InputField>();
        field.targetGraphic = &back;
        field.contentType = type;
        // The placeholder has a different colour from the text, so it cannot be counted as the ink
        // expected below if it shows by mistake.
        field.placeholder = &UiBuilder::Label(area.gameObject(), "Placeholder", "Enter text...", 20, kPlaceholder,
                                   TextAnchor::MiddleLeft, {10, 4});
        field.textComponent =
            &UiBuilder::Label(area.gameObject(), "Text", "", 20, kInk, TextAnchor::MiddleLeft, {10, 4});
        // Comes after the content type and the text component, both of which decide how the text
        // appears.
        field.SetTextWithoutNotify(std::move(text));
        Widget(name, area);
        // The right end of the field, about 238 to 262 of 270 pixels, which the short texts do not
        // reach.
        Fill(name, area, {0.88f, 0.15f, 0.09f, 0.7f}, color);
        Ink(name + " text", area, kInk, inkPixels);
    }

    void InputFields(SceneObject& panel) {
        InputField(panel, "InputField", 10, kCream, InputField::ContentType::Standard, "Hello Velmora", 40);
        // Asterisks are small: few of their pixels are fully inked.
        InputField(panel, "InputField password", 290, kIce, InputField::ContentType::Password, "secret", 8);
    }

    // A vertical list of rows, taller than its view and clipped to it.
    void Scroll(SceneObject& panel) {
        RectTransform& area = UiBuilder::Place(panel, "ScrollRect", 10, 250, 270, 200);
        UiBuilder::Solid(area, kScrollBack);
        auto& scroll = area.gameObject().AddComponent<ScrollRect>();
        RectTransform& viewport = UiBuilder::Stretched(area.gameObject(), "Viewport");
        viewport.gameObject().AddComponent<RectMask2D>();
        RectTransform& content = RectTransform::Create(viewport.gameObject(), "Content");
        // Stretched across the viewport's width and hung from its top edge, so the list starts
        // with row 1 in view and the height below is the real height.
        content.SetAnchors({0, 1}, {1, 1});
        content.SetPivot({0.5f, 1});
        // Six rows of 60, each with a gap of 6, plus 6 more: 402, which equals the padding at both
        // ends, the rows and the five gaps between them.
        content.SetSizeDelta({0, 6 * 66 + 6});
        auto& rows = content.gameObject().AddComponent<VerticalLayoutGroup>();
        rows.padding = {6, 6, 6, 6};
        rows.spacing = 6;
        // The group neither sets nor stretches the heights, so the rows keep their 60 and the sum
        // above holds.
        rows.childControlHeight = false;
        rows.childForceExpandHeight = false;
        // Keeps the rows' rectangles for the swatches below; the first three rows end at 198, just
        // inside the view's 200.
        std::vector<RectTransform*> placed;
        for (int i = 0; i < 6; ++i) {
            RectTransform& row =
                RectTransform::Create(content.gameObject(), "Row " + std::to_string(i), {100, 60});
            UiBuilder::Solid(row, kRows[static_cast<std::size_t>(i) % kRows.size()]);
            UiBuilder::Label(row.gameObject(), "Label", "Row " + std::to_string(i + 1), 18, kWhite,
                  TextAnchor::MiddleCenter);
            placed.push_back(&row);
        }
        scroll.content = &content;
        scroll.viewport = &viewport;
        scroll.horizontal = false;
        Widget("ScrollRect", area);
        // A strip at the row's left, clear of the centred label. Rows 1 and 2 have different
        // colours, so their order is checked as well.
        Fill("Scroll row 1", *placed[0], {0.03f, 0.2f, 0.1f, 0.6f}, kRows[0]);
        Fill("Scroll row 2", *placed[1], {0.03f, 0.2f, 0.1f, 0.6f}, kRows[1]);
        // Rows below the view are clipped: the panel shows in the gap under it.
        Fill("Scroll clipped", area, {0.1f, -0.04f, 0.8f, 0.03f}, kPanel);
    }

    // Three pages side by side, starting on the middle one; the others are clipped away.
    void Pager(SceneObject& panel) {
        RectTransform& area = UiBuilder::Place(panel, "HorizontalScrollSnap", 290, 250, 270, 200);
        area.gameObject().AddComponent<RectMask2D>();
        RectTransform& pages = RectTransform::Create(area.gameObject(), "Pages");
        auto& snap = area.gameObject().AddComponent<HorizontalScrollSnap>();
        // Counted from 0, so this is the page labelled "Page 2" with the colour kPages[1].
        snap.startingScreen = 1;
        for (int i = 0; i < static_cast<int>(kPages.size()); ++i) {
            RectTransform& page = RectTransform::Create(pages.gameObject(), "Page " + std::to_string(i + 1));
            UiBuilder::Solid(page, kPages[static_cast<std::size_t>(i)]);
            UiBuilder::Label(page.gameObject(), "Label", "Page " + std::to_string(i + 1), 28, kInk,
                  TextAnchor::MiddleCenter);
        }
        Widget("HorizontalScrollSnap", area);
        // The lower left corner of the view, away from the label in the middle. Another page's
        // colour here means the pager stands on the wrong page.
        Fill("Pager current page", area, {0.05f, 0.05f, 0.2f, 0.2f}, kPages[1]);
        Ink("Pager label", area, kInk, 60);
        // A strip about 3 to 7 pixels to the right of the view, where the third page would show if
        // the mask failed. It still lies on the panel, which goes on for 10 pixels.
        Fill("Pager clipped", area, {1.01f, 0.3f, 0.015f, 0.4f}, kPanel);
    }

    // Makes a group of one coloured cell per array element and returns it, so the caller can set
    // what is particular to its type, such as the spacing. This works after the cells are added
    // because their positions are read later.
    template <typename Group, std::size_t N>
    Group& Cells(SceneObject& panel, const std::string& name, float left, float width,
                 const std::array<Color, N>& colors) {
        RectTransform& area = UiBuilder::Place(panel, name, left, 460, width, 230);
        auto& group = area.gameObject().template AddComponent<Group>();
        group.padding = {8, 8, 8, 8};
        for (std::size_t i = 0; i < N; ++i) {
            const std::string cell = name + " cell " + std::to_string(i + 1);
            // The 40 x 40 is a starting size; the group arranges the cells from there.
            RectTransform& rect = RectTransform::Create(area.gameObject(), cell, {40, 40});
            UiBuilder::Solid(rect, colors[i]);
            // The middle half of the cell, measured on the cell itself, so the swatch follows it
            // to the place and size the group gives it.
            Fill(cell, rect, {0.25f, 0.25f, 0.5f, 0.5f}, colors[i]);
        }
        Widget(name, area);
        return group;
    }

    void Layouts(SceneObject& panel) {
        Cells<VerticalLayoutGroup>(panel, "VerticalLayoutGroup", 10, 170, kVertical).spacing = 8;
        Cells<HorizontalLayoutGroup>(panel, "HorizontalLayoutGroup", 190, 170, kHorizontal).spacing = 8;
        auto& grid = Cells<GridLayoutGroup>(panel, "GridLayoutGroup", 370, 190, kGrid);
        // Fits the area: 2 * 84 + 6 + 16 of padding is the full width of 190, and three rows take
        // 3 * 66 + 12 + 16 = 226 of 230.
        grid.cellSize = {84, 66};
        grid.spacing = {6, 6};
        grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        // Two columns for six colours make three rows.
        grid.constraintCount = 2;
    }

    ShowcaseScene& showcase_;
};

// Joins the sample directory set by the build with the archive's place in it. The file is not
// checked here; Build reports a failure to load it.
std::filesystem::path ShowcaseScene::SampleSpace() {
    return std::filesystem::path(VELMORA_SAMPLE_DIR) / kSpacePath;
}

ShowcaseScene::~ShowcaseScene() = default;

namespace {

// The world bounds around the active renderers below root.
Bounds DrawnBounds(const SceneObject& root) {
    Bounds bounds;
    // The first box replaces the default one instead of growing it; a default box would pull its
    // own position into the result. With no renderer to count, the default Bounds comes back.
    bool first = true;
    for (const MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>()) {
        // Hidden shells drop out here, which is why they have to be switched off before the bounds
        // are used.
        if (!renderer->isActiveAndEnabled() || !renderer->mesh())
            continue;
        if (first)
            bounds = renderer->bounds();
        else
            bounds.Encapsulate(renderer->bounds());
        first = false;
    }
    return bounds;
}

// The see-through shells that stand in for the levels above and below a shown level: with every
// level shown they would cover it.
void HideLevelShells(SceneObject& node) {
    // Matches the marker anywhere in the name. Switching a node off takes its whole subtree with
    // it, so there is no need to go further down.
    if (node.name().find("_Inactive") != std::string::npos) {
        node.SetActive(false);
        return;
    }
    for (std::size_t i = 0; i < node.childCount(); ++i)
        HideLevelShells(*node.GetChild(i));
}

// Looks down at the model from the front left and turns so that it stands in the middle of the
// screen's left part, sized to fit it, clear of the panel on the right.
void Frame(Camera& camera, const Bounds& bounds) {
    // The middle of the 700 pixels to the left of the panel; with 300 on either side the model
    // spans about 50 to 650.
    constexpr float kTargetX = 350.0f;  // screen x the model's centre lands on
    constexpr float kHalfWidth = 300.0f;
    // The distance in pixels at which the screen's height fills the field of view. At 50 degrees
    // it is about 1.07 times the screen height.
    const float focal = 0.5f * static_cast<float>(ShowcaseScene::kScreenHeight) /
                        std::tan(glm::radians(camera.fieldOfView * 0.5f));
    const float radius = glm::length(bounds.extents);
    // A length r at distance d covers r * focal / d pixels; this solves it for 300. A radius of 10
    // and a focal length of 750 give 25, and 10 * 750 / 25 is 300 again. The radius is half the
    // box's diagonal, so the fit does not depend on the viewing direction.
    const float distance = radius * focal / kHalfWidth;
    const Vector3 direction = glm::normalize(Vector3{-0.45f, 0.7f, -1.0f});
    camera.transform().SetPosition(bounds.center + direction * distance);
    camera.transform().LookAt(bounds.center);
    // The angle that corresponds to the gap between the screen's middle and the target, at the
    // focal length. Turning the camera to the right moves the model left.
    const float turn =
        glm::degrees(std::atan((0.5f * static_cast<float>(ShowcaseScene::kScreenWidth) - kTargetX) / focal));
    // Multiplied from the left, the turn goes around the world's up axis and not the camera's
    // tilted one, so the picture does not roll.
    camera.transform().SetRotation(AngleAxis(turn, kUp) * camera.transform().rotation());
}

}  // namespace

// Returns null when the archive cannot be loaded or has no Dollhouse. Both exits come before
// anything is created, so a failure leaves the scene as it was.
std::unique_ptr<ShowcaseScene> ShowcaseScene::Build(Scene& scene, const std::filesystem::path& space,
                                                    std::string& error) {
    std::unique_ptr<ShowcaseScene> showcase(new ShowcaseScene());
    // Kept in the showcase instead of a local variable, so the archive lives as long as the
    // showcase does.
    showcase->archive_ = ContentArchive::LoadFromFile(space, &error);
    if (!showcase->archive_)
        return nullptr;
    const auto dollhouse = showcase->archive_->LoadAsset("Dollhouse");
    if (!dollhouse) {
        error = space.string() + " has no Dollhouse";
        return nullptr;
    }

    SceneObject& model = dollhouse->Instantiate(scene);
    // Has to come before the framing below, which measures the active renderers: the shells would
    // otherwise count towards the model's size.
    HideLevelShells(model);
    showcase->dollhouse_ = &model;

    SceneObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    Camera& camera = cameraObject.AddComponent<Camera>();
    // Set before Frame, which works out the distance and the turn from it.
    camera.fieldOfView = 50.0f;
    camera.backgroundColor = kBackground;
    Frame(camera, DrawnBounds(model));
    showcase->camera_ = &camera;

    SceneObject& canvasObject = scene.CreateObject("Canvas");
    showcase->canvas_ = &canvasObject.AddComponent<Canvas>();
    // Fills the showcase's widget and swatch lists as it creates the objects under the canvas.
    Builder(*showcase).Panel(canvasObject);
    return showcase;
}

// Changes nothing but the backend's lighting, so it can be called apart from Build; it needs no
// showcase state.
void ShowcaseScene::Light(RenderBackend& backend) {
    backend.lighting.direction = glm::normalize(Vector3{0.4f, -1.0f, 0.7f});
    backend.lighting.color = {1.0f, 0.97f, 0.9f, 1.0f};
    backend.lighting.ambient = {0.35f, 0.37f, 0.42f, 1.0f};
}

// Worked out anew on each call, so ask after the layout has run. A widget whose object is gone is
// skipped, and the list is then shorter.
std::vector<WidgetArea> ShowcaseScene::Widgets() const {
    std::vector<WidgetArea> areas;
    for (const WidgetSpec& widget : widgets_) {
        if (const RectTransform* rect = widget.area.Get())
            areas.push_back({widget.name, ScreenRectOf(*rect)});
    }
    return areas;
}

std::vector<Swatch> ShowcaseScene::Swatches() const {
    std::vector<Swatch> swatches;
    for (const SwatchSpec& placed : swatches_) {
        const RectTransform* rect = placed.area.Get();
        if (!rect)
            continue;
        const Rect area = ScreenRectOf(*rect);
        // Scales the fraction to the area and moves it to the area's corner. The red image stands
        // at x 710 and is 130 wide, so 0.1 and 0.8 give a part from 723 that is 104 wide.
        const Rect part{area.x + placed.fraction.x * area.width, area.y + placed.fraction.y * area.height,
                        placed.fraction.width * area.width, placed.fraction.height * area.height};
        swatches.push_back({placed.name, placed.kind, part, placed.color, placed.minPixels});
    }
    return swatches;
}

// Gives an empty rectangle when the camera or the model is gone.
Rect ShowcaseScene::DollhouseScreenRect() const {
    const Camera* view = camera_.Get();
    const SceneObject* model = dollhouse_.Get();
    if (!view || !model)
        return {};
    const Bounds bounds = DrawnBounds(*model);
    std::array<Vector3, 8> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // The three lowest bits of i choose the side along x, y and z, so 0 to 7 visits each
        // corner once: 5 is right, bottom, far in z.
        const Vector3 sign{i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f};
        // All eight are projected because in perspective it depends on the view which corners end
        // up outermost. The result surrounds the box, so it can be larger than the drawn model.
        corners[i] = view->WorldToScreenPoint(bounds.center + sign * bounds.extents);
    }
    return Around(corners);
}

// Counts over the same renderers that DrawnBounds measures, active and with a mesh, so the hidden
// shells add nothing. Without a model the count is 0.
std::size_t ShowcaseScene::DollhouseSubMeshes() const {
    const SceneObject* model = dollhouse_.Get();
    std::size_t count = 0;
    if (model) {
        for (const MeshRenderer* renderer : model->GetComponentsInChildren<MeshRenderer>()) {
            if (renderer->isActiveAndEnabled() && renderer->mesh())
                count += renderer->mesh()->subMeshes.size();
        }
    }
    return count;
}

}  // namespace velmora::showcase
