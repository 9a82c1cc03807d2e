/*
 * Builds the training menu's object tree and wires it to a TrainingMenu component.
 * BuildTrainingMenu creates that component first, because the panel helpers store their objects in
 * its fields and bind their buttons to its methods. The panels, header and background start
 * inactive, and the two grids start empty: the menu gets a button template to fill them with. At
 * run time TrainingMenuFrame reads each frame which panels are active and derives from that the
 * header's visibility and the moment to place the canvas.
 */
#include "app/ui/training/TrainingMenuView.h"

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "training/menu/TrainingButton.h"
#include "training/menu/TrainingMenu.h"
#include "ui/menus/MenuStand.h"
#include "ui/style/Spacing.h"
#include "ui/style/UiBuilder.h"

namespace velmora::app {
namespace {

using engine::RectTransform;
using engine::SceneObject;
using engine::Vector2;

// Canvas units (1 mm each). Both panels share one frame: the header over a body of two rows.
constexpr float kPad = Spacing::kMedium;
constexpr float kGap = Spacing::kSmall;
constexpr float kHeader = Spacing::kHeaderHeight;
constexpr float kRowHeight = Spacing::kControlHeight;
constexpr int kFamilyColumns = 3;
constexpr float kFamilyButtonWidth = Spacing::Units(21);
constexpr int kSectionColumns = 2;
constexpr float kPageButton = Spacing::kIconButton;
// Two button rows with a gap between them and padding above and below; a third row would not fit.
constexpr float kBodyHeight = kPad * 2 + kRowHeight * 2 + kGap;
// Derived from the family grid: three buttons, the two gaps between them and the padding at both
// sides. The section panel takes the same width, so a change to the family buttons also resizes
// the section buttons.
constexpr float kPanelWidth = kPad * 2 + kFamilyButtonWidth * kFamilyColumns + kGap * (kFamilyColumns - 1);
constexpr Vector2 kPanelSize{kPanelWidth, kHeader + kBodyHeight};
// What is left of the panel after the padding, a page button at each side and a gap next to each
// page button.
constexpr float kSectionGridWidth = kPanelWidth - kPad * 2 - kPageButton * 2 - kGap * 2;
// Shares the grid width among the columns once the gaps between them are taken off. With a grid
// 100 wide and a gap of 4, two columns would get (100 - 4) / 2 = 48 each.
constexpr float kSectionButtonWidth = (kSectionGridWidth - kGap * (kSectionColumns - 1)) / kSectionColumns;
constexpr Vector2 kConfirmSize{Spacing::Units(50), Spacing::Units(20)};
constexpr float kConfirmButtonWidth = Spacing::Units(14);
constexpr float kBehind = 1.0f;  // canvas units away from the viewer
constexpr const char* kConfirmQuestion = "Leave this family and go back to all trainings?";

// Shows the header bar while one of the lists is shown, and places the menus' canvas before the
// camera each time the menu comes into view.
class TrainingMenuFrame : public engine::Component {
public:
    engine::Ref<TrainingMenu> menu;
    engine::Ref<SceneObject> header;

