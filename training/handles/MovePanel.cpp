/*
 * Turns pointer events on the handle into movement of the panel in refObj. The press records the
 * handle's depth and the grab offset, each drag event places the panel from those two values, and
 * the release places it a last time and syncs it. Separately, entering and leaving the handle
 * switch the cursor marker, which Update moves while isReadytoDrag is set. The press must come
 * first, because dragging relies on screenPoint and screenToWorld.
 */
#include "training/handles/MovePanel.h"

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "training/handles/PanelPlacement.h"

namespace velmora {
namespace {

void SetMarkerActive(const engine::Ref<engine::RectTransform>& marker, bool active) {
    if (marker)
        marker->gameObject().SetActive(active);
}

}  // namespace

void MovePanel::Awake() {
    rectTransform = GetComponent<engine::RectTransform>();
    coldr = GetComponent<engine::BoxCollider>();
}

void MovePanel::OnPointerDown(engine::PointerEventData& eventData) {
    const engine::Camera* camera = panel_placement::ActiveCamera();
    if (panel_placement::HeadMountedDisplayActive() || !camera || !refObj)
        return;
    screenPoint = camera->WorldToScreenPoint(transform().position());
    // The pointer is projected at the handle's depth, not the panel's. If it lands on (1,0,3) with
    // the panel at (1.5,0,3), the offset is (0.5,0,0); a pointer later at (2,0,3) puts the panel
    // at (2.5,0,3), so it doesn't jump to the pointer.
    screenToWorld = refObj->transform().position() -
                    camera->ScreenToWorldPoint(engine::Vector3(eventData.position, screenPoint.z));
}

void MovePanel::OnDrag(engine::PointerEventData& eventData) {
    if (panel_placement::HeadMountedDisplayActive())
        return;
    // Makes OnPointerExit ignore the pointer slipping off the handle during a drag.
    isFocus = true;
    PlaceAtPointer(eventData.position);
}

void MovePanel::OnPointerUp(engine::PointerEventData& eventData) {
    if (panel_placement::HeadMountedDisplayActive() || !refObj)
        return;
    isFocus = false;
    // The panel must be placed before saving, because the record takes the position the panel has
    // at that moment.
    PlaceAtPointer(eventData.position);
    SavePositionData(refObj->transform().localScale());
}

void MovePanel::PlaceAtPointer(const engine::Vector2& pointer) {
    const engine::Camera* camera = panel_placement::ActiveCamera();
    if (!camera || !refObj)
        return;
    // Depth and offset stay as they were at the press, so the panel doesn't creep as events add
    // up.
    refObj->transform().SetPosition(camera->ScreenToWorldPoint(engine::Vector3(pointer, screenPoint.z)) +
                                    screenToWorld);
}

void MovePanel::SavePositionData(const engine::Vector3& scale) {
    if (refObj)
        panel_placement::Sync(*refObj, scale);
}

engine::RectTransform* MovePanel::ActiveMarker() const {
    if (panel_placement::kPhoneOrTablet)
        return mouseCursorMobile.Get();
    return panel_placement::HeadMountedDisplayActive() ? nullptr : mouseCursor.Get();
}

void MovePanel::OnPointerEnter(engine::PointerEventData& /*eventData*/) {
    engine::RectTransform* marker = ActiveMarker();
    // With no marker for this build or mode, isReadytoDrag stays false and Update has nothing to
    // do.
    if (!marker)
        return;
    isReadytoDrag = true;
    marker->gameObject().SetActive(true);
}

void MovePanel::OnPointerExit(engine::PointerEventData& /*eventData*/) {
    if (isFocus)
        return;
    DisableMouseCursor();
    isReadytoDrag = false;
}

void MovePanel::DisableMouseCursor() {
    SetMarkerActive(mouseCursor, false);
    // Phone and tablet builds hide both markers, other builds only the desktop one.
    if (panel_placement::kPhoneOrTablet)
        SetMarkerActive(mouseCursorMobile, false);
}

void MovePanel::Update() {
    if (isReadytoDrag)
        MoveMarkerTo(engine::Input::mousePosition());
}

// The marker follows the pointer in its canvas's plane: the phone and tablet marker in
// `parentCanvas`, the desktop one in `parentCanvasMobile`.
void MovePanel::MoveMarkerTo(const engine::Vector2& pointer) {
    engine::RectTransform* marker = ActiveMarker();
    const engine::Ref<engine::Canvas>& canvas =
        panel_placement::kPhoneOrTablet ? parentCanvas : parentCanvasMobile;
    if (!marker || !canvas)
        return;
    engine::RectTransform& plane = canvas->rectTransform();
    engine::Vector2 local{0.0f};
    // If the pointer can't be mapped onto the canvas plane, the marker stays where it was. Setting
    // the world position makes the result independent of the marker's own parent.
    if (plane.ScreenPointToLocalPoint(pointer, canvas->eventCamera(), local))
        marker->transform().SetPosition(plane.transform().TransformPoint(engine::Vector3(local, 0.0f)));
}

}  // namespace velmora
