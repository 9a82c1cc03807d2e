#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class BoxCollider;
class Canvas;
class RectTransform;
struct PointerEventData;
}  // namespace engine

namespace velmora {

// The move handle of the slide panel in edit mode: dragging it slides the panel in the plane that
// faces the active camera at the handle's depth, keeping the grab point under the pointer; the
// release stores and syncs the new placement. A cursor marker follows the pointer over the handle.
// Nothing reacts while the head-mounted display is active.
class MovePanel : public engine::Component,
                  public engine::IPointerDownHandler,
                  public engine::IDragHandler,
                  public engine::IPointerUpHandler,
                  public engine::IPointerEnterHandler,
                  public engine::IPointerExitHandler {
public:
    engine::Ref<engine::SceneObject> refObj;  // the panel to move (the slide deck's root)
    engine::Vector3 screenPoint{0.0f};        // the handle's screen position at the press; z: drag depth
    engine::Vector3 screenToWorld{0.0f};      // grab offset: panel position minus the pointer's world point
    engine::Ref<engine::RectTransform> rectTransform;  // own, taken when created
    engine::Ref<engine::BoxCollider> coldr;            // own, taken when created
    engine::Vector2 hotSpot{0.0f};
    bool isFocus = false;                                  // a drag is in progress
    engine::Ref<engine::RectTransform> mouseCursor;        // marker on desktop builds
    engine::Ref<engine::RectTransform> mouseCursorMobile;  // marker on phone or tablet builds
    engine::Ref<engine::Canvas> parentCanvas;
    engine::Ref<engine::Canvas> parentCanvasMobile;
    bool isReadytoDrag = false;  // the pointer is over the handle

    void Awake() override;
    void Update() override;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

    // Stores and syncs the panel's placement with the given local scale.
    void SavePositionData(const engine::Vector3& scale);
    // Hides the cursor markers.
    void DisableMouseCursor();

private:
    // The marker of this build: the mobile one on a phone or tablet, else the desktop one (null
    // while the head-mounted display is active).
    engine::RectTransform* ActiveMarker() const;
    void PlaceAtPointer(const engine::Vector2& pointer);
    void MoveMarkerTo(const engine::Vector2& pointer);
};

}  // namespace velmora
