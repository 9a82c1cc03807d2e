/*
 * Sorts the events a Window pumps into the matching Input feeds: keys, pointer, buttons, typed
 * text and wheel. The constructor subscribes to EventReceived and the destructor unsubscribes, so
 * the window must outlive this object.
 */
#include "engine/window/WindowInput.h"

#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"
#include "engine/window/Window.h"

namespace engine {

WindowInput::WindowInput(Window& window) : window_(window) {
    window_.EventReceived += {this, &WindowInput::OnEvent};
}

WindowInput::~WindowInput() {
    // Removal names the same object and method pair that was added.
    window_.EventReceived -= {this, &WindowInput::OnEvent};
}

void WindowInput::OnEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Repeats sent while a key is held are dropped, so holding it feeds one press.
            if (event.key.repeat == 0)
                Input::FeedKey(KeyCodeFromSdl(event.key.keysym.sym), event.type == SDL_KEYDOWN);
            break;
        case SDL_MOUSEMOTION: {
            const Vector2 position(static_cast<float>(event.motion.x),
                                   static_cast<float>(window_.height() - 1 - event.motion.y));
            Input::FeedMouseMove(position);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // A negative result marks a button with no engine number, which is ignored.
            if (const int button = MouseButtonFromSdl(event.button.button); button >= 0) {
                Input::FeedMouseButton(button, event.type == SDL_MOUSEBUTTONDOWN);
            }
            break;
        case SDL_TEXTINPUT:
            Input::FeedText(event.text.text);
            break;
        case SDL_MOUSEWHEEL:
            Input::FeedWheel(Vector2(static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)));
            break;
        default:
            break;
    }
}

}  // namespace engine
