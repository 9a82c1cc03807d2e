/*
 * Builds the contact section's screen: a scrolling list for contact cards, a large picture for a
 * section with a single contact, and the template from which cards are made. BuildContactScreen
 * lays out the list and hands its content and the template to both the section panel and the
 * widget set. The template runs BuildCard on a card's root, which adds a ContactController and
 * fills its fields with the texts, links and picture built around it. All texts start empty, and
 * the link handlers go through the controller, so the layout code here holds no contact data.
 */
#include "app/ui/viewers/ContactView.h"

#include <string>

#include "engine/scene/Prefab.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/PlatformUI.h"
#include "ui/project/ProjectSectionScreen.h"
#include "ui/style/FitContentHeight.h"
#include "ui/style/Spacing.h"
#include "ui/style/UiBuilder.h"
#include "viewers/contacts/ContactController.h"

namespace velmora::app {

using engine::RectTransform;
using engine::SceneObject;
using engine::TextAnchor;

namespace {

constexpr float kRow = Spacing::Units(2.5f);            // one line of a card
constexpr float kNameRow = Spacing::Units(3);           // the contact's name
constexpr float kFrameMinWidth = Spacing::Units(8);     // the picture frame on a narrow card
constexpr float kPhoneFrameWidth = Spacing::Units(12);  // and its width on the phone
constexpr float kColumnMinWidth = Spacing::Units(14);

// A column of fixed-height lines that keeps its lines' own heights and takes its share of the
// card's width.
RectTransform& LineColumn(SceneObject& parent, const std::string& name, float share, const UiBuilder& ui) {
    RectTransform& column = UiBuilder::Stretched(parent, name);
    ui.Column(column, 0).childAlignment = TextAnchor::UpperLeft;
    auto& element = column.gameObject().AddComponent<engine::LayoutElement>();
    // The share weighs how spare width is split between columns. With 1.0 for the texts and 1.5
    // for the actions, 100 spare units between the two become 40 and 60.
    element.SetFlexibleWidth(share);
    element.SetMinWidth(kColumnMinWidth);
    column.gameObject().AddComponent<engine::RectMask2D>();  // a long line ends at its column
    return column;
}

engine::Text& Line(SceneObject& column, const std::string& name, TextRole role, float height,
                   const UiBuilder& ui) {
    engine::Text& text = ui.Text(column, name, "", role);
    // The line has a fixed height, so wrapped text would spill over the line below it; a long text
    // runs on to the right instead and is cut by the column's mask.
    text.wrap = false;
    UiBuilder::PreferSize(text.gameObject(), height);
    return text;
}

// A pressable line; its label is the text the action reads.
ButtonParts Link(SceneObject& column, const std::string& name, const UiBuilder& ui) {
    // The button gets no handler here; each caller adds its own. The row height is a preferred
    // size, which the column's layout reads.
    ButtonParts link = ui.Button(column, name, "", ButtonRole::Quiet);
    UiBuilder::PreferSize(link.rect.gameObject(), kRow);
    link.label.alignment = TextAnchor::MiddleLeft;
    link.label.fontSize = TypeScale::kCaption;
    // Zero insets let the label fill the whole button, so its text starts at the column's left
    // edge.
    RectTransform::Of(link.label.gameObject()).Stretch({0, 0}, {0, 0});
    return link;
}

// A web-site line opens the address its own label shows at the time of the press.
engine::Text& WebsiteLink(SceneObject& column, const std::string& name, ContactController& card,
                          const UiBuilder& ui) {
    ButtonParts link = Link(column, name, ui);
    // The handler outlives this function, so it keeps its own refs to the card and the label
    // instead of the local parts. Both are tested at the press, and nothing happens if either is
    // empty. Because the label is read then, the handler needs no update when its text changes.
    const engine::Ref<ContactController> owner(&card);
    const engine::Ref<engine::Text> label(&link.label);
    link.button.onClick.AddListener([owner, label] {
        if (owner && label)
            owner->OpenWebsite(*label);
    });
    return link.label;
}

void BuildCard(SceneObject& root, const UiBuilder& ui) {
    // The card takes over the layer of the object it is placed under; a root without a parent
    // keeps its own.
    if (const SceneObject* parent = root.parent())
        root.SetLayer(parent->layer());
    RectTransform& rect = RectTransform::Of(root);
    UiBuilder::Solid(rect, ui.palette().surface);
    auto& card = root.AddComponent<ContactController>();

    RectTransform& body = UiBuilder::Stretched(root, "Body", {Spacing::kSmall, Spacing::kSmall});
    auto& row = ui.Row(body, Spacing::kMedium);
    // The children stretch to the full height of the body, so the picture frame and the separator
    // need no height of their own.
    row.childForceExpandHeight = true;

    RectTransform& frame = UiBuilder::Stretched(body.gameObject(), "ThumbnailFrame");
    // This minimum holds in both styles. It keeps the frame from being squeezed away when the
    // texts compete for a narrow row.
    frame.gameObject().AddComponent<engine::LayoutElement>().SetMinWidth(kFrameMinWidth);
    if (!ui.style().IsTablet()) {
        // The card's picture frame (320 wide by its own element) would leave a phone's card no room
        // for its texts: a second element of higher priority keeps it narrow there.
        auto& narrow = frame.gameObject().AddComponent<engine::LayoutElement>();
        narrow.SetLayoutPriority(2);
        narrow.SetPreferredWidth(kPhoneFrameWidth);
        narrow.SetMinWidth(kFrameMinWidth);
    }
    RectTransform& picture = UiBuilder::Stretched(frame.gameObject(), "Thumbnail");
    auto& image = picture.gameObject().AddComponent<engine::RawImage>();
    // The picture ignores pointer hits, so it does not catch a press or drag meant for what lies
    // behind it.
    image.raycastTarget = false;
    image.SetEnabled(false);  // until a picture arrives
    // Fitting inside the frame shows the whole picture at its own proportions, leaving bars where
    // the shapes differ, instead of cropping it.
    picture.gameObject().AddComponent<engine::AspectRatioFitter>().aspectMode =
        engine::AspectRatioFitter::AspectMode::FitInParent;

    RectTransform& separator = UiBuilder::Stretched(body.gameObject(), "Separator");
    UiBuilder::Solid(separator, ui.palette().outline).raycastTarget = false;
    // In a row the layout sets the width, so the thin line gets its thickness as a preferred
    // width. While inactive it takes up no room in the row.
    separator.gameObject().AddComponent<engine::LayoutElement>().SetPreferredWidth(Spacing::kOutline);
    separator.gameObject().SetActive(false);

    SceneObject& texts = LineColumn(body.gameObject(), "Texts", 1.0f, ui).gameObject();
    card.ContactName = &Line(texts, "ContactName", TextRole::Heading, kNameRow, ui);
    card.Line1_Description = &Line(texts, "Line1", TextRole::Caption, kRow, ui);
    card.Line2_Description = &Line(texts, "Line2", TextRole::Caption, kRow, ui);
    card.Line3_Description = &Line(texts, "Line3", TextRole::Caption, kRow, ui);
    // The first two description lines are dimmed; the third keeps the caption role's own colour.
    for (engine::Text* line : {card.Line1_Description.Get(), card.Line2_Description.Get()})
        line->color = ui.palette().textDisabled;

    SceneObject& actions = LineColumn(body.gameObject(), "Actions", 1.5f, ui).gameObject();
    ButtonParts email = Link(actions, "Email", ui);
    email.button.onClick.AddListener({&card, &ContactController::SendEmailOnContatcs});
    ButtonParts phone = Link(actions, "Phone", ui);
    phone.button.onClick.AddListener({&card, &ContactController::OpenPhone});
    // The controller's fields point at the buttons' own labels, so the text written there is also
    // what the user sees and presses.
    card.Email = &email.label;
    card.PhoneNumber = &phone.label;
    card.website1 = &WebsiteLink(actions, "Website1", card, ui);
    card.website2 = &WebsiteLink(actions, "Website2", card, ui);

    // The controller gets the frame as well as the image: the frame is what takes up width in the
    // row, and hiding the image alone would leave an empty gap.
    card.MultiContactThumbnailParent = frame.gameObject();
    card.MultiContactThumbnail = &image;
    card.Separator = separator.gameObject();
}

engine::Prefab ContactCardTemplate(const UiBuilder& ui) {
    // The builder is captured by copy because the template is stored and may run after the
    // caller's builder is gone. BuildCard expects a fresh root, as it adds its components and
    // children without looking for existing ones.
    return {"ContactCard", [ui](SceneObject& root) { BuildCard(root, ui); }};
}

}  // namespace

RectTransform& BuildContactScreen(SceneObject& parent, ProjectSectionScreen& panel, PlatformUI& set,
                                  const UiBuilder& ui) {
    RectTransform& screen = ui.ScreenPanel(parent, "ContactPanel");
    // The screen's top edge is lowered by the header's height, so the list does not slide under
    // the header.
    screen.SetOffsetMax({0, -Spacing::kHeaderHeight});

    ScrollParts list = ui.ScrollList(screen.gameObject(), "Contacts");
    auto& column = ui.Column(list.content, Spacing::kSmall);
    column.padding = {Spacing::kMedium, Spacing::kMedium, Spacing::kMedium, Spacing::kMedium};
    column.childControlHeight = false;  // a card sets its own height
    // With the column leaving card heights alone, the content still has to grow with its cards, or
    // the list would have no correct length to scroll.
    list.content.gameObject().AddComponent<FitContentHeight>();

    // The one card of a single-contact section stands at the top; its picture fills the rest.
    RectTransform& single =
        UiBuilder::Stretched(screen.gameObject(), "SingleThumbnail", {Spacing::kMedium, Spacing::kMedium});
    // This replaces the top inset given above. The card begins one gap below the top, through the
    // column's padding, and a second gap separates it from the picture: with a card height of 100
    // and a gap of 16, the picture starts at 132. A change to the column's padding or the card's
    // height must be matched here.
    single.SetOffsetMax({-Spacing::kMedium, -(ContactController::kHeightWithPhone + 2 * Spacing::kMedium)});
    RectTransform& picture = UiBuilder::Stretched(single.gameObject(), "Picture");
    auto& image = picture.gameObject().AddComponent<engine::RawImage>();
    image.raycastTarget = false;
    picture.gameObject().AddComponent<engine::AspectRatioFitter>().aspectMode =
        engine::AspectRatioFitter::AspectMode::FitInParent;
    single.gameObject().SetActive(false);

    panel.contactPanel = screen.gameObject();
    panel.contactRoot = &list.content;
    panel.contactControllerPrefab = ContactCardTemplate(ui);
    panel.singleThumbnail = single.gameObject();
    // Panel and widget set refer to the same content object, so cards added through either land in
    // the same list. The set's template is taken from the panel's, which must therefore be
    // assigned first.
    set.contactUIRoot = &list.content;
    set.contactUIPrefab = panel.contactControllerPrefab;
    return screen;
}

}  // namespace velmora::app
