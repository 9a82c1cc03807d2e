#pragma once

#include "engine/render/Rect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A view onto a content rectangle larger than the view (the viewport, or the own rectangle
// without one), moved by dragging it and by the wheel. Unrestricted content moves freely;
// clamped content stops at the view's edges; elastic content stretches past them with growing
// resistance and springs back, in about `elasticity` seconds, on release. Released content keeps
// its speed and slows down by decelerationRate each second (with inertia). Every move of the
// content goes through SetContentAnchoredPosition, which a derived view can override to hold
// the content still. onValueChanged reports the normalized position (0..1 on each axis; 0 is the
// left and the bottom) whenever the content or the view moved or resized.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.0f;
    UIEvent<Vector2> onValueChanged;

    const Vector2& velocity() const { return velocity_; }
    void SetVelocity(const Vector2& velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = Vector2(0.0f); }
    bool isDragging() const { return dragging_; }

    Vector2 normalizedPosition();
    void SetNormalizedPosition(const Vector2& position);
    float horizontalNormalizedPosition() { return normalizedPosition().x; }
    float verticalNormalizedPosition() { return normalizedPosition().y; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;
    void LateUpdate() override;
    void OnDisable() override;

protected:
    // The one place the content is moved; the axes that do not scroll keep their position.
    virtual void SetContentAnchoredPosition(Vector2 position);

private:
    RectTransform& ViewRect() const;
    void UpdateBounds();
    // How far the content must move (after moving it by delta) to sit inside the view's limits.
    Vector2 CalculateOffset(const Vector2& delta) const;
    void SetNormalizedAxis(float value, int axis);

    Vector2 velocity_{0.0f};
    bool dragging_ = false;
    bool scrolling_ = false;
    Vector2 pointerStartLocalCursor_{0.0f};
    Vector2 contentStartPosition_{0.0f};
    Rect viewBounds_;
    Rect contentBounds_;
    Rect prevViewBounds_;
    Rect prevContentBounds_;
    Vector2 prevPosition_{0.0f};
    bool hasPrevious_ = false;
};

}  // namespace engine
