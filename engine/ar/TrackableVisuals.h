#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace engine::ar_detail {

// Whether a point lies inside the polygon (even-odd rule).
bool PolygonContains(const std::vector<Vector2>& polygon, const Vector2& point);
// A flat polygon in the x-z plane (y = 0), seen from both sides; its normals point up on the
// front and down on the back.
MeshPtr PolygonMesh(const std::vector<Vector2>& polygon);
// One small horizontal square around each point, seen from both sides.
MeshPtr PointsMesh(const std::vector<Vector3>& points, float size);
// An unlit material of one colour, blended when the colour is translucent.
MaterialPtr FlatMaterial(const char* name, const Color& color);
// The object that trackables of the origin's object hang under (the origin's trackables
// parent, or the object itself without an origin).
SceneObject& TrackablesParentOf(SceneObject& managerObject);

}  // namespace engine::ar_detail
