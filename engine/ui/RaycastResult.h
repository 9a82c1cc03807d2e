#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class BaseRaycaster;
class Camera;

// What a pointer ray hit: a UI element or a collider's object.
struct RaycastResult {
    // Which kind of raycaster found it; UI on the screen comes first, then UI in the world, then
    // colliders.
    enum class Tier { ScreenUI, WorldUI, Physics };

    Ref<SceneObject> gameObject;
    Ref<BaseRaycaster> module;
    Tier tier = Tier::ScreenUI;
    float distance = 0.0f;        // along the ray; 0 on a screen-space canvas
    float canvasDistance = 0.0f;  // along the ray to the plane of the element's root canvas
    int sortingOrder = 0;   // of the canvas
    int canvasOrder = 0;    // drawing order of the root canvas among all canvases
    int depth = 0;          // drawing order of the element in its canvas
    int index = 0;          // order in which its raycaster found it
    Vector3 worldPosition{0.0f};
    Vector3 worldNormal{0.0f};
    Vector2 screenPosition{0.0f};

    bool isValid() const { return gameObject.Get() != nullptr; }
    const Camera* eventCamera() const;
};

// Front-most first: screen UI by canvas order then drawing depth; world UI by sorting order, then
// the distance of its root canvas, then drawing depth (the elements of one canvas lie in its plane,
// so the one drawn last is in front, whatever float noise their own distances carry); colliders by
// distance.
bool RaycastComparer(const RaycastResult& a, const RaycastResult& b);

}  // namespace engine
