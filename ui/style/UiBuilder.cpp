/*
 * Builds widgets in layers: the static placement functions create and anchor a rectangle, Solid
 * and Label put an image or a text on one, and the styled methods combine these with colours and
 * sizes from `style_`. Larger widgets reuse smaller ones: IconButton and PictureButton rework what
 * Button returns, Header puts an IconButton into a HeaderSlot, and Tile hands over to TileOn. The
 * builder does not remember what it made, so the returned references are the caller's handle for
 * filling in text, pictures and handlers. Canvas comes first, since each child copies its parent's
 * layer when it is created.
 */
#include "ui/style/UiBuilder.h"

#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/style/ButtonStyle.h"
#include "ui/style/ButtonTint.h"
#include "ui/style/FitContentHeight.h"
#include "ui/style/ResponsiveGrid.h"
#include "ui/style/Spacing.h"

namespace velmora {

using engine::RectTransform;
using engine::SceneObject;
using engine::TextAnchor;
using engine::Vector2;

namespace {

// The part of a tile the name takes below its thumbnail.
constexpr float kTileNameHeight = Spacing::Units(6);
constexpr float kProgressHeight = Spacing::Units(1);

// A new child takes its parent's layer, so every widget below a canvas on the "UI" layer is on it
// too (the shell's over-UI test reads the layer of the widget hit).
RectTransform& Create(SceneObject& parent, std::string name, const Vector2& size = {100.0f, 100.0f}) {
    RectTransform& rect = RectTransform::Create(parent, std::move(name), size);
    rect.gameObject().SetLayer(parent.layer());
    return rect;
}

}  // namespace

// ---- Placement ----

RectTransform& UiBuilder::Place(SceneObject& parent, const std::string& name, float left, float top, float width,
                                float height) {
    RectTransform& rect = Create(parent, name, {width, height});
    // Anchors and pivot all sit at the top-left corner, and y points up, so `top` is negated: left
    // 16 and top 24 give the position (16, -24).
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0, 1});
    rect.SetAnchoredPosition({left, -top});
    return rect;
}

RectTransform& UiBuilder::Stretched(SceneObject& parent, const std::string& name, const Vector2& inset) {
    RectTransform& rect = Create(parent, name);
    // The far corner takes the negated inset so that both corners move inwards: an inset of {8, 4}
    // takes 8 off the left and right and 4 off the top and bottom.
    rect.Stretch(inset, -inset);
    return rect;
}

RectTransform& UiBuilder::TopBand(SceneObject& parent, const std::string& name, float height, float offset) {
    RectTransform& rect = Create(parent, name);
    // The anchors span the parent's width, so the 0 in the size delta means "as wide as the
    // parent" while the height is taken as it is. With the pivot on the top edge, a positive
    // offset moves the band down, for instance 64 to start right below a header.
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, height});
    rect.SetAnchoredPosition({0, -offset});
    return rect;
}

RectTransform& UiBuilder::BottomBand(SceneObject& parent, const std::string& name, float height, float offset) {
    RectTransform& rect = Create(parent, name);
    // Mirrors TopBand: the pivot is on the bottom edge, so the offset is not negated and raises
    // the band.
    rect.SetAnchors({0, 0}, {1, 0});
    rect.SetPivot({0.5f, 0});
    rect.SetSizeDelta({0, height});
    rect.SetAnchoredPosition({0, offset});
    return rect;
}

RectTransform& UiBuilder::Centered(SceneObject& parent, const std::string& name, const Vector2& size) {
    // Sets no anchors or pivot: the centring rests on the defaults a new rectangle has.
    return Create(parent, name, size);
}

engine::Image& UiBuilder::Solid(RectTransform& rect, const engine::Color& color) {
    // Adds an image without looking for one already there, so call it once per object. The image
    // takes presses unless the caller clears raycastTarget, as Progress and TileOn do.
    engine::Image& image = rect.gameObject().AddComponent<engine::Image>();
    image.color = color;
    return image;
}

engine::Text& UiBuilder::Label(SceneObject& parent, const std::string& name, std::string text, float size,
                               const engine::Color& color, TextAnchor alignment, const Vector2& inset) {
    engine::Text& label = Stretched(parent, name, inset).gameObject().AddComponent<engine::Text>();
    label.text = std::move(text);
    label.fontSize = size;
    label.color = color;
    label.alignment = alignment;
    // The label covers its whole parent, so as a raycast target it would be hit in place of the
    // button face beneath it.
    label.raycastTarget = false;
    return label;
}

