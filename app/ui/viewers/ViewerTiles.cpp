/*
 * Assembles the widgets that the picture viewers have in common out of UiBuilder's parts. The
 * Build functions and TopRightButtonSlot create objects below the parent they are given and return
 * references into them, while TemplateLayer and PictureOnly adjust objects that already exist.
 * PictureTileTemplate in the header runs those two on a tile's copy, the layer before the tile is
 * built and the caption's removal after it.
 */
#include "app/ui/viewers/ViewerTiles.h"

#include "engine/ui/ScrollRect.h"
#include "ui/style/FitContentHeight.h"
#include "ui/style/ResponsiveGrid.h"
#include "ui/style/Spacing.h"

namespace velmora::app {

namespace {

// Clear of the floor row along the bottom of the project view.
constexpr float kNoticeLift = Spacing::Units(12);

}  // namespace

ViewerGrid BuildViewerGrid(engine::SceneObject& parent, const std::string& name, const UiBuilder& ui,
                           bool oneColumn) {
    ScrollParts list = ui.ScrollList(parent, name);
    ui.TileGrid(list.content);
    // The ResponsiveGrid looked up here comes with TileGrid, so that call has to run first.
    if (oneColumn)
        list.content.gameObject().GetComponent<ResponsiveGrid>()->columns = 1;
    list.content.gameObject().AddComponent<FitContentHeight>();
    return {list.scroll, list.content};
}

ViewerFailureNotice& BuildFailureNotice(engine::SceneObject& parent, const std::string& name,
                                        const UiBuilder& ui) {
    engine::RectTransform& slot =
        UiBuilder::BottomBand(parent, name, Spacing::kControlHeight + 2 * Spacing::kSmall, kNoticeLift);
    auto& notice = slot.gameObject().AddComponent<ViewerFailureNotice>();
    engine::RectTransform& band = UiBuilder::Stretched(slot.gameObject(), "Line", {Spacing::kMedium, 0});
    UiBuilder::Solid(band, ui.palette().surface).raycastTarget = false;
    engine::Text& text = ui.Message(band.gameObject(), "Message", true);
    engine::RectTransform::Of(text.gameObject()).Stretch({Spacing::kMedium, 0}, {-Spacing::kMedium, 0});
    notice.line = &text;
    notice.panel = band.gameObject();
    // Only the band is hidden. The slot that carries the notice stays active, and the notice
    // reaches the band through its panel pointer.
    band.gameObject().SetActive(false);
    return notice;
}

engine::RectTransform& TopRightButtonSlot(engine::SceneObject& parent, const std::string& name) {
    engine::RectTransform& slot =
        UiBuilder::Place(parent, name, 0, 0, Spacing::kIconButton, Spacing::kIconButton);
    // Anchors and pivot all sit on the parent's corner, so the negative offsets move the slot left
    // and down and its margin holds at any parent size.
    slot.SetAnchors({1, 1}, {1, 1});
    slot.SetPivot({1, 1});
    slot.SetAnchoredPosition({-Spacing::kMedium, -Spacing::kMedium});
    return slot;
}

// A root without a parent keeps the layer it has.
void TemplateLayer(engine::SceneObject& root) {
    if (const engine::SceneObject* parent = root.parent())
        root.SetLayer(parent->layer());
    engine::RectTransform::Of(root);
}

void PictureOnly(const TileParts& tile) {
    if (engine::SceneObject* frame = tile.thumbnail.gameObject().parent())
        engine::RectTransform::Of(*frame).SetOffsetMin({0, 0});
    if (engine::SceneObject* caption = tile.name.gameObject().parent())
        caption->SetActive(false);
    tile.thumbnail.color = {1, 1, 1, 1};
}

}  // namespace velmora::app
