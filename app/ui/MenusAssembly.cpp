/*
 * Assembles the furniture menus of one widget set as a world-space canvas at the scene root, puts
 * the hints, tips and session holders under a screen overlay, and builds the widgets both sets
 * share. BuildMenus adds the MenuManager to the new root before it runs the menu builders, because
 * they store their buttons in its fields and bind listeners to it. Hints and tips come from
 * constant tables, so table length decides how many widgets exist. Menus, hints and holders are
 * left inactive, and the finished components are stored in the PlatformUI for other code to show.
 */
#include "app/ui/MenusAssembly.h"
#include "app/ui/training/ScenarioButtonsView.h"
#include "app/ui/training/TourAnnotationScreenView.h"
#include "app/ui/training/TourStopView.h"
#include "app/ui/training/TrainingMenuView.h"
#include "app/ui/training/TrainingPanelView.h"

#include <algorithm>

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "collaboration/AudioChannelScreen.h"
#include "collaboration/PrivateSessionManager.h"
#include "collaboration/VoiceCommunication.h"
#include "core/state/VelmoraManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "stage/presentation/Billboard.h"
#include "training/menu/TrainingMenu.h"
#include "training/tours/TourAnnotationScreen.h"
#include "ui/PlatformUI.h"
#include "ui/UIManager.h"
#include "ui/coachmarks/CoachMarkTutorial.h"
#include "ui/coachmarks/CoachMarksController.h"
#include "ui/coachmarks/DisableCoachMarkOnTap.h"
#include "ui/menus/CatalogButtonContoller.h"
#include "ui/menus/MenuButtonHandler.h"
#include "ui/menus/MenuCanvasDisabler.h"
#include "ui/menus/MenuManager.h"
#include "ui/menus/MenuRootSwitch.h"
#include "ui/menus/MenuStand.h"
#include "ui/menus/WorldspaceUI.h"
#include "ui/style/Spacing.h"
#include "ui/style/UiBuilder.h"
#include "ui/widgets/PanelTransition.h"