void UiBuilder::PreferSize(SceneObject& object, float height, float width) {
    // An existing element is reused because the method may run twice on one object: Button sets a
    // height first, then IconButton and PictureButton call it again to set a square size.
    auto* element = object.GetComponent<engine::LayoutElement>();
    if (!element)
        element = &object.AddComponent<engine::LayoutElement>();
    element->SetPreferredHeight(height);
    // The minimum equals the preferred size, so a layout group short of room does not squeeze the
    // control below it.
    element->SetMinHeight(height);
    // A negative width, the default, leaves the element's width alone; 0 counts as a real width.
    if (width >= 0.0f) {
        element->SetPreferredWidth(width);
        element->SetMinWidth(width);
    }
}

// ---- Canvas ----

engine::Canvas& UiBuilder::Canvas(engine::Scene& scene, const std::string& name, int sortingOrder) const {
    SceneObject& object = scene.CreateObject(name);
    // A negative result means there is no layer of that name, and the object then keeps the layer
    // it has. This must happen before any widget is added below the canvas, because Create copies
    // the layer at that moment.
    if (const int layer = engine::Layers::NameToLayer(kUILayerName); layer >= 0)
        object.SetLayer(layer);
    auto& scaler = object.AddComponent<engine::CanvasScaler>();
    scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = metrics().referenceResolution;
    scaler.matchWidthOrHeight = metrics().matchWidthOrHeight;
    auto& canvas = object.AddComponent<engine::Canvas>();
    canvas.sortingOrder = sortingOrder;
    object.AddComponent<engine::GraphicRaycaster>();
    return canvas;
}

// ---- Surfaces ----

RectTransform& UiBuilder::ScreenPanel(SceneObject& parent, const std::string& name) const {
    RectTransform& rect = Stretched(parent, name);
    Solid(rect, palette().background);
    return rect;
}

RectTransform& UiBuilder::Scrim(SceneObject& parent, const std::string& name) const {
    RectTransform& rect = Stretched(parent, name);
    Solid(rect, palette().scrim);  // a raycast target: presses stop here
    return rect;
}

RectTransform& UiBuilder::Card(SceneObject& parent, const std::string& name, const Vector2& size) const {
    // The outline is a larger rectangle behind the face, not a border drawn on it. With an outline
    // of 2, a card of 300 x 200 gets an outer rectangle of 304 x 204, and the inset face is 300 x
    // 200 again.
    RectTransform& outline = Centered(parent, name, size + Vector2(2 * Spacing::kOutline));
    Solid(outline, palette().outline);
    RectTransform& face = Stretched(outline.gameObject(), "Face", Vector2(Spacing::kOutline));
    Solid(face, palette().surface);
    // The caller gets the inner face, so what it adds lies within the outline. To hide or remove
    // the whole card, act on the face's parent; hiding the face alone leaves a filled rectangle in
    // the outline colour.
    return face;
}

RectTransform& UiBuilder::SidePanel(SceneObject& parent, const std::string& name) const {
    RectTransform& rect = Create(parent, name);
    // On the tablet the panel is pinned to the right edge: its width comes from the metrics, and
    // its height follows the parent through the vertical anchors and the 0 in the size delta.
    if (style_.IsTablet()) {
        rect.SetAnchors({1, 0}, {1, 1});
        rect.SetPivot({1, 0.5f});
        rect.SetSizeDelta({metrics().sidePanelWidth, 0});
        rect.SetAnchoredPosition({0, 0});
    } else {
        rect.Stretch();
    }
    Solid(rect, palette().background);
    return rect;
}

// ---- Text ----

engine::Text& UiBuilder::Text(SceneObject& parent, const std::string& name, std::string text, TextRole role,
                              TextAnchor alignment) const {
    engine::Text& label = Label(parent, name, std::move(text), TypeScale::SizeOf(role), palette().text, alignment);
    // Every role starts with the normal text colour; the large roles then get the bold font and
    // captions the dimmer colour.
    if (role == TextRole::Display || role == TextRole::Title)
        label.font = engine::Font::DefaultBold();
    if (role == TextRole::Caption)
        label.color = palette().textDisabled;
    return label;
}

