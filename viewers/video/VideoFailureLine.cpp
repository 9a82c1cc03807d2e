/*
 * Writes or clears the failure text and switches its object on or off with it; without a line,
 * neither does anything.
 */
#include "viewers/video/VideoFailureLine.h"

#include "engine/scene/SceneObject.h"

namespace velmora {

void VideoFailureLine::Show(const std::string& text) {
    if (!line)
        return;
    line->text = text;
    line->gameObject().SetActive(true);
}

void VideoFailureLine::Clear() {
    if (!line)
        return;
    line->text.clear();
    line->gameObject().SetActive(false);
}

}  // namespace velmora
