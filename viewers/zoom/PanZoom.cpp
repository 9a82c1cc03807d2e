/*
 * Turns a two-finger spread into a clamped scale and then keeps the picture's position within
 * limits that grow with that scale. Awake records the resting scale and position, which serve
 * later as the lower scale limit and the place to return to. Each Update first checks the gallery
 * page, then takes a baseline when the second finger lands and measures its later moves against
 * it.
 */
#include "viewers/zoom/PanZoom.h"

#include <algorithm>
#include <string>

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/ui/RectTransform.h"
#include "ui/PlatformUI.h"
#include "ui/UIManager.h"

namespace velmora {

namespace {

// Reads touches 0 and 1, so call it only with two fingers down; Update's touch count check ensures
// that.
float ScreenDistance() {
    return glm::distance(engine::Input::GetTouch(0).position, engine::Input::GetTouch(1).position);
}

std::string Text(const engine::Vector3& v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

}  // namespace

void PanZoom::Awake() {
    initialScale = transform().localScale();
    initialPosition = transform().localPosition();
}

// A missing manager, widget set, panel or scroller counts as "not current", which turns zooming
// off.
bool PanZoom::IsCurrentPage(int page) {
    UIManager* ui = UIManager::Instance();
    PlatformUI* set = ui ? ui->CurrentPlatformUI() : nullptr;
    if (!set || !set->galleryFullScreenPanel)
        return false;
    const auto* snap = set->galleryFullScreenPanel->GetComponent<engine::HorizontalScrollSnap>();
    return snap && snap->CurrentPage() == page;
}

void PanZoom::Update() {
    canZoom = IsCurrentPage(imageId);
    if (engine::Input::touchCount() != 2 || !canZoom)
        return;
    touch = engine::Input::GetTouch(1);
    if (touch.phase == engine::TouchPhase::Began) {
        // Later moves are measured from this pair, not from the previous frame, so rounding does
        // not build up during a gesture.
        fingerDistanceWhenTouchBegan = ScreenDistance();
        intialScaleOfObject = transform().localScale();
    }
    if (touch.phase != engine::TouchPhase::Moved)
        return;
    fingerDistanceWhenTouchHappening = ScreenDistance();
    engine::Log::Info("fingerDistanceWhenTouchHappening : " +
                      std::to_string(fingerDistanceWhenTouchHappening));
    engine::Log::Info("fingerDistanceWhenTouchBegan : " + std::to_string(fingerDistanceWhenTouchBegan));
    // From a starting scale of 2, fingers going from 300 to 400 pixels apart give k = 0.5 and a
    // desired scale of 2.5.
    const float k = (fingerDistanceWhenTouchHappening - fingerDistanceWhenTouchBegan) * kScalePerPixel;
    const engine::Vector3 desired{intialScaleOfObject.x + k, intialScaleOfObject.y + k,
                                  intialScaleOfObject.z};
    const engine::Vector3 scale = glm::clamp(desired, initialScale, initialScale * kMaxScaleFactor);
    transform().SetLocalScale(scale);
    // Exact comparison works here because the clamp returns the lower limit itself once the
    // fingers close far enough.
    if (scale == initialScale)
        transform().SetLocalPosition(initialPosition);
    ValidatePosition();
}

void PanZoom::ValidatePosition() {
    const engine::Vector2 size = engine::RectTransform::Of(gameObject()).sizeDelta();
    const engine::Vector3 scale = transform().localScale();
    // Half the growth lies on each side: a width of 400 at scale 3 gives (1200 - 400) / 2 = 400,
    // so x may run from -400 to 400.
    const float offsetX = (size.x * scale.x - size.x) * 0.5f;
    const float offsetY = (size.y * scale.y - size.y) * 0.5f;
    engine::Vector3 position = transform().localPosition();
    position.x = std::clamp(position.x, -offsetX, offsetX);
    position.y = std::clamp(position.y, -offsetY, offsetY);
    transform().SetLocalPosition(position);
    engine::Log::Info("Temp : " + Text(position) + " :::: width :" + std::to_string(size.x) +
                      " :::: height :" + std::to_string(size.y) + " :::: offsetX :" +
                      std::to_string(offsetX) + " :::: offsetY :" + std::to_string(offsetY));
}

}  // namespace velmora
