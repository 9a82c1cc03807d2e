/*
 * Builds the training runner's world-space panel, its sounds and its direction finder, and hands
 * the pieces to the fields of AgentTrainingUI. BuildTrainingPanel creates an inactive root with
 * the runner on it, then calls one function per panel; each creates its objects, stores them in
 * the runner and leaves its panel hidden for later use. BuildDirectionFinderView is separate and
 * puts the arrows on a screen overlay. DirectionFinderArrows joins the two at run time through
 * FindPanel::Instance(), so neither has to be built before the other.
 */
#include "app/ui/training/TrainingPanelView.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/extensions/CustomExtensions.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "stage/playspace/PlayspaceManager.h"
#include "stage/presentation/Billboard.h"
#include "training/direction/FindPanel.h"
#include "training/interaction/TraineeOptionUI.h"
#include "training/runner/AgentTrainingUI.h"
#include "ui/style/ButtonStyle.h"
#include "ui/style/ButtonTint.h"
#include "ui/style/Spacing.h"
#include "ui/style/UiBuilder.h"
#include "ui/widgets/LoadingUI.h"

namespace velmora::app {
namespace {

using engine::RectTransform;
using engine::SceneObject;
using engine::TextAnchor;
using engine::Vector2;
using engine::Vector3;

// ---- The world-space panel: canvas units, 2 mm a unit, so body text reads from a few metres ----
constexpr float kUnitsPerMetre = 500.0f;
// In canvas units, like the sizes below; dividing by kUnitsPerMetre gives metres.
constexpr Vector2 kCanvasSize{Spacing::Units(200), Spacing::Units(90)};
// The runner's origin is the panel's centre; over the training position it stands at eye height.
constexpr float kPanelHeight = 1.35f;
// The big text panel: a header band, a title row, the paged text beside its page buttons, the
// answer grid and the continue button.
constexpr Vector2 kMainPanel{Spacing::Units(90), Spacing::Units(60)};
constexpr float kPad = Spacing::kMedium;
constexpr float kTitleRow = Spacing::Units(5);
constexpr float kPageStrip = 60.0f;  // the runner's paging routine gives the strip this width
// Height of two answer rows and the gap between them. The text area above is shortened by this
// amount even while the answers are hidden.
constexpr float kAnswerRows = 2 * Spacing::kControlHeight + Spacing::kSmall;
constexpr Vector2 kAnswerCell{Spacing::Units(41), Spacing::kControlHeight};
constexpr float kContinueWidth = Spacing::Units(20);
// The hint stands right of the main panel, the picture left of it, both with a gap.
constexpr Vector2 kHint{Spacing::Units(44), Spacing::Units(30)};
constexpr float kSideGap = Spacing::kLarge;
// Pictures are sized 1600 units tall by the runner; their holder shows them 48 cm tall.
constexpr float kPictureScale = 0.15f;
// The small task panel, the loading indicator, the session badge and the coach panel.
constexpr Vector2 kSmallPanel{Spacing::Units(60), Spacing::Units(22)};
constexpr float kCheckbox = Spacing::Units(5);
constexpr Vector2 kLoading{Spacing::Units(50), Spacing::Units(12)};
constexpr Vector2 kSessionBadge{Spacing::Units(30), Spacing::Units(5)};
constexpr Vector2 kCoachPanel{Spacing::Units(60), Spacing::Units(30)};
constexpr const char* kCoachText = "Take your time: the trainer will guide you through each step.";
// The placeholder picture: a small plain texture.
constexpr int kPlaceholderTexels = 4;
// The footsteps: four soft thumps.
constexpr int kSampleRate = 22050;
// Four steps of 0.45 s make a clip of 1.8 s. The last thump starts at 1.35 s and ends at 1.43 s,
// and the silence after it completes its step, so the clip keeps its rhythm when played back to
// back.
constexpr int kSteps = 4;
constexpr float kStepSeconds = 0.45f;
constexpr float kThumpSeconds = 0.08f;
constexpr float kThumpPitch = 90.0f;

// ---- The direction finder's arrows on a screen canvas ----
constexpr float kArrowSlot = Spacing::Units(9);
constexpr float kArrowMargin = Spacing::kMedium;

// The offset runs from the parent's centre to the rectangle's centre, with y upwards.
// UiBuilder::Place, used inside the panels, measures from the top left with y downwards instead.
RectTransform& CentredAt(SceneObject& parent, const std::string& name, const Vector2& size,
                         const Vector2& at) {
    RectTransform& rect = UiBuilder::Centered(parent, name, size);
    rect.SetAnchoredPosition(at);
    return rect;
}

// A card's outer object (the outline around its face): what is shown and hidden.
SceneObject& CardObject(RectTransform& face) {
    // The face must have a parent, as the one that ui.Card returns does.
    return *face.gameObject().parent();
}

void Hide(SceneObject& object) {
    object.SetActive(false);
}

// Creates an empty text that lets presses through, so that it does not block a control behind it.
// The caller or the runner fills it in.
engine::Text& BodyText(const UiBuilder& ui, SceneObject& parent, const std::string& name, TextRole role,
                       TextAnchor alignment = TextAnchor::UpperLeft) {
    engine::Text& text = ui.Text(parent, name, "", role, alignment);
    text.raycastTarget = false;
    return text;
}

// ---- The big text panel ----

// The answer button template: the button on the root object, as TraineeOptionUI takes it.
engine::Prefab OptionTemplate(const UiBuilder& ui) {
    // Captures a copy of the palette and not a reference to the builder, because the lambda can
    // run long after this function has returned.
    return {"TraineeOption", [palette = ui.palette()](SceneObject& root) {
                RectTransform& rect = RectTransform::Of(root);
                rect.SetSizeDelta(kAnswerCell);
                const ButtonStyle look = ButtonStyle::Of(ButtonRole::Secondary, palette);
                engine::Image& face = UiBuilder::Solid(rect, look.face);
                auto& button = root.AddComponent<engine::Button>();
                button.targetGraphic = &face;
                engine::Text& label = UiBuilder::Label(root, "Label", "", TypeScale::kBody, look.label,
                                                       TextAnchor::MiddleCenter, {Spacing::kSmall, 0});
                auto& tint = root.AddComponent<ButtonTint>();
                tint.style = look;
                tint.label = &label;
                // Applied after the style and the label are set, so that a new button starts in
                // its resting colours.
                tint.Apply();
                auto& option = root.AddComponent<TraineeOptionUI>();
                option.optionText = label;
                option.optionButton = button;
            }};
}

// Builds one of the two page buttons of the strip. The listener keeps a reference object for the
// text and resolves it on each press, so a press after the text has gone does nothing.
void PageButton(const UiBuilder& ui, SceneObject& strip, const std::string& name, bool up,
                const engine::Ref<engine::Text>& content) {
    RectTransform& slot = RectTransform::Create(strip, name + "Slot");
    // Spans the strip's width and sits on its top edge for up or its bottom edge for down. The
    // pivot lies on the same edge, so the slot's height extends into the strip and not out of it.
    slot.SetAnchors({0, up ? 1.0f : 0.0f}, {1, up ? 1.0f : 0.0f});
    slot.SetPivot({0.5f, up ? 1.0f : 0.0f});
    slot.SetSizeDelta({0, kPageStrip});
    slot.SetAnchoredPosition({0, 0});
    ButtonParts button = ui.IconButton(slot.gameObject(), name, up ? Icon::ChevronLeft : Icon::ChevronRight);
    // The chevrons point left and right; turned a quarter they point up and down.
    RectTransform::Of(button.label.gameObject()).transform().SetLocalEulerAngles({0, 0, up ? -90.0f : 90.0f});
    const int step = up ? -1 : 1;
    button.button.onClick.AddListener([content, step] {
        // Pages count from 1. On page 3 of 3 a step down gives 4, which is clamped back to 3; on
        // page 1 a step up gives 0 and stays at 1. The inner max keeps the upper bound at 1 when
        // there are no pages, since std::clamp needs a lower bound that does not exceed the upper
        // one.
        if (engine::Text* text = content.Get())
            text->pageToDisplay = std::clamp(text->currentPage() + step, 1, std::max(1, text->pageCount()));
    });
}

// Lays the panel out from top to bottom: header band, title row, text area, answer rows. Positions
// are worked out from the constants, so a change to one row moves or shrinks the text area and
// leaves the answers at the bottom. The runner gets the outer card and the inner main panel as
// separate objects.
void BuildMainPanel(const UiBuilder& ui, SceneObject& canvas, AgentTrainingUI& runner) {
    RectTransform& face = ui.Card(canvas, "BackgroundPanel", kMainPanel);
    SceneObject& background = CardObject(face);
    RectTransform& main = UiBuilder::Stretched(face.gameObject(), "MainPanel");

    RectTransform& band = UiBuilder::TopBand(main.gameObject(), "Header", Spacing::kHeaderHeight);
    engine::Image& headerImage = UiBuilder::Solid(band, ui.palette().header);
    engine::Text& header =
        BodyText(ui, band.gameObject(), "HeaderText", TextRole::Title, TextAnchor::MiddleLeft);
    RectTransform::Of(header.gameObject()).Stretch({kPad, 0}, {-kPad, 0});
    header.wrap = false;

    const float width = kMainPanel.x - 2 * kPad;
    RectTransform& titleRow =
        UiBuilder::Place(main.gameObject(), "Title", kPad, Spacing::kHeaderHeight + kPad, width, kTitleRow);
    engine::Text& title =
        BodyText(ui, titleRow.gameObject(), "TitleText", TextRole::Heading, TextAnchor::MiddleLeft);
    title.font = engine::Font::DefaultBold();

    // The text area: the scroll view and, along its right edge, the page buttons.
    const float bodyTop = Spacing::kHeaderHeight + kPad + kTitleRow + Spacing::kSmall;
    // The text area takes the height the other rows leave, with padding above and below the
    // answers. In a panel 480 high with bodyTop 120, padding 16 and answer rows 88, it is 480 -
    // 120 - 16 - 88 - 16 = 240 high; it ends at 360 and the answers start at 376.
    const float bodyHeight = kMainPanel.y - bodyTop - kPad - kAnswerRows - kPad;
    RectTransform& body = UiBuilder::Place(main.gameObject(), "Body", kPad, bodyTop, width, bodyHeight);
    RectTransform& scrollRect = UiBuilder::Stretched(body.gameObject(), "ScrollRect");
    // Keeps the strip's width and a gap free at the right even while the strip is hidden, so the
    // text does not run under the page buttons when they appear.
    scrollRect.SetOffsetMax({-(kPageStrip + Spacing::kSmall), 0});
    auto& scroll = scrollRect.gameObject().AddComponent<engine::ScrollRect>();
    // Dragging is off in both directions: the reader moves through the text by page, with the
    // strip's buttons.
    scroll.horizontal = false;
    scroll.vertical = false;
    scrollRect.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    RectTransform& mainContent = UiBuilder::Stretched(scrollRect.gameObject(), "MainContent");
    mainContent.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    // The scroll view's own rectangle serves as its viewport, with the content column as its
    // child.
    scroll.viewport = &scrollRect;
    scroll.content = &mainContent;
    engine::Text& content = BodyText(ui, mainContent.gameObject(), "Content", TextRole::Body);
    // The page buttons depend on this mode, as they step through the text's page numbers.
    content.paged = true;
    // Laid out by the content's column, the text fills it rather than growing to its full height.
    UiBuilder::PreferSize(content.gameObject(), 1.0f);

    SceneObject& strip = RectTransform::Create(body.gameObject(), "UpDownButtons").gameObject();
    RectTransform& stripRect = RectTransform::Of(strip);
    // Both horizontal anchors lie on the body's right edge, so the offsets of -60 and 0 make a
    // strip 60 wide that follows the body's full height.
    stripRect.SetAnchors({1, 0}, {1, 1});
    stripRect.SetOffsetMin({-kPageStrip, 0});
    stripRect.SetOffsetMax({0, 0});
    PageButton(ui, strip, "PageUp", true, content);
    PageButton(ui, strip, "PageDown", false, content);
    // Hidden as a whole with both buttons in it; the runner receives the strip as
    // m_UpDownBtnHolder.
    Hide(strip);

    // The answers' grid, and the continue button at the bottom right.
    const float bottom = kMainPanel.y - kPad - kAnswerRows;
    RectTransform& grid = UiBuilder::Place(main.gameObject(), "ButtonGrid", kPad, bottom,
                                           width - kContinueWidth - kPad, kAnswerRows);
    auto& cells = grid.gameObject().AddComponent<engine::GridLayoutGroup>();
    cells.cellSize = kAnswerCell;
    cells.spacing = {Spacing::kSmall, Spacing::kSmall};
    cells.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    cells.constraintCount = 2;
    // Starts empty and hidden. The runner gets the grid together with the option template to fill
    // it from.
    Hide(grid.gameObject());
    // Its lower edge is in line with that of the second answer row, both one padding above the
    // panel's bottom.
    RectTransform& continueSlot = UiBuilder::Place(
        main.gameObject(), "ContinueSlot", kMainPanel.x - kPad - kContinueWidth,
        kMainPanel.y - kPad - Spacing::kControlHeight, kContinueWidth, Spacing::kControlHeight);
    // No listener is added here; the runner receives the button and its label and decides what a
    // press does.
    ButtonParts next =
        ui.Button(continueSlot.gameObject(), "ContinueButton", "Continue", ButtonRole::Primary);

    runner.m_BackgroundPanel = background;
    runner.m_MainPanel = main.gameObject();
    runner.m_HeaderImage = headerImage;
    runner.m_Header = header;
    runner.m_Title = title;
    runner.m_ScrollRect = scroll;
    runner.m_MainContent = mainContent;
    runner.m_Content = content;
    runner.m_UpDownBtnHolder = strip;
    runner.m_BtnGridContent = grid.gameObject();
    runner.m_Btn = next.button;
    runner.m_BtnText = next.label;
    runner.m_TraineeOptionPrefab = OptionTemplate(ui);
    // Hiding the outer card takes the main panel with it, which stays active itself; showing the
    // card again is enough to bring both back.
    Hide(background);
}

// ---- Beside it: the hint and the picture ----

void BuildHint(const UiBuilder& ui, SceneObject& canvas, AgentTrainingUI& runner) {
    // Half of both widths plus the gap is the distance between the two centres. With widths of 360
    // and 176 and a gap of 24, x is 292: the main panel ends at 180 and the hint starts at 292 -
    // 88 = 204.
    const float x = (kMainPanel.x + kHint.x) / 2 + kSideGap;
    RectTransform& face = ui.Card(canvas, "TrainerHint", kHint);
    // Half the difference in height brings the two top edges in line. For heights of 240 and 120
    // the hint moves up by 60, and both tops are then 120 above the centre.
    RectTransform::Of(CardObject(face)).SetAnchoredPosition({x, (kMainPanel.y - kHint.y) / 2});
    RectTransform& band = UiBuilder::TopBand(face.gameObject(), "Header", Spacing::Units(6));
    UiBuilder::Solid(band, ui.palette().outline).raycastTarget = false;
    engine::Text& header =
        BodyText(ui, band.gameObject(), "HintHeader", TextRole::Heading, TextAnchor::MiddleLeft);
    RectTransform::Of(header.gameObject()).Stretch({kPad, 0}, {-kPad, 0});
    header.wrap = false;
    header.color = ui.palette().nextButtonText;
    engine::Text& text = BodyText(ui, face.gameObject(), "HintContent", TextRole::Body);
    // The top inset repeats the band's height of Units(6) and adds a small gap, so the two must
    // change together.
    RectTransform::Of(text.gameObject())
        .Stretch({kPad, kPad}, {-kPad, -(Spacing::Units(6) + Spacing::kSmall)});
    runner.m_TrainerHint = CardObject(face);
    runner.m_HintHeaderText = header;
    runner.m_HintContentText = text;
    Hide(CardObject(face));
}

// Makes an opaque texture of one colour, with four bytes per texel in the order red, green, blue,
// alpha: 4 x 4 texels give 64 bytes.
engine::TexturePtr PlaceholderPicture(const engine::Color& color) {
    auto texture = std::make_shared<engine::Texture>();
    texture->name = "DefaultCustomerImage";
    texture->width = kPlaceholderTexels;
    texture->height = kPlaceholderTexels;
    // Maps 0 to 1 onto 0 to 255 and rounds to the nearest, so 0.5 becomes 128. The input must lie
    // within 0 to 1, because a larger result does not fit the byte.
    const auto channel = [](float value) { return static_cast<std::uint8_t>(std::lround(value * 255.0f)); };
    for (int i = 0; i < kPlaceholderTexels * kPlaceholderTexels; ++i)
        texture->pixels.insert(texture->pixels.end(),
                               {channel(color.r), channel(color.g), channel(color.b), 255});
    return texture;
}

void BuildPicture(const UiBuilder& ui, SceneObject& canvas, AgentTrainingUI& runner) {
    // The holder's right edge stands a gap left of the main panel; the picture grows leftwards.
    RectTransform& holder = CentredAt(canvas, "CustomerPicture", {0, 0}, {-(kMainPanel.x / 2 + kSideGap), 0});
    // A height of 1600 becomes 1600 x 0.15 = 240 canvas units, which at 500 units a metre is 0.48
    // m. Scaling the holder lets the runner go on sizing the image in its own units.
    holder.transform().SetLocalScale(Vector3(kPictureScale, kPictureScale, 1.0f));
    RectTransform& rect = UiBuilder::Centered(holder.gameObject(), "CustomerImage", {1600, 1600});
    // With the pivot on the right edge a new width leaves that edge in place, so a wide picture
    // does not reach into the main panel.
    rect.SetPivot({1.0f, 0.5f});
    rect.SetAnchoredPosition({0, 0});
    auto& image = rect.gameObject().AddComponent<engine::RawImage>();
    image.raycastTarget = false;
    runner.m_CustomerImage = image;
    runner.defaultCustomerImage = PlaceholderPicture(ui.palette().surface);
    // Hides the image and not its holder, as the image is the object the runner has a reference
    // to.
    Hide(rect.gameObject());
}

// ---- The small task panel ----

void BuildSmallPanel(const UiBuilder& ui, SceneObject& canvas, AgentTrainingUI& runner) {
    // The card is left where ui.Card puts it, as are the main and coach cards, so these three
    // share one place and would cover each other if shown together.
    RectTransform& face = ui.Card(canvas, "SmallUiPanel", kSmallPanel);
    RectTransform& band = UiBuilder::TopBand(face.gameObject(), "Header", Spacing::Units(7));
    UiBuilder::Solid(band, ui.palette().header).raycastTarget = false;
    engine::Text& title =
        BodyText(ui, band.gameObject(), "SmallUiPanelText", TextRole::Heading, TextAnchor::MiddleLeft);
    RectTransform::Of(title.gameObject()).Stretch({kPad, 0}, {-kPad, 0});
    title.font = engine::Font::DefaultBold();

    const float rowTop = Spacing::Units(7) + kPad;
    RectTransform& box =
        UiBuilder::Place(face.gameObject(), "CheckboxToggle", kPad, rowTop, kCheckbox, kCheckbox);
    engine::Image& boxFace = UiBuilder::Solid(box, ui.palette().sideButton);
    auto& toggle = box.gameObject().AddComponent<engine::Toggle>();
    toggle.targetGraphic = &boxFace;
    toggle.SetInteractable(false);  // the task ticks it, not the user
    engine::Text& mark = ui.IconGlyph(box.gameObject(), "Checkmark", Icon::Check);
    mark.color = ui.palette().background;
    mark.raycastTarget = false;
    // The toggle shows and hides its graphic with its state, so the tick follows isOn without
    // further code.
    toggle.graphic = &mark;
    // Set after the graphic is assigned, so that the panel starts unticked, and without calling
    // any listener.
    toggle.SetIsOnWithoutNotify(false);
    // Takes the rest of the row beside the box; the three paddings are those left of the box,
    // between box and text, and right of the text.
    RectTransform& textRect =
        UiBuilder::Place(face.gameObject(), "CheckboxText", kPad + kCheckbox + kPad, rowTop,
                         kSmallPanel.x - 3 * kPad - kCheckbox, kSmallPanel.y - rowTop - kPad);
    engine::Text& text = BodyText(ui, textRect.gameObject(), "Text", TextRole::Body);

    runner.smallUiPanel = CardObject(face);
    runner.smallUiPanelText = title;
    runner.checkboxText = text;
    runner.checkboxToggle = toggle;
    Hide(CardObject(face));
}

// ---- The loading indicator, the session badge and the coach panel ----

void BuildLoadingIndicator(const UiBuilder& ui, SceneObject& canvas, AgentTrainingUI& runner) {
    // Half of both heights plus the padding puts the bar just above the main panel, one padding
    // clear of its top edge.
    RectTransform& rect =
        CentredAt(canvas, "LoadingScreen", kLoading, {0, (kMainPanel.y + kLoading.y) / 2 + kPad});
    engine::Image& background = UiBuilder::Solid(rect, ui.palette().header);
    // The caption leaves Units(12) at the right for the count. The same width appears twice more
    // in the count's rectangle, so all three must change together.
    RectTransform& caption = UiBuilder::Place(rect.gameObject(), "Caption", kPad, kPad,
                                              kLoading.x - 2 * kPad - Spacing::Units(12), Spacing::Units(4));
    BodyText(ui, caption.gameObject(), "Text", TextRole::Body, TextAnchor::MiddleLeft).text =
        "Downloading media";
    RectTransform& count =
        UiBuilder::Place(rect.gameObject(), "Count", kLoading.x - kPad - Spacing::Units(12), kPad,
                         Spacing::Units(12), Spacing::Units(4));
    engine::Text& countText =
        BodyText(ui, count.gameObject(), "Text", TextRole::Body, TextAnchor::MiddleRight);
    RectTransform& bar =
        UiBuilder::Place(rect.gameObject(), "Progress", kPad, kLoading.y - kPad - Spacing::kSmall,
                         kLoading.x - 2 * kPad, Spacing::kSmall);
    ProgressParts progress = ui.Progress(bar.gameObject(), "Bar");
    auto& indicator = rect.gameObject().AddComponent<LoadingUI>();
    // LoadingUI gets the bar and the count label; the caption is fixed text that it has no
    // reference to.
    indicator.progressBar = progress.slider;
    indicator.progressLabel = countText;
    runner.m_LoadingScreen = indicator;
    runner.m_LoadingImageBG = background;
    Hide(rect.gameObject());
}

void BuildSessionBadge(const UiBuilder& ui, SceneObject& canvas, AgentTrainingUI& runner) {
    // The negative offset mirrors that of the loading bar, so the badge hangs one padding below
    // the main panel.
    RectTransform& rect = CentredAt(canvas, "PrivateSessionBadge", kSessionBadge,
                                    {0, -(kMainPanel.y + kSessionBadge.y) / 2 - kPad});
    UiBuilder::Solid(rect, ui.palette().outline).raycastTarget = false;
    engine::Text& label =
        BodyText(ui, rect.gameObject(), "Label", TextRole::Caption, TextAnchor::MiddleCenter);
    label.text = "Private session";
    label.color = ui.palette().nextButtonText;
    // The field takes a list of objects, here with the badge as its one entry.
    runner.m_PrivateSessionUI = {&rect.gameObject()};
    Hide(rect.gameObject());
}

void BuildCoachPanel(const UiBuilder& ui, SceneObject& canvas, AgentTrainingUI& runner) {
    RectTransform& face = ui.Card(canvas, "CoachPanel", kCoachPanel);
    ui.Header(face.gameObject(), "Coach", HeaderAction::None);
    engine::Text& source = BodyText(ui, face.gameObject(), "CoachPanelText", TextRole::Body);
    source.text = kCoachText;
    // This text is never shown by the panel as built: it carries the coach's words, while the
    // visible label below starts empty. The runner gets both.
    Hide(source.gameObject());
    engine::Text& content = BodyText(ui, face.gameObject(), "CoachPanelContent", TextRole::Body);
    RectTransform::Of(content.gameObject()).Stretch({kPad, kPad}, {-kPad, -(Spacing::kHeaderHeight + kPad)});
    runner.m_CoachPanel = CardObject(face);
    runner.CoachPanelText = source;
    runner.CoachPanelContent = content;
    Hide(CardObject(face));
}

// ---- Sounds ----

engine::AudioClipPtr FootstepsClip() {
    // About 39690 samples for the 1.8 s, all zero at first, so the stretches between the thumps
    // stay silent.
    const int count = static_cast<int>(kSteps * kStepSeconds * kSampleRate);
    std::vector<float> samples(static_cast<std::size_t>(count), 0.0f);
    const int thump = static_cast<int>(kThumpSeconds * kSampleRate);
    for (int step = 0; step < kSteps; ++step) {
        const int start = static_cast<int>(step * kStepSeconds * kSampleRate);
        // The second condition keeps the writes inside the buffer if the constants change. With
        // the present ones the last thump starts at sample 29767 and lasts 1764 samples, well
        // short of the end.
        for (int i = 0; i < thump && start + i < count; ++i) {
            const float t = static_cast<float>(i) / kSampleRate;
            // Falls from 1 to almost 0 over the thump and is squared below, so the sound dies away
            // quickly and stops without a click. The sine starts at 0, which keeps the onset clean
            // as well; the peak stays below 0.5.
            const float fade = 1.0f - static_cast<float>(i) / static_cast<float>(thump);
            samples[static_cast<std::size_t>(start + i)] =
                0.5f * fade * fade * std::sin(2.0f * std::numbers::pi_v<float> * kThumpPitch * t);
        }
    }
    return engine::AudioClip::Create("CustomerFootsteps", 1, kSampleRate, std::move(samples));
}

// Each source gets a child object of its own and does not start by itself when the root is
// activated.
engine::AudioSource& Speaker(SceneObject& root, const std::string& name) {
    auto& source = root.CreateChild(name).AddComponent<engine::AudioSource>();
    source.playOnAwake = false;
    return source;
}

// Only the footsteps have a clip from the start; the customer and introduction sources are handed
// over without one.
void BuildAudio(SceneObject& root, AgentTrainingUI& runner) {
    runner.m_CustomerAudioSource = Speaker(root, "CustomerAudio");
    engine::AudioSource& footsteps = Speaker(root, "CustomerFootstepAudio");
    footsteps.clip = FootstepsClip();
    runner.m_CustomerFootstepAudioSource = footsteps;
    runner.m_IntroductionAudioSource = Speaker(root, "IntroductionAudio");
}

// ---- The direction finder ----

// Hands the current widget set's arrows to the scene's finder and shows them only while the
// finder's holder is shown (the runner hides it outside free look and AR).
class DirectionFinderArrows : public engine::Component {
public:
    engine::Ref<SceneObject> holder;
    engine::Ref<RectTransform> root;
    engine::Ref<SceneObject> left;
    engine::Ref<SceneObject> right;

