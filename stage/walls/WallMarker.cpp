#include "stage/walls/WallMarker.h"

namespace velmora {
namespace {

constexpr float kUpright = 90.0f;  // degrees

}  // namespace

void WallMarker::Update() {
    if (isMarkerPlaced) {
        gameObject().SetActive(false);
        SetEnabled(false);
        return;
    }
    if (m_MarkerFloor)
        m_MarkerFloor->SetActive(!isMarkerHittingWall);
    if (m_MarkerWall)
        m_MarkerWall->SetActive(isMarkerHittingWall);
    if (isMarkerHittingWall)
        TurnWallVisual();
}

// Against a wall the marker lies on its side; the wall visual turns upright to match it.
void WallMarker::TurnWallVisual() {
    if (!m_MarkerWall)
        return;
    const float z = transform().localEulerAngles().z;
    const float y = m_MarkerWall->transform().localEulerAngles().y;
    if (z >= kUpright && y < kUpright)
        m_MarkerWall->transform().SetLocalEulerAngles({0.0f, kUpright, 0.0f});
    else if (z < kUpright && y > 0.0f)
        m_MarkerWall->transform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
}

}  // namespace velmora
