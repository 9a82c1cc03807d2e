/*
 * Turns the events that reach a scene object into lines of text a test can compare. Each handler
 * passes a fixed word to Write, which puts the object's name in front and appends the line to a
 * vector given from outside. Recorders on several objects can share one vector, so it also shows
 * the order of events between objects.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"

namespace engine::test {

// Writes "<object> <event>" into a shared log for every pointer, focus and mouse event it gets.
class EventRecorder : public Component,
                      public IPointerEnterHandler,
                      public IPointerExitHandler,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler,
                      public IBeginDragHandler,
                      public IDragHandler,
                      public IEndDragHandler,
                      public IFocusHandler,
                      public IInputClickHandler,
                      public IMouseHandler {
public:
    // Only a reference is kept, so the vector must outlive the component.
    explicit EventRecorder(std::vector<std::string>& log) : log_(log) {}

    void OnPointerEnter(PointerEventData&) override { Write("enter"); }
    void OnPointerExit(PointerEventData&) override { Write("exit"); }
    void OnPointerDown(PointerEventData&) override { Write("down"); }
    void OnPointerUp(PointerEventData&) override { Write("up"); }
    void OnPointerClick(PointerEventData& data) override {
        clickCount = data.clickCount;
        Write("click");
    }
    void OnBeginDrag(PointerEventData&) override { Write("begin-drag"); }
    void OnDrag(PointerEventData&) override { Write("drag"); }
    void OnEndDrag(PointerEventData&) override { Write("end-drag"); }
    void OnFocusEnter() override { Write("focus-enter"); }
    void OnFocusExit() override { Write("focus-exit"); }
    void OnInputClicked() override { Write("input-clicked"); }
    void OnMouseEnter() override { Write("mouse-enter"); }
    void OnMouseExit() override { Write("mouse-exit"); }
    void OnMouseDown() override { Write("mouse-down"); }
    void OnMouseUp() override { Write("mouse-up"); }
    void OnMouseDrag() override { Write("mouse-drag"); }

    // The count from the latest click alone, and 0 before the first; each click overwrites it.
    int clickCount = 0;

private:
    // The single space between name and event is part of the format: log filters and exact
    // comparisons rely on it.
    void Write(const std::string& event) { log_.push_back(name() + " " + event); }

    std::vector<std::string>& log_;
};

}  // namespace engine::test
