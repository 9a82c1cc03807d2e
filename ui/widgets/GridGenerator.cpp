/*
 * Sizes the grid's cells from the screen and keeps a map from id to created element.
 * CreateGridElement fills that map and assignNewTexture finds its target through it, so an id
 * needs an element before it can take a picture. Sizing runs once a frame and again ahead of each
 * new element.
 */
#include "ui/widgets/GridGenerator.h"

#include "engine/device/Device.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace velmora {

GridGenerator* GridGenerator::instance_ = nullptr;

void GridGenerator::Awake() {
    if (!instance_)
        instance_ = this;
}

void GridGenerator::OnDestroy() {
    // Only the registered instance clears the pointer, so destroying a later duplicate leaves
    // Instance intact.
    if (instance_ == this)
        instance_ = nullptr;
}

void GridGenerator::gridSizeFitter() {
    // Integer division drops the remainder: a screen 1000 wide gives (1000 - 150) / 3 = 283.
    const int side = (engine::Device::ScreenWidth() - kSideMargin) / kColumns;
    XsizeofGrid = engine::Vector2(static_cast<float>(side));
    if (auto* grid = GetComponent<engine::GridLayoutGroup>())
        grid->cellSize = XsizeofGrid;
    if (_goScrollView) {
        const int offset = engine::Device::ScreenHeight() / kScrollOffsetDivisor;
        engine::RectTransform::Of(*_goScrollView).SetAnchoredPosition({0.0f, -static_cast<float>(offset)});
    }
}

engine::SceneObject* GridGenerator::CreateGridElement(int gridID) {
    // A taken id makes no element: an element made first would stay unregistered.
    if (GridReference.contains(gridID))
        return nullptr;
    gridSizeFitter();
    engine::SceneObject& element = gameObject().scene().Instantiate(_goImage, &gameObject());
    GridReference[gridID] = element;
    return &element;
}

void GridGenerator::assignNewTexture(int gridID, const engine::SpritePtr& sp2) {
    engine::SceneObject* element = getGameobjectByID(gridID);
    // Child 0 takes the sprite and child 1 is hidden below, so an element with fewer than two
    // children is left untouched.
    if (!element || !sp2 || element->childCount() < 2)
        return;
    engine::SceneObject& picture = *element->GetChild(0);
    if (auto* image = picture.GetComponent<engine::Image>())
        image->sprite = sp2;
    element->GetChild(1)->SetActive(false);
    // The height check prevents a division by zero; an 800 by 400 sprite gives a ratio of 2.
    if (auto* fitter = picture.GetComponent<engine::AspectRatioFitter>(); fitter && sp2->rect.height > 0.0f)
        fitter->aspectRatio = sp2->rect.width / sp2->rect.height;
    if (auto* own = element->GetComponent<engine::Image>())
        own->raycastTarget = true;
}

engine::SceneObject* GridGenerator::getGameobjectByID(int gridID) const {
    // A lookup with find adds no entry for an unknown id, which would otherwise count as taken in
    // CreateGridElement.
    const auto entry = GridReference.find(gridID);
    return entry == GridReference.end() ? nullptr : entry->second.Get();
}

}  // namespace velmora
