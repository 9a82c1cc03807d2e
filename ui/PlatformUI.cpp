/*
 * Takes the loading screen down with its widget set, if it has one.
 */
#include "ui/PlatformUI.h"

#include "ui/loading/LoadingScreen.h"

namespace velmora {

void PlatformUI::OnDisable() {
    if (loadingScreen)
        loadingScreen->HideLoading();
}

}  // namespace velmora
