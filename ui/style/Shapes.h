#pragma once

#include "engine/render/Sprite.h"

namespace velmora {

// Pictures drawn in code, white with coverage as alpha, so an image's colour tints them: the user
// button's two faces and the app's logo mark. Each is made once and shared.
struct Shapes {
    static constexpr int kSize = 128;  // pixels of a side

    // A filled disc with a person's head and shoulders cut out: nobody signed in.
    static const engine::SpritePtr& SignedOutBadge();
    // A ring: the face behind a signed-in user's initials.
    static const engine::SpritePtr& Ring();
    // The app's mark: a "V" of two strokes in a ring.
    static const engine::SpritePtr& LogoMark();
};

}  // namespace velmora
