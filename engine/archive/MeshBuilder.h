#pragma once

#include <tiny_gltf.h>

#include <string>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine::archive_detail {

// Limits per engine mesh: a file that reuses one large accessor in many primitives could
// otherwise make a small archive expand without bound.
inline constexpr std::size_t kMaxMeshVertices = std::size_t{1} << 24;
inline constexpr std::size_t kMaxMeshIndices = std::size_t{3} << 24;

// Builds one engine mesh from a glTF mesh: every triangle-list primitive that reads cleanly
// becomes a sub-mesh (positions, and normals and first texture coordinates where present), in
// engine space. `materials` receives the glTF material index of each sub-mesh made. Primitives
// that cannot be read are logged under `context` and left out; null when none is left.
MeshPtr BuildMesh(const tinygltf::Model& model, int index, const std::string& context,
                  std::vector<int>& materials);

}  // namespace engine::archive_detail
