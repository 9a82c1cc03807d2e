/*
 * Turns the spinner a little each frame, scaled by the frame time so that its speed does not
 * depend on the frame rate.
 */
#include "ui/loading/LoadingImage.h"

#include "engine/loop/Time.h"
#include "engine/scene/Transform.h"

namespace velmora {

void LoadingImage::Update() {
    engine::Transform& spinner = transform();
    // At 90 degrees per second, a frame of 0.02 s turns it by 1.8 degrees.
    const float degrees = _mfRotationSpeed * engine::Time::deltaTime();
    spinner.SetLocalRotation(spinner.localRotation() * engine::AngleAxis(degrees, engine::Vector3(0.0f, 0.0f, -1.0f)));
}

}  // namespace velmora