    // Rebinding each frame takes the arrows back when the other set was the current one.
    void LateUpdate() override {
        // Looked up every frame, as the finder can appear or go independently of this view;
        // without one the arrows are hidden.
        FindPanel* finder = FindPanel::Instance();
        // The root alone tells whether the finder holds this set's arrows, so the three fields
        // must be changed together. The scale is copied only at this point, and a later change to
        // the finder's scale is not followed until the next rebinding.
        if (finder && root && finder->m_DirectionTransform != root) {
            finder->m_DirectionTransform = root;
            finder->m_DirectionLeft = left;
            finder->m_DirectionRight = right;
            root->transform().SetLocalScale(finder->transform().localScale());
        }
        // Compared with the holder's own state first, so SetActive is called only when the
        // visibility changes.
        const bool shown = finder && finder->isActiveAndEnabled();
        if (holder && holder->activeSelf() != shown)
            holder->SetActive(shown);
    }
};

// Builds one arrow at the middle of the left or right screen edge. The slot holds the position and
// stays active, while the arrow inside starts hidden and is returned, so that the finder can
// switch it without affecting the layout.
SceneObject& Arrow(const UiBuilder& ui, SceneObject& parent, const std::string& name, bool leftSide) {
    RectTransform& slot = RectTransform::Create(parent, name + "Slot");
    // Used for both the anchor and the pivot, so the slot lies inside its edge; the margin's sign
    // then moves it inwards, to the right for the left arrow and to the left for the right one.
    const float edge = leftSide ? 0.0f : 1.0f;
    slot.SetAnchors({edge, 0.5f}, {edge, 0.5f});
    slot.SetPivot({edge, 0.5f});
    slot.SetSizeDelta({kArrowSlot, kArrowSlot});
    slot.SetAnchoredPosition({leftSide ? kArrowMargin : -kArrowMargin, 0});
    RectTransform& arrow = UiBuilder::Centered(slot.gameObject(), name, {kArrowSlot, kArrowSlot});
    UiBuilder::Solid(arrow, ui.palette().buttonFace).raycastTarget = false;
    engine::Text& glyph =
        ui.IconGlyph(arrow.gameObject(), "Glyph", leftSide ? Icon::ChevronLeft : Icon::ChevronRight,
                     TypeScale::kIconLarge);
    glyph.color = ui.palette().nextButtonText;
    glyph.raycastTarget = false;
    Hide(arrow.gameObject());
    return arrow.gameObject();
}

}  // namespace

AgentTrainingUI& BuildTrainingPanel(engine::Scene& scene, PlayspaceManager& playspace) {
    const UiBuilder ui(Style::For(FormFactor::Tablet));
    SceneObject& root = scene.CreateObject("AgentTrainingUI");
    // Inactive before the first component is added, so the runner does not run while its fields
    // are still being filled.
    root.SetActive(false);
    auto& runner = root.AddComponent<AgentTrainingUI>();
    runner.m_Offset = Vector3(0.0f, kPanelHeight, 0.0f);
    // Sits on the root, so that the panel turns together with it.
    runner.billBoard = root.AddComponent<Billboard>();

    SceneObject& panel = root.CreateChild("TrainingPanel");
    // The scale is applied to this child and not to the root, which leaves the audio sources and
    // the finder beside it in metres.
    panel.transform().SetLocalScale(Vector3(1.0f / kUnitsPerMetre));
    auto& canvas = panel.AddComponent<engine::Canvas>();
    canvas.renderMode = engine::RenderMode::WorldSpace;
    RectTransform::Of(panel).SetSizeDelta(kCanvasSize);
    panel.AddComponent<engine::GraphicRaycaster>();
    BuildPicture(ui, panel, runner);
    BuildMainPanel(ui, panel, runner);
    BuildHint(ui, panel, runner);
    BuildSmallPanel(ui, panel, runner);
    BuildLoadingIndicator(ui, panel, runner);
    BuildSessionBadge(ui, panel, runner);
    BuildCoachPanel(ui, panel, runner);
    // Must follow the calls above, because it reaches just the children that exist by now. A
    // negative index means that the layer name is undefined, and the objects keep their layer.
    if (const int layer = engine::Layers::NameToLayer(UiBuilder::kUILayerName); layer >= 0)
        CustomExtensions::SetLayerRecursively(&panel, layer);
    runner.trainingPanel = panel;

    BuildAudio(root, runner);
    SceneObject& finder = root.CreateChild("FindPanel");
    // The side value grows with the target's distance: a metre of dead zone keeps the arrows away
    // while a panel a few metres off stands roughly ahead.
    finder.AddComponent<FindPanel>().m_TargetDirectionOffset = 1.0f;
    runner.findPanelRoot = finder;
    // The playspace gets the root object, not the runner, and so can reach the whole set while it
    // is inactive.
    playspace.agentTrainingUI = root;
    return runner;
}

void BuildDirectionFinderView(const UiBuilder& ui, SceneObject& overlay) {
    RectTransform& holder = UiBuilder::Stretched(overlay, "DirectionFinder");
    RectTransform& root = UiBuilder::Stretched(holder.gameObject(), "Direction");
    // Added to the overlay and not to the holder: the component hides the holder, and on a hidden
    // object it would no longer run to show it again.
    auto& arrows = overlay.AddComponent<DirectionFinderArrows>();
    arrows.holder = holder.gameObject();
    arrows.root = root;
    arrows.left = Arrow(ui, root.gameObject(), "DirectionLeft", true);
    arrows.right = Arrow(ui, root.gameObject(), "DirectionRight", false);
    Hide(holder.gameObject());
}

}  // namespace velmora::app
