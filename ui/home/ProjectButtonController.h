#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace velmora {

// One project tile of the home screen: its thumbnail, the thumbnail's aspect-ratio fitter and the
// project's name. A tap works through the tile's button; a click on the tile itself does nothing.
class ProjectButtonController : public engine::Component, public engine::IPointerClickHandler {
public:
    engine::Ref<engine::Image> projectThumbnail;
    engine::Ref<engine::AspectRatioFitter> aspectRatioFitter;
    engine::Ref<engine::Text> projectName;

    void SetProjectName(const std::string& name);
    void SetProjectThumbnailSprite(engine::SpritePtr sprite);
    // A picture wider than high sets the fitter's ratio to width / height; others keep it.
    void SetAspectRatio();
    void OnPointerClick(engine::PointerEventData& /*eventData*/) override {}
};

}  // namespace velmora
