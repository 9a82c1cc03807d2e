#pragma once

#include <map>

#include "engine/math/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

// A three-column grid of image elements sized to the screen: each cell side is (screen width -
// 150) / 3 and the scroll view stands screen height / 18 below its anchor, in whole pixels. Its
// elements are registered by id; an id that is taken already makes no element. The first
// instance is Instance until it is destroyed.
class GridGenerator : public engine::Component {
public:
    static constexpr int kColumns = 3;
    static constexpr int kSideMargin = 150;
    static constexpr int kScrollOffsetDivisor = 18;

    static GridGenerator* Instance() { return instance_; }

    engine::Prefab _goImage;  // the element: an image whose child 0 has an image and an aspect fitter
    int miNumberOfGrids = 0;  // not read
    std::map<int, engine::Ref<engine::SceneObject>> GridReference;
    int countnumber = 0;  // not read; 0 whenever disabled
    engine::Ref<engine::SceneObject> _goScrollView;
    engine::Vector2 XsizeofGrid{0.0f};  // the current cell size

    void Awake() override;
    void OnDestroy() override;
    void OnDisable() override { countnumber = 0; }
    void Update() override { gridSizeFitter(); }

    void gridSizeFitter();
    // The new element, or null when the id is registered already.
    engine::SceneObject* CreateGridElement(int gridID);
    void assignNewTexture(int gridID, const engine::SpritePtr& sp2);
    engine::SceneObject* getGameobjectByID(int gridID) const;

private:
    static GridGenerator* instance_;
};

}  // namespace velmora
