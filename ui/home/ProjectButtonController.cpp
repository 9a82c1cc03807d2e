/*
 * Writes a project's name and picture into one tile, skipping any widget that is not set.
 */
#include "ui/home/ProjectButtonController.h"

namespace velmora {

void ProjectButtonController::SetProjectName(const std::string& name) {
    if (projectName)
        projectName->text = name;
    if (projectThumbnail)
        projectThumbnail->preserveAspect = true;
}

void ProjectButtonController::SetProjectThumbnailSprite(engine::SpritePtr sprite) {
    if (projectThumbnail)
        projectThumbnail->sprite = std::move(sprite);
}

// The sprite must be set first, since the ratio comes from its rect: 400 by 200 gives 2.0. The
// height check keeps the division from dividing by zero.
void ProjectButtonController::SetAspectRatio() {
    if (!projectThumbnail || !aspectRatioFitter || !projectThumbnail->sprite)
        return;
    const engine::Rect& picture = projectThumbnail->sprite->rect;
    if (picture.width > picture.height && picture.height > 0.0f)
        aspectRatioFitter->aspectRatio = picture.width / picture.height;
}

}  // namespace velmora
