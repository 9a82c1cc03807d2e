/*
 * Paints a training menu button from the theme as it is enabled, hovered, pressed and left. Awake
 * finds the face and outline images that the later painting relies on, and OnEnable sets the
 * resting look and finds the animator that Start and a press trigger. The flags are independent,
 * so their blocks run one after another and a later one paints over an earlier one. Missing parts
 * are skipped.
 */
#include "training/menu/TrainingButton.h"

#include "core/theme/ThemeLoader.h"
#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace velmora {
namespace {

// The outline stands this far right and down of the face.
const engine::Vector2 kOutlineOffset{3.0f, -3.0f};
const engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

const ThemeConfig& Theme() {
    return ThemeLoader::Theme();
}

}  // namespace

void TrainingButton::Awake() {
    engine::SceneObject& self = gameObject();
    button = self.GetComponent<engine::Button>();
    if (engine::SceneObject* face = self.Find(kFaceName))
        iconImage = face->GetComponent<engine::Image>();
    if (engine::SceneObject* frame = self.Find(kOutlineName)) {
        outline = frame->GetComponent<engine::Image>();
        engine::RectTransform::Of(*frame).SetAnchoredPosition(kOutlineOffset);
    }
    // The outline colour is chosen here once; later events only switch the image on and off.
    if (outline)
        outline->color = isCustomColor ? kWhite : Theme().m_OutlineColor;
}

// Repeats only Awake's button lookup. The menu calls it on a new button and adds a button
// component itself when the result is null.
void TrainingButton::Init() {
    button = gameObject().GetComponent<engine::Button>();
}

bool TrainingButton::Interactable() const {
    return button && button->interactable();
}

void TrainingButton::ShowOutline(bool shown) {
    if (outline)
        outline->SetEnabled(shown);
}

void TrainingButton::Paint(const engine::Color& face, const engine::Color& text) {
    if (iconImage)
        iconImage->color = face;
    if (buttonText)
        buttonText->color = text;
}

void TrainingButton::PaintButton(bool highlighted) {
    const ThemeConfig& theme = Theme();
    if (Interactable())
        Paint(highlighted ? theme.m_ButtonHilightColor : theme.m_ButtonColor, theme.m_TextColor);
    else
        Paint(theme.m_ButtonDisabledColor, theme.m_TextDisableColor);
}

// Runs at each enabling, so a button hidden while hovered comes back without its outline. With
// both isButton and isNextButton set, the next-button colours win because they are painted last.
void TrainingButton::OnEnable() {
    const ThemeConfig& theme = Theme();
    ShowOutline(false);
    if (isButton) {
        anim = gameObject().GetComponent<engine::Animator>();
        PaintButton(false);
    }
    if (isSideButton && iconImage) {
        if (isCustomColor)
            iconImage->color = normalColor;
        else
            iconImage->color = Interactable() ? theme.m_SideButtonColor : theme.m_SideButtonDisableColor;
    }
    if (isNextButton)
        Paint(theme.m_PanelNextButtonColor, theme.m_PanelNextButtonTextColor);
}

void TrainingButton::Start() {
    if (isButton && anim)
        anim->SetTrigger(kScaleTrigger);
}

void TrainingButton::OnPointerEnter(engine::PointerEventData& /*eventData*/) {
    ShowOutline(true);
    if (isButton)
        PaintButton(true);
    // Must follow PaintButton, which has just given the face the theme colour; the label keeps the
    // theme's.
    if (isCustomColor && iconImage)
        iconImage->color = highlightColor;
}

void TrainingButton::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    if (!isButton)
        return;
    // PaintButton checks the state itself, so a press on a disabled button shows the disabled
    // colours and plays no animation.
    PaintButton(true);
    if (Interactable() && anim)
        anim->SetTrigger(kWideTrigger);
}

void TrainingButton::OnPointerUp(engine::PointerEventData& /*eventData*/) {}

void TrainingButton::OnPointerExit(engine::PointerEventData& /*eventData*/) {
    ShowOutline(false);
    if (isButton)
        PaintButton(false);
    if (isCustomColor && iconImage)
        iconImage->color = normalColor;
}

}  // namespace velmora
