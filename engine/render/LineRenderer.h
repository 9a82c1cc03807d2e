#pragma once

#include <vector>

#include "engine/render/DrawItem.h"
#include "engine/render/Gradient.h"

namespace engine {

// A polyline drawn as a flat ribbon that faces the camera. Points are in world space, or in
// the object's own space when useWorldSpace is off; the width runs from startWidth to endWidth
// (times widthMultiplier, in world units) and the colour along colorGradient, both by distance
// along the line. The colour multiplies the material's "_Color".
class LineRenderer : public GeneratedRenderer {
public:
    LineRenderer();

    bool useWorldSpace = true;
    bool loop = false;  // joins the last point back to the first
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    float widthMultiplier = 1.0f;
    Gradient colorGradient;
    MaterialPtr material;  // null: plain unlit white

    int positionCount() const { return static_cast<int>(positions_.size()); }
    void SetPositionCount(int count);
    void SetPosition(int index, const Vector3& position);  // out of range: logged, ignored
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> positions);

    void AppendDrawItems(const Camera& camera, std::vector<DrawItem>& items) override;
    // The ribbon as seen from a point, in world space (what AppendDrawItems draws).
    void BuildMesh(const Vector3& viewpoint, Mesh& mesh) const;

private:
    std::vector<Vector3> WorldPoints() const;
    void RefreshBounds();

    std::vector<Vector3> positions_;
    MaterialPtr defaultMaterial_;
};

}  // namespace engine