engine::Text& UiBuilder::Message(SceneObject& parent, const std::string& name, bool error) const {
    engine::Text& label = Text(parent, name, "", TextRole::Body, TextAnchor::MiddleCenter);
    // Replaces the colour Text has just set. The text starts empty, so nothing shows until the
    // caller fills it in.
    label.color = error ? palette().error : palette().success;
    return label;
}

engine::Text& UiBuilder::IconGlyph(SceneObject& parent, const std::string& name, Icon icon, float size) const {
    engine::Text& glyph = Label(parent, name, IconFont::TextOf(icon), size, palette().text, TextAnchor::MiddleCenter);
    glyph.font = IconFont::Get();  // null without the font: the fallback text in the default font
    // Keeps a fallback of several letters on one line, and with rich text off any markup
    // characters in it are drawn literally.
    glyph.wrap = false;
    glyph.richText = false;
    return glyph;
}

// ---- Header ----

HeaderParts UiBuilder::Header(SceneObject& panel, const std::string& title, HeaderAction action) const {
    RectTransform& bar = TopBand(panel, "Header", Spacing::kHeaderHeight);
    Solid(bar, palette().header);
    constexpr float side = Spacing::kHeaderHeight;
    // The title is inset by a slot's width on both sides, even with one button or none, so it
    // stays centred on the bar and never runs under the button. A bar 400 wide leaves it 400 - 2 *
    // 64 = 272.
    engine::Text& text = Label(bar.gameObject(), "Title", title, TypeScale::kTitle, palette().text,
                               TextAnchor::MiddleCenter, {side, 0});
    text.font = engine::Font::DefaultBold();
    text.wrap = false;
    HeaderParts parts{bar, text};
    if (action == HeaderAction::None)
        return parts;
    const bool back = action == HeaderAction::Back;
    RectTransform& slot = HeaderSlot(bar, back ? "BackSlot" : "CloseSlot", back);
    // IconButton returns its parts by value, but `button` in them is a reference to the component
    // on the new object, so the pointer taken here stays valid after the temporary is gone.
    parts.action = &IconButton(slot.gameObject(), back ? "BackButton" : "CloseButton",
                               back ? Icon::Back : Icon::Close)
                        .button;
    return parts;
}

RectTransform& UiBuilder::HeaderSlot(RectTransform& bar, const std::string& name, bool left) const {
    const float side = Spacing::kHeaderHeight;
    RectTransform& slot = Create(bar.gameObject(), name);
    // Anchors and pivot share the same x, 0 for left and 1 for right, which sets the slot flush
    // with that end of the bar. Vertically it spans the bar, so in a bar of header height it is a
    // square of 64.
    slot.SetAnchors({left ? 0.0f : 1.0f, 0}, {left ? 0.0f : 1.0f, 1});
    slot.SetPivot({left ? 0.0f : 1.0f, 0.5f});
    slot.SetSizeDelta({side, 0});
    slot.SetAnchoredPosition({0, 0});
    return slot;
}

// ---- Controls ----

ButtonParts UiBuilder::Button(SceneObject& parent, const std::string& name, const std::string& label,
                              ButtonRole role) const {
    RectTransform& rect = Stretched(parent, name);
    const ButtonStyle look = ButtonStyle::Of(role, palette());
    engine::Image& face = Solid(rect, look.face);
    auto& button = rect.gameObject().AddComponent<engine::Button>();
    // The face is both the button's target graphic and the image that takes the press, as the
    // label above it ignores the pointer.
    button.targetGraphic = &face;
    engine::Text& text = Label(rect.gameObject(), "Label", label, look.fontSize, look.label, TextAnchor::MiddleCenter,
                               {Spacing::kSmall, 0});
    text.wrap = false;
    auto& tint = rect.gameObject().AddComponent<ButtonTint>();
    tint.style = look;
    tint.label = &text;
    // Applied only once style and label are set, so the button has its role's colours from the
    // start.
    tint.Apply();
    // Counts only inside a layout group. Elsewhere the button simply fills its parent, which is
    // why callers often give it a slot of its own.
    PreferSize(rect.gameObject(), Spacing::kControlHeight);
    return {rect, face, text, button};
}

ButtonParts UiBuilder::IconButton(SceneObject& parent, const std::string& name, Icon icon, ButtonRole role) const {
    // Makes an ordinary button with an empty label, then turns that label into the glyph, so the
    // tint set up in Button goes on working with the same text object.
    ButtonParts parts = Button(parent, name, "", role);
    engine::Text& glyph = parts.label;
    glyph.text = IconFont::TextOf(icon);
    glyph.font = IconFont::Get();
    glyph.fontSize = TypeScale::kIcon;
    glyph.richText = false;
    // Overrides the height set by Button and adds a width, giving a square of 48 in a layout
    // group.
    PreferSize(parts.rect.gameObject(), Spacing::kIconButton, Spacing::kIconButton);
    return parts;
}

