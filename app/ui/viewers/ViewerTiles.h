#pragma once

#include <string>

#include "engine/scene/Prefab.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/style/UiBuilder.h"
#include "viewers/gallery/ViewerFailureNotice.h"

namespace velmora::app {

// The parts the viewers' views share: a grid of tiles, the picture viewers' (gallery, 360-image
// sets) failure notice and tile template, the close button's corner slot.

struct ViewerGrid {
    engine::ScrollRect& scroll;
    engine::RectTransform& content;  // the tiles' parent
};

// A scrolling tile grid over the parent: the set's columns, or one column in a narrow side panel.
ViewerGrid BuildViewerGrid(engine::SceneObject& parent, const std::string& name, const UiBuilder& ui,
                           bool oneColumn = false);

// The failure notice: an error line on the surface colour across the bottom of the parent,
// above the floor row; hidden until a load fails.
ViewerFailureNotice& BuildFailureNotice(engine::SceneObject& parent, const std::string& name,
                                        const UiBuilder& ui);

// A slot for an icon button in the parent's top right corner, a medium margin in.
engine::RectTransform& TopRightButtonSlot(engine::SceneObject& parent, const std::string& name);

// A template's copy takes its parent's layer, as every widget the builder makes does, so that the
// shell's over-UI test sees presses on it.
void TemplateLayer(engine::SceneObject& root);

// The tile's picture fills it (no caption) and is drawn in its own colours.
void PictureOnly(const TileParts& tile);

// A tile that is all picture, carrying the viewer's tile component on its button, which is told
// its picture.
template <typename Controller>
engine::Prefab PictureTileTemplate(const std::string& name, const UiBuilder& ui) {
    return {name, [ui](engine::SceneObject& root) {
                TemplateLayer(root);
                TileParts tile = ui.Tile(root, "Tile");
                tile.rect.Stretch();
                PictureOnly(tile);
                tile.rect.gameObject().AddComponent<Controller>().image = &tile.thumbnail;
            }};
}

}  // namespace velmora::app
