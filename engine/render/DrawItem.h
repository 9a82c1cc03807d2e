#pragma once

#include <cstddef>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class Camera;

// One sub-mesh drawn with one material at one pose: what a backend draws.
struct DrawItem {
    MeshPtr mesh;
    std::size_t subMesh = 0;
    MaterialPtr material;
    Matrix4 model{1.0f};
    int queue = Material::kGeometryQueue;
    float depth = 0.0f;  // the renderer's bounds centre along the camera's forward axis
};

// A renderer that builds its own geometry (lines, sprites, world-space text), possibly for the
// camera it is seen from.
class GeneratedRenderer : public Renderer {
public:
    virtual void AppendDrawItems(const Camera& camera, std::vector<DrawItem>& items) = 0;
};

}  // namespace engine