ButtonParts UiBuilder::PictureButton(SceneObject& parent, const std::string& name) const {
    ButtonParts parts = Button(parent, name, "", ButtonRole::Icon);
    // The button stretches with its slot; this keeps the picture's proportions when the slot is
    // not of the same shape.
    parts.face.preserveAspect = true;
    if (auto* tint = parts.rect.gameObject().GetComponent<ButtonTint>()) {
        // The face is the picture itself, so the tint's face colours are replaced by ones meant
        // for drawing. The second Apply is needed because Button has already applied the icon
        // role's colours.
        tint->style.face = palette().text;
        tint->style.highlighted = palette().outline;
        tint->style.pressed = palette().outline;
        tint->style.disabled = palette().textDisabled;
        tint->Apply();
    }
    PreferSize(parts.rect.gameObject(), Spacing::kIconButton, Spacing::kIconButton);
    return parts;
}

engine::InputField& UiBuilder::InputField(SceneObject& parent, const std::string& name, const std::string& placeholder,
                                          engine::InputField::ContentType type) const {
    RectTransform& rect = Stretched(parent, name);
    engine::Image& back = Solid(rect, palette().field);
    auto& field = rect.gameObject().AddComponent<engine::InputField>();
    field.targetGraphic = &back;
    field.contentType = type;
    // Placeholder and typed text share this inset, size and alignment, so the first typed letter
    // appears where the hint began.
    const Vector2 inset{Spacing::kMedium, Spacing::kTight};
    engine::Text& hint = Label(rect.gameObject(), "Placeholder", placeholder, TypeScale::kBody, palette().textDisabled,
                               TextAnchor::MiddleLeft, inset);
    hint.wrap = false;
    field.placeholder = &hint;
    engine::Text& typed =
        Label(rect.gameObject(), "Text", "", TypeScale::kBody, palette().fieldText, TextAnchor::MiddleLeft, inset);
    typed.wrap = false;
    typed.richText = false;  // typed text is shown as typed
    field.textComponent = &typed;
    PreferSize(rect.gameObject(), Spacing::kControlHeight);
    return field;
}

ProgressParts UiBuilder::Progress(SceneObject& parent, const std::string& name) const {
    RectTransform& rect = Stretched(parent, name);
    // Neither the track nor the fill takes presses, and the slider is not interactable, so the bar
    // only shows progress and does not block what lies behind it.
    Solid(rect, palette().surface).raycastTarget = false;
    auto& slider = rect.gameObject().AddComponent<engine::Slider>();
    slider.SetInteractable(false);
    RectTransform& fillArea = Stretched(rect.gameObject(), "Fill Area");
    RectTransform& fill = Stretched(fillArea.gameObject(), "Fill");
    engine::Image& fillImage = Solid(fill, palette().loading);
    fillImage.raycastTarget = false;
    // The slider is given the fill rectangle but no handle. Its value is left for the caller to
    // set through the returned parts.
    slider.fillRect = &fill;
    PreferSize(rect.gameObject(), kProgressHeight);
    return {slider, fillImage};
}

TileParts UiBuilder::Tile(SceneObject& parent, const std::string& name) const {
    // The rectangle starts at Create's default of 100 x 100, which stands until a grid or list
    // sizes it.
    return TileOn(Create(parent, name).gameObject());
}

