/*
 * Turns a pointer position into hits on the drawn graphics of one canvas and appends them to a
 * list that may already hold other hits. Raycast first rules out the whole canvas, then tests its
 * graphics one by one in drawing order. The root canvas supplies the render mode, the order and
 * the plane shared by the hits. Nothing is sorted here; each hit carries the keys for ordering it.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScreenRay.h"

namespace engine {
namespace {

// Distance along the ray to the plane of a transform's forward axis; infinite for a ray along it.
float PlaneDistance(const Ray& ray, const Transform& plane) {
    const Vector3 facing = plane.forward();
    const float along = glm::dot(facing, ray.direction);
    // A ray parallel to the plane would divide by nearly zero below.
    if (std::fabs(along) < 1e-6f)
        return std::numeric_limits<float>::infinity();
    // Negative when the plane lies behind the ray's origin. A plane 5 units ahead, met head-on by
    // a unit direction, gives 5.
    return glm::dot(facing, plane.position() - ray.origin) / along;
}

int CanvasOrder(const Canvas& root) {
    const std::vector<Canvas*> roots = Canvas::RootCanvases(root.gameObject().scene());
    const auto it = std::find(roots.begin(), roots.end(), &root);
    // A root that is not in the list gets the list's size, one past the last position.
    return static_cast<int>(it - roots.begin());
}

}  // namespace

Canvas* GraphicRaycaster::canvas() const {
    return GetComponent<Canvas>();
}

const Camera* GraphicRaycaster::eventCamera() const {
    const Canvas* own = canvas();
    return own ? own->eventCamera() : nullptr;
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Canvas* own = canvas();
    if (!own || !own->isActiveAndEnabled())
        return;
    const Canvas& root = own->rootCanvas();
    const bool worldSpace = root.renderMode == RenderMode::WorldSpace;
    const Camera* camera = eventCamera();
    // A world-space canvas cannot be hit without a camera, whereas other canvases carry on with a
    // null one.
    if (worldSpace && !camera)
        return;
    if (camera && !camera->pixelRect().Contains(eventData.position))
        return;
    const Ray ray = ScreenRay(eventData.position, camera);
    const int canvasOrder = CanvasOrder(root);
    const float canvasDistance = worldSpace ? PlaneDistance(ray, root.transform()) : 0.0f;

    const std::vector<Graphic*> graphics = own->DrawnGraphics();
    for (std::size_t depth = 0; depth < graphics.size(); ++depth) {
        const Graphic& graphic = *graphics[depth];
        if (!graphic.raycastTarget || !graphic.HitsScreenPoint(eventData.position, camera))
            continue;
        RaycastResult hit;
        const Vector3 facing = graphic.transform().forward();
        if (camera) {
            // Zero counts as turned away, so a graphic seen exactly edge-on is skipped too.
            if (ignoreReversedGraphics && glm::dot(facing, camera->transform().forward()) <= 0.0f)
                continue;
            hit.distance = PlaneDistance(ray, graphic.transform());
            if (hit.distance < 0.0f)
                continue;
        }
        hit.gameObject = &graphic.gameObject();
        hit.module = this;
        hit.tier = worldSpace ? RaycastResult::Tier::WorldUI : RaycastResult::Tier::ScreenUI;
        hit.sortingOrder = root.sortingOrder;
        hit.canvasOrder = canvasOrder;
        hit.canvasDistance = canvasDistance;
        // Skipped graphics count as well, so depth is the place in drawing order and may have gaps
        // between hits.
        hit.depth = static_cast<int>(depth);
        hit.index = static_cast<int>(results.size());
        hit.worldPosition = ray.GetPoint(hit.distance);
        hit.worldNormal = -facing;
        hit.screenPosition = eventData.position;
        results.push_back(hit);
    }
}

}  // namespace engine