namespace velmora::app {
namespace {

using engine::RectTransform;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// ---- The world-space menus: canvas units; the canvas is 1 mm a unit ----
constexpr float kMenuUnitsPerMetre = 1000.0f;
// The root's scale of 1/1000 turns units into metres, so 720 by 280 units covers 0.72 m by 0.28 m
// in the scene. The cards work out their size from their own contents, so a wider card does not
// widen this rectangle.
constexpr Vector2 kMenuCanvasSize{720.0f, 280.0f};
constexpr float kPad = Spacing::kMedium;
constexpr float kGap = Spacing::kSmall;
// The interaction menu: one row of buttons.
constexpr Vector2 kMenuButton{Spacing::Units(13), Spacing::kControlHeight};
// The catalogue: a title, the page buttons either side of four items, the scroll track.
constexpr float kTitleHeight = Spacing::Units(5);
// The item height also fixes the height of the catalogue card and the band in which the page
// buttons and the scroll track are centred. The track stays inside that band as long as an item is
// at least 70 units high.
constexpr Vector2 kItem{Spacing::Units(15), Spacing::Units(19)};
constexpr float kPageButton = Spacing::kIconButton;
constexpr float kTrackWidth = Spacing::Units(1.5f);
// The track holds every position the thumb takes: 60 units of thumb travel and 5 either side.
constexpr float kTrackHeight = 70.0f;
// With a 60-unit thumb this places it from 5 to 65 inside the 70-unit track, which leaves a margin
// of 5 at both ends.
constexpr float kThumbInset = 5.0f;
constexpr float kThumbSize = 60.0f;
// No catalogue button stands for an interactable: a press closes the menus for no one's id.
constexpr int kCatalogueButtonId = -1;

// ---- The hints over the project view ----
constexpr Vector2 kHint{Spacing::Units(70), Spacing::Units(9)};
// The tips' dots and pages are stacked from this height too, so changing it moves them together
// with the hints.
constexpr float kHintAboveBottom = Spacing::Units(14);
// A hint leaves the HUD's button columns at both edges free.
constexpr float kHintSideClearance = Spacing::kIconButton + Spacing::Units(2);
constexpr Vector2 kTipPage{Spacing::Units(70), Spacing::Units(16)};
// One value serves as the side of a dot, the gap between two dots and the vertical gap between the
// dots and the tip pages.
constexpr float kDot = Spacing::kSmall + Spacing::kTight;

// ---- The pop-up sounds: short decaying tones made here ----
constexpr int kSampleRate = 22050;
// 0.08 s at 22050 samples a second makes 1764 frames: about 70 cycles at 880 Hz and about 53 at
// 660 Hz.
constexpr float kPopLength = 0.08f;
constexpr float kPopVolume = 0.25f;
constexpr float kInteractionPopPitch = 880.0f;
constexpr float kCataloguePopPitch = 660.0f;

struct InteractionButton {
    // Used three ways: as the text on the button, as the button's object name and, with "Slot"
    // appended, as the name of its slot. Labels therefore have to differ for the objects to have
    // distinct names.
    const char* label;
    ButtonFunctionality function;
    ButtonRole role;
};
// Order matters here: it sets the position from left to right, the handler ids (Move is 1, Back is
// 5) and the index in MenuManager's InteractionButtons. Adding an entry widens the card by one
// button and one gap.
constexpr std::array kInteractionButtons{
    InteractionButton{"Move", ButtonFunctionality::MOVE_FUNCTION, ButtonRole::Secondary},
    InteractionButton{"Rotate", ButtonFunctionality::ROTATE_FUNCTION, ButtonRole::Secondary},
    InteractionButton{"Replace", ButtonFunctionality::REPLACE_OBJECT, ButtonRole::Secondary},
    InteractionButton{"Delete", ButtonFunctionality::DELETE_FUNCTION, ButtonRole::Danger},
    InteractionButton{"Back", ButtonFunctionality::BACK_FUNCTION, ButtonRole::Quiet},
};

// Entries are filled by position, here and again when CoachMarks copies them into the controller's
// list. The two flags are neighbours of the same type, so swapping them still compiles.
struct Hint {
    CoachMarkType type;
    const char* text;
    bool disableAutomatic;
    bool canPlayAgain;
};
// The anchoring hints come back at every placement and each stays until the next step replaces
// it; the free-look and AR hints show once.
constexpr std::array kHints{
    Hint{CoachMarkType::DoubeTapToFreeLook, "Double-tap the model to walk inside", true, false},
    Hint{CoachMarkType::GoToARMode, "Tap AR to place the model in your room", true, false},
    Hint{CoachMarkType::MoveCamera, "Move your device slowly to find the floor", false, true},
    Hint{CoachMarkType::TapFirstAnchor, "Tap the floor where the model should stand", false, true},
    Hint{CoachMarkType::TapSecondAnchor, "Tap again to turn the model that way", false, true},
    Hint{CoachMarkType::ResetAnchor, "Open the menu to place the model again", true, true},
    Hint{CoachMarkType::ExperienceList, "Open the collection for the experiences", true, false},
};

// The array length drives the number of pages, the number of dots and the width of the dot row, so
// a tip can be added or removed here alone.
constexpr std::array kTips{
    "Drag to turn the model, pinch to zoom",
    "Double-tap a floor to walk there",
    "Tap furniture to move, turn or replace it",
};

// Fills a mono buffer with a sine wave of the given pitch and moves it into a clip, so no sound
// asset is needed.
engine::AudioClipPtr PopClip(const std::string& name, float pitch) {
    const int frames = static_cast<int>(kPopLength * kSampleRate);
    std::vector<float> samples(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        // Falls from 1 to almost 0 and is squared below, so the tone dies away quickly and ends
        // near silence instead of being cut off with a click. Halfway, at frame 882, fade is 0.5
        // and the peak is 0.25 * 0.25 = 0.0625.
        const float fade = 1.0f - static_cast<float>(i) / static_cast<float>(frames);
        samples[static_cast<std::size_t>(i)] =
            kPopVolume * fade * fade * std::sin(2.0f * std::numbers::pi_v<float> * pitch * t);
    }
    return engine::AudioClip::Create(name, 1, kSampleRate, std::move(samples));
}

// A rectangle anchored to the parent's bottom centre, `above` units up.
RectTransform& BottomCentre(SceneObject& parent, const std::string& name, const Vector2& size, float above) {
    RectTransform& rect = UiBuilder::Centered(parent, name, size);
    // With anchor and pivot both at the bottom centre, `above` is the gap between the two bottom
    // edges. A rectangle 40 high placed 100 up covers 100 to 140; a pivot left at its middle would
    // make it cover 80 to 120.
    rect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    rect.SetPivot({0.5f, 0.0f});
    rect.SetAnchoredPosition({0.0f, above});
    return rect;
}

// A card's outer object (the outline around its face): what is shown and hidden.
SceneObject& CardObject(RectTransform& face) {
    // Relies on the face having a parent, as the rectangles returned by UiBuilder's Card do; the
    // pointer is dereferenced unchecked.
    return *face.gameObject().parent();
}

// ---- The interaction menu ----

SceneObject& InteractionMenu(const UiBuilder& ui, SceneObject& canvas, MenuManager& menus) {
    // Five buttons have four gaps between them, hence size minus one; the padding is counted once
    // for each side.
    const float width =
        kPad * 2 + kMenuButton.x * kInteractionButtons.size() + kGap * (kInteractionButtons.size() - 1);
    RectTransform& face = ui.Card(canvas, "InteractionMenu", {width, kMenuButton.y + kPad * 2});
    int id = 1;
    for (std::size_t i = 0; i < kInteractionButtons.size(); ++i) {
        const InteractionButton& entry = kInteractionButtons[i];
        RectTransform& slot =
            UiBuilder::Place(face.gameObject(), std::string(entry.label) + "Slot",
                             kPad + i * (kMenuButton.x + kGap), kPad, kMenuButton.x, kMenuButton.y);
        ButtonParts button = ui.Button(slot.gameObject(), entry.label, entry.label, entry.role);
        auto& handler = button.rect.gameObject().AddComponent<MenuButtonHandler>();
        // Ids start at 1 and follow the table order, so they are one higher than the button's
        // index in InteractionButtons.
        handler.id = id++;
        handler.function = entry.function;
        handler.buttonImage = button.face;
        menus.InteractionButtons.emplace_back(button.rect.gameObject());
        // The slot is kept rather than the button inside it, so switching this object takes the
        // whole button with it.
        if (entry.function == ButtonFunctionality::REPLACE_OBJECT)
            menus.replaceButton = slot.gameObject();
    }
    SceneObject& menu = CardObject(face);
    menu.SetActive(false);
    return menu;
}

// ---- The catalogue ----

void PageButton(const UiBuilder& ui, SceneObject& parent, const std::string& name, float left, float top,
                Icon icon, MenuManager& menus, void (MenuManager::*turn)(), engine::Ref<SceneObject>& field) {
    RectTransform& slot = UiBuilder::Place(parent, name, left, top, kPageButton, kPageButton);
    // The listener keeps the address of the MenuManager, which therefore has to live as long as
    // the button. Here both belong to the same menu root.
    ui.IconButton(slot.gameObject(), name + "Button", icon).button.onClick.AddListener({&menus, turn});
    field = slot.gameObject();
}

SceneObject& Catalogue(const UiBuilder& ui, SceneObject& canvas, MenuManager& menus) {
    const float itemsWidth = kItem.x * MenuManager::kItemsPerPage + kGap * (MenuManager::kItemsPerPage - 1);
    // The row from left to right is page button, items, page button, track. Three gaps separate
    // these parts; the fourth adds room to the right of the track.
    const float width = kPad * 2 + kPageButton * 2 + kGap * 4 + itemsWidth + kTrackWidth;
    const float height = kPad * 2 + kTitleHeight + kItem.y;
    RectTransform& face = ui.Card(canvas, "CatalogMenu", {width, height});
    SceneObject& card = face.gameObject();
    RectTransform& title = UiBuilder::Place(card, "Title", kPad, kPad, width - kPad * 2, kTitleHeight);
    ui.Text(title.gameObject(), "Label", "Catalogue", TextRole::Heading, engine::TextAnchor::MiddleLeft);

    const float top = kPad + kTitleHeight;
    // Centres the page buttons on the items rather than on the card, whose title would otherwise
    // pull them upwards.
    const float pageTop = top + (kItem.y - kPageButton) / 2;
    PageButton(ui, card, "ScrollUp", kPad, pageTop, Icon::ChevronLeft, menus,
               &MenuManager::ScrollUpCatalogItems, menus.scrollUpButton);
    const float itemsLeft = kPad + kPageButton + kGap;
    for (int i = 0; i < MenuManager::kItemsPerPage; ++i) {
        RectTransform& slot = UiBuilder::Place(card, "Item" + std::to_string(i),
                                               itemsLeft + i * (kItem.x + kGap), top, kItem.x, kItem.y);
        TileParts tile = ui.Tile(slot.gameObject(), "Tile");
        tile.rect.Stretch();
        auto& item = tile.rect.gameObject().AddComponent<CatalogButtonContoller>();
        item.id = kCatalogueButtonId;
        item.buttonImage = tile.thumbnail;
        item.nameLabel = tile.name;
        // The list order is the order on screen, left to right, and its length is fixed at
        // kItemsPerPage. Turning a page therefore has to refill these tiles, not add new ones.
        menus.CatalogButtons.emplace_back(item);
    }
    const float afterItems = itemsLeft + itemsWidth + kGap;
    PageButton(ui, card, "ScrollDown", afterItems, pageTop, Icon::ChevronRight, menus,
               &MenuManager::ScrollDownCatalogItems, menus.scrollDownButton);

    RectTransform& track = UiBuilder::Place(card, "ScrollTrack", afterItems + kPageButton + kGap,
                                            top + (kItem.y - kTrackHeight) / 2, kTrackWidth, kTrackHeight);
    // Neither the track nor the thumb takes presses: they display the scroll position and cannot
    // be dragged.
    UiBuilder::Solid(track, ui.palette().sideButtonOff).raycastTarget = false;
    RectTransform& thumb =
        UiBuilder::Place(track.gameObject(), "Thumb", 0, kThumbInset, kTrackWidth, kThumbSize);
    UiBuilder::Solid(thumb, ui.palette().outline).raycastTarget = false;
    menus.ScrollBar = thumb.gameObject();

    // The family buttons' row (nothing spawns them yet) and their template.
    RectTransform& families =
        UiBuilder::Place(card, "Families", kPad, height, width - kPad * 2, kTitleHeight);
    // The row's top is the card's full height, so it hangs directly below the lower edge of the
    // card instead of taking space from the items.
    ui.Row(families);
    menus.objectFamilyButtonSpawnablePoint = families.gameObject();
    // The template runs later, when the `ui` reference may be gone, so the lambda captures its own
    // copy of the builder.
    menus.objectFamilyButtonPrefab = {
        "ObjectFamilyButton", [builder = ui](SceneObject& root) {
            RectTransform::Of(root).SetSizeDelta({kMenuButton.x, kMenuButton.y});
            builder.Button(root, "Button", "", ButtonRole::Secondary);
        }};
    SceneObject& menu = CardObject(face);
    menu.SetActive(false);
    return menu;
}

// ---- The hints and the tips ----

CoachMarksController& CoachMarks(const UiBuilder& ui, SceneObject& overlay) {
    RectTransform& layer = UiBuilder::Stretched(overlay, "CoachMarks");
    auto& controller = layer.gameObject().AddComponent<CoachMarksController>();
    // On a narrow reference width the hint shrinks to what is left between the two button columns;
    // on a wide one it keeps its full kHint width.
    const Vector2 size{std::min(kHint.x, ui.metrics().referenceResolution.x - 2 * kHintSideClearance), kHint.y};
    for (const Hint& hint : kHints) {
        RectTransform& screen =
            BottomCentre(layer.gameObject(), "CoachMark" + std::to_string(static_cast<int>(hint.type)), size,
                         kHintAboveBottom);
        // Only the free-look hint is dismissed by a tap on it; the others let every press through
        // to what lies below them (a dialog's buttons, the floor during anchor placement).
        const bool tapToDismiss = hint.type == CoachMarkType::DoubeTapToFreeLook;
        UiBuilder::Solid(screen, ui.palette().header).raycastTarget = tapToDismiss;
        ui.Text(screen.gameObject(), "Text", hint.text, TextRole::Body, engine::TextAnchor::MiddleCenter)
            .raycastTarget = false;
        // The component carries the hint's own type so that a tap can be matched to its entry in
        // the controller's list.
        if (tapToDismiss)
            screen.gameObject().AddComponent<DisableCoachMarkOnTap>().coachMarkType = hint.type;
        screen.gameObject().SetActive(false);
        controller.coachMarkList.push_back(
            {hint.type, screen.gameObject(), hint.disableAutomatic, hint.canPlayAgain, false});
    }
    return controller;
}

CoachMarkTutorial& Tips(const UiBuilder& ui, SceneObject& overlay) {
    RectTransform& layer = UiBuilder::Stretched(overlay, "Tips");
    auto& tutorial = layer.gameObject().AddComponent<CoachMarkTutorial>();
    RectTransform& pages =
        BottomCentre(layer.gameObject(), "TipsPages", kTipPage, kHintAboveBottom + kDot * 3);
    for (std::size_t i = 0; i < kTips.size(); ++i) {
        RectTransform& face = ui.Card(pages.gameObject(), "Tip" + std::to_string(i + 1), kTipPage);
        ui.Text(face.gameObject(), "Text", kTips[i], TextRole::Heading, engine::TextAnchor::MiddleCenter);
        CardObject(face).SetActive(false);
    }
    // Dots and gaps alternate at equal width, so three dots need 2 * 3 - 1 = 5 widths. They start
    // at 0, 2 and 4 widths, and the last one ends exactly at 5.
    const float dotsWidth = kDot * (2 * kTips.size() - 1);
    RectTransform& dots =
        BottomCentre(layer.gameObject(), "TipsProgress", {dotsWidth, kDot}, kHintAboveBottom + kDot);
    for (std::size_t i = 0; i < kTips.size(); ++i) {
        RectTransform& dot =
            UiBuilder::Place(dots.gameObject(), "Dot" + std::to_string(i + 1), kDot * 2 * i, 0, kDot, kDot);
        UiBuilder::Solid(dot, ui.palette().textDisabled).raycastTarget = false;
    }
    // The dot row is hidden as a whole, whereas the tips are hidden card by card and their
    // container stays active. Showing a tip thus means activating one card, plus this row.
    dots.gameObject().SetActive(false);
    tutorial.coachMarkPanel = pages.gameObject();
    tutorial.progressPanel = dots.gameObject();
    tutorial.activeColor = ui.palette().outline;
    tutorial.disabledColor = ui.palette().textDisabled;
    return tutorial;
}

// ---- The session panels, empty until collaboration and training come ----

template <typename T>
T& HiddenHolder(SceneObject& overlay, const std::string& name) {
    SceneObject& object = UiBuilder::Stretched(overlay, name).gameObject();
    // Deactivated before the component is added, so T is attached to an object that is already
    // inactive. The caller gets the component, not the object.
    object.SetActive(false);
    return object.AddComponent<T>();
}

}  // namespace

void BuildMenus(engine::Scene& scene, PlatformUI& set, const UiBuilder& builder, SceneObject& overlay) {
    // The world-space menus stand at the scene's root: under the set's screen canvas they would be
    // a nested canvas, drawn and hit as part of the screen.
    SceneObject& root = scene.CreateObject(set.gameObject().name() + "FurnitureMenus");
    // A negative result means the layer name is unknown; the root then keeps the layer it was
    // created with. It is set before the menus are built because the builder's widgets take their
    // parent's layer.
    if (const int layer = engine::Layers::NameToLayer(UiBuilder::kUILayerName); layer >= 0)
        root.SetLayer(layer);
    root.transform().SetLocalScale(Vector3(1.0f / kMenuUnitsPerMetre));
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.renderMode = engine::RenderMode::WorldSpace;
    RectTransform::Of(root).SetSizeDelta(kMenuCanvasSize);
    root.AddComponent<engine::GraphicRaycaster>();
    auto& menus = root.AddComponent<MenuManager>();
    menus.InteractionMenu = InteractionMenu(builder, root, menus);
    menus.CatalogMenu = Catalogue(builder, root, menus);
    menus.trainingMenu = BuildTrainingMenu(root, builder);
    menus.interactionMenuPopUpAudioClip = PopClip("InteractionMenuPopUp", kInteractionPopPitch);
    menus.catalogMenuPopUpAudioClip = PopClip("CatalogMenuPopUp", kCataloguePopPitch);
    auto& stand = root.AddComponent<MenuStand>();
    stand.menus = menus;
    stand.canvas = canvas;
    root.AddComponent<MenuCanvasDisabler>();
    set.menuManager = menus;
    // The menu root is not a child of the set's object, so it would not follow when that object is
    // switched on or off; this component links the two.
    set.gameObject().AddComponent<MenuRootSwitch>().menus = root;

    // Over the set's screen canvas, outside the HUD root.
    BuildDirectionFinderView(builder, overlay);
    set.coachMarksController = CoachMarks(builder, overlay);
    set.coachMarkTutorial = Tips(builder, overlay);
    auto& privateSession = HiddenHolder<PrivateSessionManager>(overlay, "PrivateSession");
    // The panel itself stays active and is hidden through its inactive holder, so activating the
    // holder is enough to reveal it.
    privateSession.privateSessionPanel =
        UiBuilder::Stretched(privateSession.gameObject(), "PrivateSessionPanel").gameObject();
    set.privateSession = privateSession;
    set.userRoleSelector = HiddenHolder<PrivateSessionManager>(overlay, "UserRoleSelector");
    set.tourAnnotationScreen = BuildTourAnnotationScreen(scene, builder, overlay);
    set.audioChannelScreen = HiddenHolder<AudioChannelScreen>(overlay, "AudioChannelScreen");
    BuildScenarioButtons(set, builder);
}

void BuildSharedWidgets(engine::Scene& scene, VelmoraManager& state, UIManager& ui) {
    // A second call would create a second group of objects and overwrite the references stored in
    // the manager, leaving the first group in the scene.
    SceneObject& shared = scene.CreateObject("SharedWidgets");
    state.panelTransition = shared.CreateChild("PanelTransition").AddComponent<PanelTransition>();
    state.voiceCommunication = shared.CreateChild("VoiceCommunication").AddComponent<VoiceCommunication>();

    SceneObject& world = scene.CreateObject("WorldSpaceUI");
    auto& worldUi = world.AddComponent<WorldspaceUI>();
    SceneObject& dots = world.CreateChild("LoadingDots");
    auto& label = dots.AddComponent<engine::TextMesh>();
    label.text = "...";
    label.anchorHorizontal = engine::HorizontalAlignment::Center;
    label.anchorVertical = engine::VerticalAlignment::Middle;
    dots.AddComponent<Billboard>();
    // The dots start hidden; worldUi keeps the reference through which they can be shown.
    dots.SetActive(false);
    worldUi.loadingDots = dots;
    BuildTourPanels(world, worldUi);
    ui.worldSpaceUI = worldUi;
}

}  // namespace velmora::app
