#pragma once

#include <cstdint>

#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class BoxCollider;
class RectTransform;
struct PointerEventData;
}  // namespace engine

namespace velmora {

// A resize handle on the left or right edge of the slide panel in edit mode: dragging it outwards
// grows the panel, inwards shrinks it (never below 0.002), in steps scaled by the frame time; the
// release stores and syncs the new placement. Nothing reacts while the head-mounted display is
// active.
class ScalePanel : public engine::Component,
                   public engine::IPointerDownHandler,
                   public engine::IDragHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerEnterHandler,
                   public engine::IPointerExitHandler,
                   public engine::IFocusHandler {
public:
    enum class scaleDirection : std::int32_t { left = 0, right = 1 };

    static constexpr float kMinimumScale = 0.002f;

    engine::Ref<engine::SceneObject> refObj;  // the panel to resize
    engine::Vector3 offset{0.005f};           // scale step per drag event, before the frame-time factor
    engine::Vector3 m_LastMousePos{0.0f};     // pointer position at the previous press or drag event
    engine::Ref<engine::RectTransform> rectTransform;  // own, taken when created
    engine::Ref<engine::BoxCollider> coldr;            // own, taken when created
    scaleDirection direction = scaleDirection::right;  // the edge the handle sits on
    engine::Ref<engine::SceneObject> m_GazedImage;     // hover marker
    engine::Ref<engine::SceneObject> m_pressedObj;     // pressed marker
    engine::Ref<engine::SceneObject> m_ScaleModel;     // visible model; its renderer shows one of:
    engine::MaterialPtr m_NormalMat;
    engine::MaterialPtr m_HighlightMat;
    bool isFocus = false;  // pressed; cleared only by the deck's CloseHighlighterObj

    void Awake() override;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnFocusEnter() override;
    void OnFocusExit() override;

    // Stores and syncs the panel's placement with the given local scale.
    void SavePositionData(const engine::Vector3& scale);
    // Fits the box collider to the rectangle: its width and height, depth 0.
    void ResizeCollider();

    // One drag step from a scale: grown or shrunk by the clamped frame time times `offset`, a
    // shrink floored at (0.002, 0.002, 0.002).
    static engine::Vector3 StepScale(const engine::Vector3& scale, const engine::Vector3& offset, bool grow,
                                     float frameTime);

private:
    void Highlight(bool on);
};

}  // namespace velmora
