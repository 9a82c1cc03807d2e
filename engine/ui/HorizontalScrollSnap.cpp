/*
 * Turns the free scrolling of a ScrollRect into paging. The content's x position is the shared
 * state: page p is in view at minus p times the view width, and the current page is worked out
 * from that position. Drag handlers and GoToScreen choose target_ and set settling_; LateUpdate
 * then moves the content and reports page changes. UpdateLayout must have placed the pages before
 * these positions mean anything, so Start calls it, and LateUpdate calls it again when the width
 * or the page count changes.
 */
#include "engine/ui/HorizontalScrollSnap.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void HorizontalScrollSnap::Awake() {
    ScrollRect* scroll = GetComponent<ScrollRect>();
    if (!scroll) {
        scroll = &gameObject().AddComponent<ScrollRect>();
        if (gameObject().childCount() > 0)
            scroll->content = &RectTransform::Of(*gameObject().GetChild(0));
    }
    scroll->horizontal = true;
    scroll->vertical = false;
    // The scroll rect does not hold the content at its ends; the clamps in NearestPage and
    // GoToScreen bring it back to an existing page.
    scroll->movementType = ScrollRect::MovementType::Unrestricted;
    scroll_ = scroll;
    if (!Content())
        Log::Error("HorizontalScrollSnap on " + name() + " has no content to page.");
}

void HorizontalScrollSnap::Start() {
    // The inner max keeps the upper bound at 0 when there are no pages, since std::clamp needs
    // bounds in order.
    target_ = std::clamp(startingScreen, 0, std::max(0, pageCount() - 1));
    // Counts the starting page as already reported, so showing it raises no onPageChanged.
    reported_ = target_;
    UpdateLayout();
}

RectTransform* HorizontalScrollSnap::Content() const {
    const ScrollRect* scroll = scroll_.Get();
    return scroll ? scroll->content.Get() : nullptr;
}

float HorizontalScrollSnap::PageWidth() const {
    const ScrollRect* scroll = scroll_.Get();
    if (!scroll)
        return 0.0f;
    const RectTransform* view = scroll->viewport.Get();
    return (view ? *view : RectTransform::Of(gameObject())).size().x;
}

int HorizontalScrollSnap::pageCount() const {
    const RectTransform* content = Content();
    return content ? static_cast<int>(content->gameObject().childCount()) : 0;
}

// Rounds the content's offset to whole pages: with a view 400 wide and x at -610, 610 / 400 is
// 1.525, which gives page 2. The clamp covers content dragged past either end.
int HorizontalScrollSnap::NearestPage() const {
    const RectTransform* content = Content();
    const float width = PageWidth();
    if (!content || width <= 0.0f || pageCount() == 0)
        return 0;
    const int page = static_cast<int>(std::lround(-content->anchoredPosition().x / width));
    return std::clamp(page, 0, pageCount() - 1);
}

int HorizontalScrollSnap::CurrentPage() const {
    return NearestPage();
}

void HorizontalScrollSnap::GoToScreen(int page) {
    if (pageCount() == 0)
        return;
    // The request only records the target; LateUpdate does the moving. NextScreen and
    // PreviousScreen count from target_, so two quick calls to NextScreen advance two pages even
    // while the first is still easing.
    target_ = std::clamp(page, 0, pageCount() - 1);
    settling_ = true;
    if (ScrollRect* scroll = scroll_.Get())
        scroll->StopMovement();
}

// Does not clamp the page, so the caller must. The move raises no event itself; LateUpdate notices
// a changed page later.
void HorizontalScrollSnap::Jump(int page) {
    target_ = page;
    settling_ = false;
    if (RectTransform* content = Content())
        content->SetAnchoredPosition({PagePosition(page), content->anchoredPosition().y});
}

void HorizontalScrollSnap::UpdateLayout() {
    RectTransform* content = Content();
    const ScrollRect* scroll = scroll_.Get();
    if (!content || !scroll)
        return;
    const RectTransform& view =
        scroll->viewport.Get() ? *scroll->viewport.Get() : RectTransform::Of(gameObject());
    const Vector2 size = view.size();
    const int count = pageCount();
    // The content spans the pages from the view's left edge, as high as the view.
    content->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    content->SetPivot({0.0f, 0.5f});
    // Both x anchors are at 0, so the size delta is the full width: three pages of 400 give 1200.
    // The y anchors span the parent, so a delta of 0 keeps its height.
    content->SetSizeDelta({size.x * static_cast<float>(count), 0.0f});
    for (int i = 0; i < count; ++i) {
        RectTransform& page = RectTransform::Of(*content->gameObject().GetChild(static_cast<std::size_t>(i)));
        page.SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
        page.SetPivot({0.5f, 0.5f});
        page.SetSizeDelta({size.x, 0.0f});
        // The pivot is in the page's middle, hence the half: with a width of 400, page 1 is
        // centred at 600 and covers 400 to 800.
        page.SetAnchoredPosition({size.x * (static_cast<float>(i) + 0.5f), 0.0f});
    }
    laidOutSize_ = size;
    laidOutCount_ = static_cast<std::size_t>(count);
    Jump(std::clamp(target_, 0, std::max(0, count - 1)));
}

