/*
 * Starts a tween from wherever the rectangle stands, so completed shifts add up; without a
 * rectangle nothing happens.
 */
#include "ui/widgets/UIRectShiftController.h"

#include "engine/animation/Tween.h"
#include "engine/ui/RectTransform.h"

namespace velmora {

void UIRectShiftController::Shift() {
    if (!rectTransform)
        return;
    engine::Tween::AnchoredPosition(*rectTransform, rectTransform->anchoredPosition() + shiftBy, kShiftTime);
}

}  // namespace velmora
