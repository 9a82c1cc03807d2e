#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Singleton.h"

namespace velmora {

class Wall;

// The small world-space menu of a tapped wall (move, rotate, scale, delete) and the parent of
// every wall's length labels. Its buttons are bound to the On...Click operations; each acts on
// `currentWall` and does nothing without one.
class WallUI : public engine::Singleton<WallUI> {
public:
    engine::Ref<engine::SceneObject> m_InteractableMenu;
    engine::Ref<engine::SceneObject> m_WallMeasurementRoot;
    engine::Ref<Wall> currentWall;

    engine::SceneObject* WallMeasurementRoot() const { return m_WallMeasurementRoot.Get(); }

    void OpenInteractableMenu();
    void CloseInteractableMenu();
    void OnMoveClick();
    void ORotateClick();
    void OnScaleClick();
    void OnDeleteClick();
};

}  // namespace velmora
