/*
 * Counts what a frame would draw: Render clears the statistics, then adds up each camera's draw
 * list and the UI quads, while ReadPixels fails with a reason and leaves the image untouched.
 */
#include "engine/render/Camera.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderQueue.h"

namespace engine {

void NullRenderBackend::Render(const Scene& scene, const DrawList2D& ui) {
    stats_ = {};
    for (const Camera* camera : Camera::allCameras()) {
        ++stats_.cameras;
        stats_.drawItems += CollectDrawItems(scene, *camera).size();
    }
    stats_.uiQuads = ui.quadCount();
}

bool NullRenderBackend::ReadPixels(Texture&, std::string& error) {
    error = "headless run: the null renderer draws no pixels, so there is no image";
    return false;
}

}  // namespace engine
