/*
 * Forwards a click to onClick, but only while interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& /*eventData*/) {
    if (IsInteractable())
        onClick.Invoke();
}

}  // namespace engine
