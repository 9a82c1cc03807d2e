/*
 * Ties one texture subscription to the bound space, with `subscribed_` making repeated calls
 * harmless.
 */
#include "ui/buttons/ButtonControllerBase.h"

namespace velmora {

void ButtonControllerBase::SetSpace(SpawnableSpace* bound) {
    // Must run while `space` still points to the old record.
    SubscribeTextures(false);
    space = bound;
    SubscribeTextures(true);
}

void ButtonControllerBase::SubscribeTextures(bool on) {
    if (!space || subscribed_ == on)
        return;
    space->OnLoadComplete.Subscribe({this, &ButtonControllerBase::OnSpaceTexture}, on);
    subscribed_ = on;
}

void ButtonControllerBase::OnDestroy() {
    SubscribeTextures(false);
}

}  // namespace velmora
