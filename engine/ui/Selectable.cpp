/*
 * Keeps the press and hover flags of a widget: a press counts only while the widget is
 * interactable, but release, enter and exit are recorded regardless.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/EventSystem.h"

namespace engine {

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    // A press in progress ends here, and the selection is dropped only if this object holds it, so
    // another widget's selection survives.
    if (!interactable) {
        pointerDown_ = false;
        if (EventSystem* system = EventSystem::Instance();
            system && system->currentSelectedGameObject() == &gameObject())
            system->SetSelectedGameObject(nullptr);
    }
}

void Selectable::OnPointerDown(PointerEventData& /*eventData*/) {
    if (!IsInteractable())
        return;
    if (EventSystem* system = EventSystem::Instance())
        system->SetSelectedGameObject(&gameObject());
    pointerDown_ = true;
}

void Selectable::OnPointerUp(PointerEventData& /*eventData*/) {
    pointerDown_ = false;
}

void Selectable::OnPointerEnter(PointerEventData& /*eventData*/) {
    pointerInside_ = true;
}

void Selectable::OnPointerExit(PointerEventData& /*eventData*/) {
    pointerInside_ = false;
}

void Selectable::OnDisable() {
    pointerInside_ = false;
    pointerDown_ = false;
    hasSelection_ = false;
}

}  // namespace engine
