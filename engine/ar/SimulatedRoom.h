#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class ARSession;
class ARSessionOrigin;

// The room the simulated device stands in, drawn as the camera feed: a floor polygon at y = 0 of
// session space with walls around it, shown only while the origin's AR camera is on. While the
// session runs and detection is on, the floor is detected `detectionDelay` seconds after the
// session's start or last reset: the plane manager gets the floor polygon and the point-cloud
// manager a few feature points on it. Sits on its own object; `session` and `origin` are set
// by whoever builds the scene.
class SimulatedRoom : public Component {
public:
    Ref<ARSession> session;
    Ref<ARSessionOrigin> origin;
    // Corners of the floor, in session space x-z, counter-clockwise seen from above.
    std::vector<Vector2> floorPolygon{{-3.0f, -2.5f}, {3.0f, -2.5f}, {3.0f, 3.5f}, {-3.0f, 3.5f}};
    float wallHeight = 2.6f;
    float detectionDelay = 1.0f;  // seconds
    int featurePointCount = 40;

    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void BuildVisuals();
    bool DetectionDue() const;
    void DetectFloor();
    void DetectFeaturePoints();

    Ref<SceneObject> visuals_;
};

}  // namespace engine
