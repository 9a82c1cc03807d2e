/*
 * Keeps the wanted cursor state in one static object that the setters write and the getters read
 * back.
 */
#include "engine/input/Cursor.h"

#include <utility>

namespace engine {
namespace {

struct CursorState {
    CursorLockMode lockState = CursorLockMode::None;
    bool visible = true;
    TexturePtr texture;
    Vector2 hotspot{0.0f};
};

// Built on first use, so it can be called during static initialisation too.
CursorState& State() {
    static CursorState state;
    return state;
}

}  // namespace

CursorLockMode Cursor::lockState() {
    return State().lockState;
}

void Cursor::SetLockState(CursorLockMode mode) {
    State().lockState = mode;
}

bool Cursor::visible() {
    return State().visible;
}

void Cursor::SetVisible(bool visible) {
    State().visible = visible;
}

void Cursor::SetCursor(TexturePtr texture, Vector2 hotspot) {
    State().texture = std::move(texture);
    State().hotspot = hotspot;
}

// Refers to the stored pointer itself, so a later SetCursor or Reset changes what the caller sees.
const TexturePtr& Cursor::texture() {
    return State().texture;
}

Vector2 Cursor::hotspot() {
    return State().hotspot;
}

void Cursor::Reset() {
    State() = CursorState{};
}

}  // namespace engine
