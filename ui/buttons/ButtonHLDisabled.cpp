/*
 * Writes the alpha on entry only, so a text mesh added under the animator later keeps its own
 * until the state is entered again.
 */
#include "ui/buttons/ButtonHLDisabled.h"

#include "ui/buttons/TextMeshAlpha.h"

namespace velmora {

void ButtonHLDisabled::OnStateEnter(engine::Animator& animator) {
    buttons_detail::SetTextMeshAlpha(animator.gameObject(), kAlpha);
}

}  // namespace velmora
