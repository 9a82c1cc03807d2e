#include "ui/style/ButtonTint.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace velmora {

void ButtonTint::LateUpdate() {
    Apply();
}

void ButtonTint::Apply() {
    const engine::Selectable* selectable = GetComponent<engine::Selectable>();
    if (!selectable)
        return;
    const bool enabled = selectable->interactable();
    engine::Color face = style.face;
    if (!enabled)
        face = style.disabled;
    else if (selectable->isPointerDown())
        face = style.pressed;
    else if (selectable->isPointerInside())
        face = style.highlighted;
    if (engine::Graphic* graphic = selectable->targetGraphic.Get())
        graphic->color = face;
    if (engine::Text* text = label.Get())
        text->color = enabled ? style.label : style.labelDisabled;
}

}  // namespace velmora