// The object must already have a RectTransform. Run this once per object, since it adds components
// and children without checking for earlier ones.
TileParts UiBuilder::TileOn(SceneObject& object) const {
    RectTransform& rect = RectTransform::Of(object);
    engine::Image& face = Solid(rect, palette().surface);
    auto& button = rect.gameObject().AddComponent<engine::Button>();
    button.targetGraphic = &face;
    auto& tint = rect.gameObject().AddComponent<ButtonTint>();
    tint.style = ButtonStyle::Of(ButtonRole::Secondary, palette());
    // Takes the secondary button's look but rests on the surface colour, matching the face image
    // made above. It has to be set before Apply.
    tint.style.face = palette().surface;
    tint.Apply();

    RectTransform& frame = Stretched(rect.gameObject(), "ThumbnailFrame");
    // Raising the bottom edge leaves a strip of 48 for the caption: a tile 200 high has a picture
    // frame of 152. The caption band below uses the same constant, so the two meet without
    // overlapping.
    frame.SetOffsetMin({0, kTileNameHeight});
    // The picture may be larger than its frame, because the fitter below makes it cover the frame;
    // the mask cuts off what sticks out.
    frame.gameObject().AddComponent<engine::RectMask2D>();
    RectTransform& picture = Stretched(frame.gameObject(), "Thumbnail");
    engine::Image& thumbnail = Solid(picture, palette().header);
    // Lets a press on the picture reach the tile's face, so the tile reacts as a whole.
    thumbnail.raycastTarget = false;
    thumbnail.preserveAspect = true;
    auto& fitter = picture.gameObject().AddComponent<engine::AspectRatioFitter>();
    fitter.aspectMode = engine::AspectRatioFitter::AspectMode::EnvelopeParent;
    // A starting ratio. In a frame of 320 x 152 it makes the picture 320 x 180, of which 28 units
    // of height are clipped. The fitter is returned so that the caller can set the ratio of the
    // picture it loads.
    fitter.aspectRatio = 16.0f / 9.0f;

    RectTransform& caption = BottomBand(rect.gameObject(), "Caption", kTileNameHeight);
    engine::Text& label = Label(caption.gameObject(), "Name", "", TypeScale::kHeading, palette().text,
                                TextAnchor::MiddleLeft, {Spacing::kMedium, 0});
    label.wrap = false;
    return {rect, button, thumbnail, fitter, label};
}

// ---- Layout ----

engine::VerticalLayoutGroup& UiBuilder::Column(RectTransform& rect, float spacing) const {
    auto& column = rect.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    // Any negative spacing, such as the default -1, selects the standard gap; 0 is a real value
    // and puts the children edge to edge.
    column.spacing = spacing < 0.0f ? Spacing::kMedium : spacing;
    // Spare height is not shared out, so children keep the heights given by PreferSize, while each
    // is widened to the column. Three buttons take 3 * 48 + 2 * 16 = 176 units.
    column.childForceExpandHeight = false;
    column.childControlHeight = true;
    column.childControlWidth = true;
    column.childForceExpandWidth = true;
    return column;
}

engine::HorizontalLayoutGroup& UiBuilder::Row(RectTransform& rect, float spacing) const {
    auto& row = rect.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    row.spacing = spacing < 0.0f ? Spacing::kSmall : spacing;
    // The reverse of Column: children keep their own widths and are stretched to the row's height.
    // The default gap is the smaller one.
    row.childForceExpandWidth = false;
    row.childControlWidth = true;
    row.childControlHeight = true;
    row.childForceExpandHeight = true;
    return row;
}

ScrollParts UiBuilder::ScrollList(SceneObject& parent, const std::string& name) const {
    RectTransform& rect = Stretched(parent, name);
    auto& scroll = rect.gameObject().AddComponent<engine::ScrollRect>();
    scroll.horizontal = false;
    // Clamped stops the content at its ends instead of letting it be dragged past them.
    scroll.movementType = engine::ScrollRect::MovementType::Clamped;
    RectTransform& viewport = Stretched(rect.gameObject(), "Viewport");
    viewport.gameObject().AddComponent<engine::RectMask2D>();
    // The content starts with no height and is pinned to the viewport's top, so it grows
    // downwards. Something on it must set its height before there is anything to scroll, as
    // ResponsiveGrid does for TileGrid.
    RectTransform& content = TopBand(viewport.gameObject(), "Content", 0);
    scroll.viewport = &viewport;
    scroll.content = &content;
    return {scroll, viewport, content};
}

engine::GridLayoutGroup& UiBuilder::TileGrid(RectTransform& content) const {
    auto& grid = content.gameObject().AddComponent<engine::GridLayoutGroup>();
    const float gap = Spacing::kMedium;
    grid.spacing = {gap, gap};
    grid.padding = {metrics().margin, metrics().margin, gap, gap};
    // Must be on the same object as the grid, where it looks the grid up at each layout. It reads
    // the spacing and padding set above and writes the column count and cell size, so values set
    // for those by hand would be overwritten.
    auto& fit = content.gameObject().AddComponent<ResponsiveGrid>();
    fit.columns = metrics().tileColumns;
    fit.cellHeight = metrics().tileHeight;
    return grid;
}

}  // namespace velmora
