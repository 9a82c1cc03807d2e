#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
}  // namespace engine

namespace velmora {

// One button of the training menu, painted from the theme by state. The template holds, under
// the button's object, a child "Outline" (an image just behind the face, shown while the pointer
// is over the button) and a child "Face" (the face image, with the label below it). The flags
// pick the look: a menu button (isButton), a side button (isSideButton) or a panel's next button
// (isNextButton); isCustomColor replaces the face colours by normalColor and highlightColor.
class TrainingButton : public engine::Component,
                       public engine::IPointerEnterHandler,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IPointerExitHandler {
public:
    static constexpr const char* kOutlineName = "Outline";
    static constexpr const char* kFaceName = "Face";
    static constexpr const char* kScaleTrigger = "scaleanim";
    static constexpr const char* kWideTrigger = "wideanim";

    engine::Ref<engine::Text> buttonText;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Animator> anim;
    bool isButton = false;
    bool isSideButton = false;
    bool isNextButton = false;
    bool isCustomColor = false;
    engine::Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color highlightColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Ref<engine::Image> outline;

    // Finds the button's parts and sets up the outline.
    void Awake() override;
    // Called by the menu right after it made the button from the template.
    void Init();
    void OnEnable() override;
    void Start() override;

    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

private:
    bool Interactable() const;
    void ShowOutline(bool shown);
    void Paint(const engine::Color& face, const engine::Color& text);
    // The menu button's resting, highlighted or disabled colours by the button's state.
    void PaintButton(bool highlighted);
};

}  // namespace velmora
