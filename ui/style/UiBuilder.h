#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextAnchor.h"
#include "ui/style/ButtonRole.h"
#include "ui/style/Icon.h"
#include "ui/style/Style.h"
#include "ui/style/TypeScale.h"

namespace engine {
class AspectRatioFitter;
class Button;
class Canvas;
class GridLayoutGroup;
class HorizontalLayoutGroup;
class Image;
class RectTransform;
class Scene;
class SceneObject;
class ScrollRect;
class Slider;
class Text;
class VerticalLayoutGroup;
}  // namespace engine

namespace velmora {

// A button as the builders make it: its object's rectangle, face, label (an icon glyph for icon
// buttons) and the button itself.
struct ButtonParts {
    engine::RectTransform& rect;
    engine::Image& face;
    engine::Text& label;
    engine::Button& button;
};

// The one header: a bar across the top of a panel with the title in the middle and, by choice,
// a back button on the left or a close button on the right.
enum class HeaderAction { None, Back, Close };
struct HeaderParts {
    engine::RectTransform& bar;
    engine::Text& title;
    engine::Button* action = nullptr;  // back or close; null for HeaderAction::None
};

// A vertical scroll view: the view, its clipped viewport and the content that grows with its
// children (a vertical list or a grid).
struct ScrollParts {
    engine::ScrollRect& scroll;
    engine::RectTransform& viewport;
    engine::RectTransform& content;
};

// A tile of a list or grid: a thumbnail over a name, pressed as a whole.
struct TileParts {
    engine::RectTransform& rect;
    engine::Button& button;
    engine::Image& thumbnail;
    engine::AspectRatioFitter& thumbnailFitter;
    engine::Text& name;
};

// A labelled progress bar (the engine's slider, not draggable by the user).
struct ProgressParts {
    engine::Slider& slider;
    engine::Image& fill;
};

// The builders every screen uses to make its widgets from one style: a screen calls these and
// never names a colour, font size or gap of its own. The static placement helpers need no style.
// Everything made is a child of the given parent and owned by it; nothing is kept here.
class UiBuilder {
public:
    static constexpr const char* kUILayerName = "UI";

    explicit UiBuilder(Style style) : style_(std::move(style)) {}

    const Style& style() const { return style_; }
    const Palette& palette() const { return style_.palette; }
    const LayoutMetrics& metrics() const { return style_.metrics; }

    // ---- Placement (no style) ----
    // A child anchored to the parent's top-left corner, `left` and `top` units in.
    static engine::RectTransform& Place(engine::SceneObject& parent, const std::string& name, float left,
                                        float top, float width, float height);
    // A child stretched over the parent, inset by `inset` on each side.
    static engine::RectTransform& Stretched(engine::SceneObject& parent, const std::string& name,
                                            const engine::Vector2& inset = {0, 0});
    // A child across the top (or bottom) of the parent, `height` tall.
    static engine::RectTransform& TopBand(engine::SceneObject& parent, const std::string& name, float height,
                                          float offset = 0.0f);
    static engine::RectTransform& BottomBand(engine::SceneObject& parent, const std::string& name,
                                             float height, float offset = 0.0f);
    // A child of fixed size centred on the parent.
    static engine::RectTransform& Centered(engine::SceneObject& parent, const std::string& name,
                                           const engine::Vector2& size);
    // A plain image over the rectangle.
    static engine::Image& Solid(engine::RectTransform& rect, const engine::Color& color);
    // A label stretched over the parent, inset, that does not take pointer events.
    static engine::Text& Label(engine::SceneObject& parent, const std::string& name, std::string text,
                               float size, const engine::Color& color, engine::TextAnchor alignment,
                               const engine::Vector2& inset = {0, 0});
    // A layout element with a fixed preferred height (and width when given) for layout groups.
    static void PreferSize(engine::SceneObject& object, float height, float width = -1.0f);

    // ---- The canvas of a widget set ----
    // A screen-space canvas whose scaler fits the set's reference resolution to the window.
    engine::Canvas& Canvas(engine::Scene& scene, const std::string& name, int sortingOrder) const;

    // ---- Surfaces ----
    // A panel stretched over the parent, painted with the background (full-screen panels).
    engine::RectTransform& ScreenPanel(engine::SceneObject& parent, const std::string& name) const;
    // A half-transparent cover over the parent that takes every press (behind dialogs).
    engine::RectTransform& Scrim(engine::SceneObject& parent, const std::string& name) const;
    // A card of the given size centred on the parent (dialogs): surface colour, outlined.
    engine::RectTransform& Card(engine::SceneObject& parent, const std::string& name,
                                const engine::Vector2& size) const;
    // A side panel along the right (tablet) or over the whole parent (phone).
    engine::RectTransform& SidePanel(engine::SceneObject& parent, const std::string& name) const;

    // ---- Text ----
    engine::Text& Text(engine::SceneObject& parent, const std::string& name, std::string text, TextRole role,
                       engine::TextAnchor alignment = engine::TextAnchor::MiddleLeft) const;
    // A text in one of the message colours: true for errors, false for success.
    engine::Text& Message(engine::SceneObject& parent, const std::string& name, bool error) const;
    // An icon glyph filling the parent, centred.
    engine::Text& IconGlyph(engine::SceneObject& parent, const std::string& name, Icon icon,
                            float size = TypeScale::kIcon) const;

    // ---- Header ----
    HeaderParts Header(engine::SceneObject& panel, const std::string& title, HeaderAction action) const;

    // A square slot at the left or right end of a header bar, for an icon button.
    engine::RectTransform& HeaderSlot(engine::RectTransform& bar, const std::string& name, bool left) const;

    // ---- Controls ----
    // A button of the role with a text label, filling the parent's slot (layout groups size it).
    ButtonParts Button(engine::SceneObject& parent, const std::string& name, const std::string& label,
                       ButtonRole role) const;
    // A square icon button.
    ButtonParts IconButton(engine::SceneObject& parent, const std::string& name, Icon icon,
                           ButtonRole role = ButtonRole::Icon) const;
    // A square button whose face is a white picture (its sprite, set by the caller) drawn in the
    // text colour, lighter under the pointer.
    ButtonParts PictureButton(engine::SceneObject& parent, const std::string& name) const;
    // An input field with a placeholder; password fields show asterisks.
    engine::InputField& InputField(engine::SceneObject& parent, const std::string& name,
                                   const std::string& placeholder,
                                   engine::InputField::ContentType type =
                                       engine::InputField::ContentType::Standard) const;
    ProgressParts Progress(engine::SceneObject& parent, const std::string& name) const;
    // A tile: thumbnail over a name; sized by the grid or list it stands in.
    TileParts Tile(engine::SceneObject& parent, const std::string& name) const;
    // The same built on an existing object (an object template's build step).
    TileParts TileOn(engine::SceneObject& object) const;

    // ---- Layout ----
    engine::VerticalLayoutGroup& Column(engine::RectTransform& rect, float spacing = -1.0f) const;
    engine::HorizontalLayoutGroup& Row(engine::RectTransform& rect, float spacing = -1.0f) const;
    // A vertical scroll view over the parent's rectangle.
    ScrollParts ScrollList(engine::SceneObject& parent, const std::string& name) const;
    // A grid of tiles for the set: one column of wide tiles on the phone, several on the tablet;
    // the cell width follows the content's width each layout.
    engine::GridLayoutGroup& TileGrid(engine::RectTransform& content) const;

private:
    Style style_;
};

}  // namespace velmora
