#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// Full-screen paging over the ScrollRect on the same object (one is added, scrolling its first
// child, when there is none). Every child of the content is a page as wide and high as the view,
// side by side from the left, whether active or not. A swipe ends on a page: with hard swipe, a
// swipe longer than fastSwipeThreshold (content units) turns exactly one page and a shorter one
// returns to the page it started on; otherwise a quick swipe of at least fastSwipeThreshold
// turns one page, and a slow or long one lets the content glide until its speed drops below
// swipeVelocityThreshold (units a second) and then settles on the nearest page. Settling eases
// the content towards the page at transitionSpeed; onPageChanged reports each new current page.
class HorizontalScrollSnap : public Component, public IBeginDragHandler, public IEndDragHandler {
public:
    int startingScreen = 0;
    float transitionSpeed = 7.5f;
    bool useHardSwipe = false;
    bool useFastSwipe = true;
    float fastSwipeThreshold = 100.0f;
    float swipeVelocityThreshold = 200.0f;
    UIEvent<int> onPageChanged;

    int pageCount() const;
    // The page nearest the content's position, 0 when there are no pages.
    int CurrentPage() const;
    // Eases to the page (clamped to the pages there are).
    void GoToScreen(int page);
    void NextScreen() { GoToScreen(target_ + 1); }
    void PreviousScreen() { GoToScreen(target_ - 1); }

    // Appends a page (re-parenting it under the content) and lays the pages out again.
    void AddChild(SceneObject& page);
    // Takes the page at the index out of the content (it becomes a root object, for the caller
    // to keep or destroy); null when there is no such page.
    SceneObject* RemoveChild(int index);
    // Sizes and places the pages for the current view (after the screen turned, say) and puts the
    // content on the current page at once.
    void UpdateLayout();

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

private:
    RectTransform* Content() const;
    float PageWidth() const;
    float PagePosition(int page) const { return -PageWidth() * static_cast<float>(page); }
    int NearestPage() const;
    void Jump(int page);

    Ref<ScrollRect> scroll_;
    int target_ = 0;
    int reported_ = 0;
    bool settling_ = false;
    bool dragging_ = false;
    int dragStartPage_ = 0;
    float dragStartX_ = 0.0f;
    Vector2 laidOutSize_{-1.0f};
    std::size_t laidOutCount_ = 0;
};

}  // namespace engine
