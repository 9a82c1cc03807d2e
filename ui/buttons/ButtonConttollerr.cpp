/*
 * Picks one of four materials by selected and gazed state and puts it in the mesh's first slot;
 * IsSelected is only read here, so a change to it shows at the next gaze event or SetMaterial
 * call.
 */
#include "ui/buttons/ButtonConttollerr.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"

namespace velmora {

void ButtonConttollerr::SetMaterial(const engine::MaterialPtr& material) {
    if (!meshRenderer)
        return;
    // An empty list must gain a slot first, because front() on an empty vector is undefined.
    if (meshRenderer->materials.empty())
        meshRenderer->materials.push_back(material);
    else
        meshRenderer->materials.front() = material;
}

void ButtonConttollerr::OnGazeEnter() {
    SetMaterial(IsSelected ? ActiveGazedMaterial : NormalGazedMaterial);
}

void ButtonConttollerr::OnGazeLeave() {
    SetMaterial(IsSelected ? ActiveMaterial : NormalMaterial);
}

void ButtonConttollerr::OnSelectEvent() {
    if (IsSelected) {
        if (audioSource)
            audioSource->PlayOneShot(OnErrorAudio, kErrorVolume);
        return;
    }
    if (audioSource)
        audioSource->PlayOneShot(OnPressAudio);
    OnSelect.Invoke();
}

}  // namespace velmora
