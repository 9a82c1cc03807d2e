#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace engine {

// Vertex data with one index range per material slot (sub-mesh), triangles only.
struct Mesh {
    struct SubMesh {
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    std::string name;
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;  // empty or one per position
    std::vector<Vector2> uvs;      // empty or one per position; (0,0) is the image's bottom left
    std::vector<Color> colors;     // empty or one per position; multiplies the material's colour
    std::vector<std::uint32_t> indices;
    std::vector<SubMesh> subMeshes;
    int version = 0;  // bumped when the data changes, so the renderer uploads it again

    // Box around the positions in the mesh's own space.
    Bounds ComputeBounds() const;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace engine