void HorizontalScrollSnap::AddChild(SceneObject& page) {
    RectTransform* content = Content();
    if (!content)
        return;
    page.SetParent(&content->gameObject(), false);
    UpdateLayout();
}

SceneObject* HorizontalScrollSnap::RemoveChild(int index) {
    RectTransform* content = Content();
    if (!content || index < 0 || index >= pageCount())
        return nullptr;
    SceneObject* page = content->gameObject().GetChild(static_cast<std::size_t>(index));
    page->SetParent(nullptr, false);
    // pageCount() is already one lower here. With target 2, removing page 0 makes the target 1,
    // which is the same page under its new index; with target 3 as the last of four, removing it
    // gives 2.
    if (target_ > index || target_ >= pageCount())
        target_ = std::max(0, target_ - 1);
    UpdateLayout();
    return page;
}

void HorizontalScrollSnap::OnBeginDrag(PointerEventData& /*eventData*/) {
    const RectTransform* content = Content();
    if (!content)
        return;
    dragging_ = true;
    // Stops the easing, which would otherwise pull against the drag once it ends.
    settling_ = false;
    dragStartPage_ = NearestPage();
    dragStartX_ = content->anchoredPosition().x;
}

void HorizontalScrollSnap::OnEndDrag(PointerEventData& /*eventData*/) {
    const RectTransform* content = Content();
    ScrollRect* scroll = scroll_.Get();
    if (!dragging_ || !content || !scroll)
        return;
    dragging_ = false;
    // Positive when the content moved left, towards the next page.
    const float moved = dragStartX_ - content->anchoredPosition().x;
    const float distance = std::fabs(moved);
    const int direction = moved > 0.0f ? 1 : -1;
    if (useHardSwipe) {
        // The result depends on the start page, not on how far the content went: from page 1, with
        // a threshold of 100, a move of 150 to the left goes to page 2, and a move of exactly 100
        // returns to page 1.
        GoToScreen(distance > fastSwipeThreshold ? dragStartPage_ + direction : dragStartPage_);
    } else if (useFastSwipe && distance >= fastSwipeThreshold && distance < PageWidth()) {
        GoToScreen(dragStartPage_ + direction);
    }
    // Otherwise the content glides and settles in LateUpdate.
}

void HorizontalScrollSnap::LateUpdate() {
    RectTransform* content = Content();
    ScrollRect* scroll = scroll_.Get();
    if (!content || !scroll)
        return;
    const float width = PageWidth();
    // The height needs no check, because content and pages stretch with their parents through the
    // y anchors.
    if (width != laidOutSize_.x || static_cast<std::size_t>(pageCount()) != laidOutCount_)
        UpdateLayout();
    if (dragging_ || pageCount() == 0)
        return;
    // Without the position test, content resting on its page would start a new settling every
    // frame.
    if (!settling_ && std::fabs(scroll->velocity().x) < swipeVelocityThreshold &&
        content->anchoredPosition().x != PagePosition(NearestPage())) {
        GoToScreen(NearestPage());
    }
    if (settling_) {
        const float x = content->anchoredPosition().x;
        const float goal = PagePosition(target_);
        // The cap at 1 keeps a long frame from overshooting. At speed 7.5 a frame of 0.02 s covers
        // 0.15 of the remaining way, so from -300 towards -400 the content reaches -315.
        const float step = std::min(1.0f, transitionSpeed * Time::unscaledDeltaTime());
        // Easing covers a fraction of what is left, so the last quarter unit is set exactly; the
        // equality tests here and above rely on it.
        const float next = std::fabs(goal - x) < 0.25f ? goal : x + (goal - x) * step;
        content->SetAnchoredPosition({next, content->anchoredPosition().y});
        if (next == goal)
            settling_ = false;
    }
    // Follows the nearest page, so the event comes when the content passes halfway between pages,
    // before it settles. During a drag the method returns earlier and the report waits.
    if (const int page = CurrentPage(); page != reported_) {
        reported_ = page;
        onPageChanged.Invoke(page);
    }
}

}  // namespace engine