    // Works from the panels' actual state and not from events, so it follows a panel whichever
    // code shows or hides it.
    void LateUpdate() override {
        if (!menu)
            return;
        const bool listShown = Shown(menu->m_TrainingBG) || Shown(menu->m_TrainingSubMenuBG);
        if (header)
            header->SetActive(listShown);
        // The confirmation counts as in view but does not bring up the header, which depends on
        // the lists alone.
        const bool inView = listShown || Shown(menu->m_CloseSubPanel);
        // Places the canvas only on the change from hidden to shown. Going from a list straight to
        // the confirmation keeps inView true, so the menu stays where it is; once a frame has
        // passed with none of the three shown, the next one to appear places it again.
        if (inView && !inView_) {
            if (auto* stand = gameObject().GetComponentInParent<MenuStand>())
                stand->Place();
        }
        inView_ = inView;
    }

private:
    // Tests the whole chain of parents, so a panel that is itself active under a hidden parent
    // counts as not shown. An unset reference counts as hidden too.
    static bool Shown(const engine::Ref<SceneObject>& panel) { return panel && panel->activeInHierarchy(); }
    bool inView_ = false;
};

// The button template: the outline just behind the face, the face with its label.
engine::Prefab ButtonTemplate(const UiBuilder& ui) {
    return {"TrainingButton", [ui](SceneObject& root) {
                RectTransform& rect = RectTransform::Of(root);
                // A starting size only: the grid that takes the button gives it its own cell size,
                // which differs between the family and section lists.
                rect.SetSizeDelta({kFamilyButtonWidth, kRowHeight});
                RectTransform& outline = UiBuilder::Stretched(root, TrainingButton::kOutlineName);
                engine::Image& frame = UiBuilder::Solid(outline, ui.palette().outline);
                frame.raycastTarget = false;
                // The image component is switched off, not its object, so enabling the component
                // is enough to show the outline.
                frame.SetEnabled(false);
                RectTransform& face = UiBuilder::Stretched(root, TrainingButton::kFaceName);
                engine::Image& faceImage = UiBuilder::Solid(face, ui.palette().buttonFace);
                engine::Text& label =
                    UiBuilder::Label(face.gameObject(), "Label", "", TypeScale::kBody, ui.palette().text,
                                     engine::TextAnchor::MiddleCenter, {Spacing::kSmall, 0});
                // Long section names take a second line.
                label.wrap = true;
                auto& button = root.AddComponent<engine::Button>();
                button.targetGraphic = &faceImage;
                auto& training = root.AddComponent<TrainingButton>();
                training.isButton = true;
                training.buttonText = &label;
            }};
}

// Fixes the number of columns and lets the rows follow from the number of children. With three
// columns, six buttons fill the two rows the body has room for and a seventh starts a third.
engine::GridLayoutGroup& Grid(RectTransform& rect, float cellWidth, int columns) {
    auto& grid = rect.gameObject().AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = {cellWidth, kRowHeight};
    grid.spacing = {kGap, kGap};
    grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = columns;
    return grid;
}

void FamilyPanel(SceneObject& root, TrainingMenu& menu) {
    RectTransform& panel = UiBuilder::Place(root, "FamilyPanel", 0, kHeader, kPanelSize.x, kBodyHeight);
    // Does not take presses, so that one beside the buttons goes through to the main background.
    menu.m_LoadingImageBG = UiBuilder::Solid(panel, {});
    menu.m_LoadingImageBG->raycastTarget = false;
    RectTransform& grid = UiBuilder::Stretched(panel.gameObject(), "FamilyGrid", {kPad, kPad});
    Grid(grid, kFamilyButtonWidth, kFamilyColumns);
    menu.m_TrainingBG = panel.gameObject();
    menu.m_TrainingButtonGrid = grid.gameObject();
    panel.gameObject().SetActive(false);
}

// Places a page button halfway down the body and binds it to the given menu method. The listener
// keeps the menu's address, which holds because the menu sits on an ancestor of the button. The
// field receives the slot around the button, so that showing or hiding the slot takes the button
// with it.
void PageButton(const UiBuilder& ui, SceneObject& panel, const std::string& name, float left, Icon icon,
                TrainingMenu& menu, void (TrainingMenu::*turn)(), engine::Ref<SceneObject>& field) {
    const float top = kHeader + (kBodyHeight - kPageButton) / 2;
    RectTransform& slot = UiBuilder::Place(panel, name, left, top, kPageButton, kPageButton);
    ui.IconButton(slot.gameObject(), name + "Button", icon, ButtonRole::Secondary)
        .button.onClick.AddListener({&menu, turn});
    field = slot.gameObject();
    slot.gameObject().SetActive(false);
}

void SectionPanel(const UiBuilder& ui, SceneObject& root, TrainingMenu& menu) {
    // Covers the header band as well as the body, since the close button stands in the band.
    RectTransform& panel = UiBuilder::Place(root, "SectionPanel", 0, 0, kPanelSize.x, kPanelSize.y);
    SceneObject& object = panel.gameObject();
    // A square as high as the header, flush with the panel's top right corner.
    RectTransform& closeSlot =
        UiBuilder::Place(object, "CloseSlot", kPanelSize.x - kHeader, 0, kHeader, kHeader);
    ui.IconButton(closeSlot.gameObject(), "CloseButton", Icon::Close)
        .button.onClick.AddListener({&menu, &TrainingMenu::CloseSubTraining});
    PageButton(ui, object, "GoUp", kPad, Icon::ChevronLeft, menu, &TrainingMenu::ScrollUp, menu.GoUpButton);
    // The grid starts after the left page button and its gap, and its width makes it end the same
    // distance from the right edge. Two rows of two columns give four buttons a page.
    RectTransform& grid = UiBuilder::Place(object, "SectionGrid", kPad + kPageButton + kGap, kHeader + kPad,
                                           kSectionGridWidth, kRowHeight * 2 + kGap);
    Grid(grid, kSectionButtonWidth, kSectionColumns);
    PageButton(ui, object, "GoDown", kPanelSize.x - kPad - kPageButton, Icon::ChevronRight, menu,
               &TrainingMenu::ScrollDown, menu.GoDownButton);
    menu.m_TrainingSubMenuBG = object;
    menu.m_TrainingSubMenuButtonGrid = grid.gameObject();
    object.SetActive(false);
}

void CloseConfirmation(const UiBuilder& ui, SceneObject& root, TrainingMenu& menu) {
    RectTransform& face = ui.Card(root, "CloseConfirmation", kConfirmSize);
    SceneObject& card = face.gameObject();
    // The background behind takes the presses between the buttons.
    face.gameObject().GetComponent<engine::Image>()->raycastTarget = false;
    card.parent()->GetComponent<engine::Image>()->raycastTarget = false;
    RectTransform& question =
        UiBuilder::Place(card, "Question", kPad, kPad, kConfirmSize.x - kPad * 2, kRowHeight);
    ui.Text(question.gameObject(), "Text", kConfirmQuestion, TextRole::Body,
            engine::TextAnchor::MiddleCenter);
    // Measured from the card's top, this puts the buttons' lower edge one padding above the card's
    // bottom.
    const float top = kConfirmSize.y - kPad - kRowHeight;
    // Centres the two buttons and their gap as one group. On a card 200 wide with buttons of 56
    // and a gap of 8, left is (200 - 112 - 8) / 2 = 40.
    const float left = (kConfirmSize.x - kConfirmButtonWidth * 2 - kGap) / 2;
    RectTransform& yes = UiBuilder::Place(card, "YesSlot", left, top, kConfirmButtonWidth, kRowHeight);
    ButtonParts yesButton = ui.Button(yes.gameObject(), "YesButton", "Yes", ButtonRole::Next);
    yesButton.button.onClick.AddListener({&menu, &TrainingMenu::CloseSubTrianingYesClick});
    menu.m_NextButtonImage = yesButton.face;
    RectTransform& no = UiBuilder::Place(card, "NoSlot", left + kConfirmButtonWidth + kGap, top,
                                         kConfirmButtonWidth, kRowHeight);
    ui.Button(no.gameObject(), "NoButton", "No", ButtonRole::Secondary)
        .button.onClick.AddListener({&menu, &TrainingMenu::CloseSubTrianingNoClick});
    // The card's outer object (its outline) is what shows and hides.
    menu.m_CloseSubPanel = card.parent();
    card.parent()->SetActive(false);
}

}  // namespace

TrainingMenu& BuildTrainingMenu(SceneObject& canvas, const UiBuilder& ui) {
    // The holder stays active and carries both the menu and the frame component, so the frame
    // keeps running while the panels are hidden.
    SceneObject& holder = UiBuilder::Stretched(canvas, "TrainingMenu").gameObject();
    auto& menu = holder.AddComponent<TrainingMenu>();
    RectTransform& parent = UiBuilder::Stretched(holder, "TrainingPanelParent");
    menu.trainingPanelParent = parent.gameObject();

    RectTransform& frame = UiBuilder::Centered(parent.gameObject(), "Panels", kPanelSize);
    SceneObject& panels = frame.gameObject();
    RectTransform& background = UiBuilder::Stretched(panels, "MainBackground");
    menu.mainBackground = UiBuilder::Solid(background, ui.palette().background);
    menu.mainBackground->gameObject().SetActive(false);
    // The one surface that takes presses, so that a press between the buttons stays on the menu.
    // Coplanar surfaces of a world canvas reach the pointer in no fixed order: it stands a little
    // behind the panels, so that the buttons come to the pointer first.
    const engine::Vector3 at = background.transform().localPosition();
    background.transform().SetLocalPosition({at.x, at.y, kBehind});

    RectTransform& header = UiBuilder::TopBand(panels, "Header", kHeader);
    menu.headerImage = UiBuilder::Solid(header, ui.palette().header);
    menu.headerImage->raycastTarget = false;
    // The inset of one header height on both sides keeps the title clear of the close button at
    // the right and still centred in the bar.
    engine::Text& title = UiBuilder::Label(header.gameObject(), "Title", "", TypeScale::kTitle,
                                           ui.palette().text, engine::TextAnchor::MiddleCenter, {kHeader, 0});
    title.wrap = false;
    title.font = engine::Font::DefaultBold();
    menu.m_Header = title;
    header.gameObject().SetActive(false);

    FamilyPanel(panels, menu);
    SectionPanel(ui, panels, menu);
    CloseConfirmation(ui, parent.gameObject(), menu);
    menu.m_TrainingButtonPrefab = ButtonTemplate(ui);

    // Added last, when the panels and the header it reads have been created and stored.
    auto& chrome = holder.AddComponent<TrainingMenuFrame>();
    chrome.menu = menu;
    chrome.header = header.gameObject();
    return menu;
}

}  // namespace velmora::app
