/*
 * Resizes the panel in refObj while its handle is dragged sideways. The press stores the pointer
 * position, each drag event compares against it and applies one StepScale, and the release syncs
 * the final scale. Hover and focus callbacks only change the handle's look: the gazed image and
 * the first material of the scale model.
 */
#include "training/handles/ScalePanel.h"

#include <algorithm>

#include "engine/loop/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "training/handles/PanelPlacement.h"
#include "training/slides/SlideDeckManager.h"

namespace velmora {
namespace {

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

}  // namespace

void ScalePanel::Awake() {
    rectTransform = GetComponent<engine::RectTransform>();
    coldr = GetComponent<engine::BoxCollider>();
}

engine::Vector3 ScalePanel::StepScale(const engine::Vector3& scale, const engine::Vector3& offset, bool grow,
                                      float frameTime) {
    // The step depends on time, not on how far the pointer moved: an offset of 0.5 and a frame of
    // 0.02 s change the scale by 0.01. The clamp limits a long frame to one whole offset.
    const float factor = std::clamp(frameTime, 0.0f, 1.0f);
    if (grow)
        return scale + offset * factor;
    const engine::Vector3 shrunk = scale - offset * factor;
    // Only x is tested, but reaching the minimum sets all three axes to it. Growing has no upper
    // limit.
    return shrunk.x < kMinimumScale ? engine::Vector3(kMinimumScale) : shrunk;
}

void ScalePanel::OnPointerDown(engine::PointerEventData& eventData) {
    if (panel_placement::HeadMountedDisplayActive())
        return;
    // Gives the first drag event a starting point, so its movement is measured from the press.
    m_LastMousePos = engine::Vector3(eventData.position, 0.0f);
    if (SlideDeckManager* deck = SlideDeckManager::Instance())
        deck->CloseHighlighterObj();
    isFocus = true;
    SetActive(m_GazedImage, true);
    SetActive(m_pressedObj, true);
}

void ScalePanel::OnDrag(engine::PointerEventData& eventData) {
    if (panel_placement::HeadMountedDisplayActive() || !refObj)
        return;
    const float moved = eventData.position.x - m_LastMousePos.x;
    // Updated before the early return, so each event measures only the movement since the one
    // before.
    m_LastMousePos = engine::Vector3(eventData.position, 0.0f);
    // Only sideways movement resizes; a drag straight up or down leaves the panel as it is.
    if (moved == 0.0f)
        return;
    // Pulling away from the panel grows it: rightwards for a right handle, leftwards for the
    // other. A move from x 100 to 97 therefore shrinks with a right handle.
    const bool grow = direction == scaleDirection::right ? moved > 0.0f : moved < 0.0f;
    engine::Transform& panel = refObj->transform();
    panel.SetLocalScale(StepScale(panel.localScale(), offset, grow, engine::Time::deltaTime()));
}

void ScalePanel::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    if (panel_placement::HeadMountedDisplayActive() || !refObj)
        return;
    // Synced once on release; the steps during the drag change only the local panel.
    SavePositionData(refObj->transform().localScale());
}

void ScalePanel::SavePositionData(const engine::Vector3& scale) {
    if (refObj)
        panel_placement::Sync(*refObj, scale);
}

void ScalePanel::ResizeCollider() {
    // Both references are taken in Awake, so a call before that changes nothing.
    if (!coldr || !rectTransform)
        return;
    const engine::Vector2 size = rectTransform->size();
    coldr->size = engine::Vector3(size.x, size.y, 0.0f);
}

void ScalePanel::OnPointerEnter(engine::PointerEventData& /*eventData*/) {
    OnFocusEnter();
}

void ScalePanel::OnPointerExit(engine::PointerEventData& /*eventData*/) {
    OnFocusExit();
}

void ScalePanel::OnFocusEnter() {
    SetActive(m_GazedImage, true);
    Highlight(true);
}

void ScalePanel::OnFocusExit() {
    // While isFocus is set the image stays lit, though the material still returns to normal.
    if (!isFocus)
        SetActive(m_GazedImage, false);
    Highlight(false);
}

void ScalePanel::Highlight(bool on) {
    engine::MeshRenderer* renderer =
        m_ScaleModel ? m_ScaleModel->GetComponent<engine::MeshRenderer>() : nullptr;
    if (!renderer || renderer->materials.empty())
        return;
    // Only the first material slot is swapped; further slots keep theirs.
    renderer->materials.front() = on ? m_HighlightMat : m_NormalMat;
}

}  // namespace velmora
