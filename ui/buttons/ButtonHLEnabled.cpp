/*
 * Writes full alpha outright instead of restoring a saved value, so a text mesh that began half
 * transparent also ends at 1.
 */
#include "ui/buttons/ButtonHLEnabled.h"

#include "ui/buttons/TextMeshAlpha.h"

namespace velmora {

void ButtonHLEnabled::OnStateEnter(engine::Animator& animator) {
    buttons_detail::SetTextMeshAlpha(animator.gameObject(), kAlpha);
}

}  // namespace velmora
