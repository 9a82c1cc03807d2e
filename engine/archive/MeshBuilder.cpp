/*
 * Merges the primitives of a glTF mesh into one engine mesh with shared vertex arrays and one
 * index range per primitive. BuildMesh hands each primitive to AppendPrimitive, which reads and
 * checks everything before it appends, so a refused primitive leaves the mesh as it was. Normals
 * and texture coordinates are either empty or, once BuildMesh returns, as long as the positions.
 */
#include "engine/archive/MeshBuilder.h"

#include <algorithm>
#include <numeric>

#include "engine/archive/Coordinates.h"
#include "engine/archive/GltfAccessor.h"
#include "engine/log/Log.h"

namespace engine::archive_detail {
namespace {

// Writes through error without testing it, so callers in this file must pass a real string.
bool Fail(std::string* error, std::string text) {
    *error = std::move(text);
    return false;
}

// An optional vertex attribute: read when present and one element a vertex, else ignored.
bool ReadAttribute(const tinygltf::Model& model, const tinygltf::Primitive& primitive, const char* name,
                   int components, std::size_t vertexCount, std::vector<float>& out) {
    const auto found = primitive.attributes.find(name);
    // A bad optional attribute is no reason to lose the primitive, so its message is dropped.
    std::string ignored;
    return found != primitive.attributes.end() &&
           ReadFloats(model, found->second, components, out, &ignored) &&
           out.size() == vertexCount * static_cast<std::size_t>(components);
}

// Keep every step that can fail above the first push into mesh: BuildMesh carries on with the same
// mesh after a failure and relies on finding no partial data in it.
bool AppendPrimitive(const tinygltf::Model& model, const tinygltf::Primitive& primitive, Mesh& mesh,
                     std::string* error) {
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES)
        return Fail(error, "only triangle lists are supported");
    const auto position = primitive.attributes.find("POSITION");
    if (position == primitive.attributes.end())
        return Fail(error, "no positions");
    std::vector<float> positions;
    if (!ReadFloats(model, position->second, 3, positions, error))
        return false;
    const std::size_t vertexCount = positions.size() / 3;
    const std::size_t base = mesh.positions.size();
    // Earlier calls kept base within the limit, so the subtraction cannot wrap; the index limit
    // below works the same way.
    if (vertexCount > kMaxMeshVertices - base)
        return Fail(error, "too many vertices");

    std::vector<std::uint32_t> indices;
    if (primitive.indices >= 0) {
        if (!ReadIndices(model, primitive.indices, indices, error))
            return false;
    } else {
        // Without an index accessor the vertices are taken in order, three to a triangle.
        indices.resize(vertexCount);
        std::iota(indices.begin(), indices.end(), 0U);
    }
    // Drops an incomplete last triangle, so 8 indices become 6 and the loop that reads i + 2 stays
    // in range.
    indices.resize(indices.size() - indices.size() % 3);
    if (indices.empty())
        return Fail(error, "no triangles");
    // Must run on the primitive's own numbering, before base is added; afterwards a bad index
    // could land on another primitive's vertices.
    if (std::any_of(indices.begin(), indices.end(), [&](std::uint32_t i) { return i >= vertexCount; }))
        return Fail(error, "an index points past the vertices");
    if (indices.size() > kMaxMeshIndices - mesh.indices.size())
        return Fail(error, "too many indices");

    std::vector<float> normals;
    std::vector<float> uvs;
    const bool hasNormals = ReadAttribute(model, primitive, "NORMAL", 3, vertexCount, normals);
    const bool hasUvs = ReadAttribute(model, primitive, "TEXCOORD_0", 2, vertexCount, uvs);

    for (std::size_t v = 0; v < vertexCount; ++v)
        mesh.positions.push_back(
            ToEngineVector(positions[3 * v], positions[3 * v + 1], positions[3 * v + 2]));
    if (hasNormals) {
        // Fills in zeros for earlier primitives that had no normals. If 100 vertices came before
        // without them and this primitive has 50, the array grows to 100 and then to 150, in step
        // with the positions.
        mesh.normals.resize(base, Vector3(0.0f));
        for (std::size_t v = 0; v < vertexCount; ++v)
            mesh.normals.push_back(ToEngineVector(normals[3 * v], normals[3 * v + 1], normals[3 * v + 2]));
    }
    if (hasUvs) {
        mesh.uvs.resize(base, Vector2(0.0f));
        // glTF measures v from the image's top row; the engine from its bottom row.
        for (std::size_t v = 0; v < vertexCount; ++v)
            mesh.uvs.emplace_back(uvs[2 * v], 1.0f - uvs[2 * v + 1]);
    }

    // Recorded before the indices are appended, while the array's size is still this sub-mesh's
    // start.
    mesh.subMeshes.push_back(
        {static_cast<std::uint32_t>(mesh.indices.size()), static_cast<std::uint32_t>(indices.size())});
    // Mirroring reverses the winding; swapping two corners of each triangle restores it.
    const auto offset = static_cast<std::uint32_t>(base);
    // Base makes the indices count from the start of the shared arrays: with a base of 100, the
    // triangle 0, 1, 2 is stored as 100, 102, 101.
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        mesh.indices.push_back(indices[i] + offset);
        mesh.indices.push_back(indices[i + 2] + offset);
        mesh.indices.push_back(indices[i + 1] + offset);
    }
    return true;
}

}  // namespace

// Keeps materials parallel to subMeshes by adding an entry only when a primitive was appended, so
// entry i belongs to sub-mesh i even when earlier primitives were left out. Both null results
// leave materials empty.
MeshPtr BuildMesh(const tinygltf::Model& model, int index, const std::string& context,
                  std::vector<int>& materials) {
    materials.clear();
    if (index < 0 || static_cast<std::size_t>(index) >= model.meshes.size()) {
        Log::Warning(context + ": mesh " + std::to_string(index) + " does not exist");
        return nullptr;
    }
    const tinygltf::Mesh& source = model.meshes[static_cast<std::size_t>(index)];
    auto mesh = std::make_shared<Mesh>();
    mesh->name = source.name;
    for (std::size_t p = 0; p < source.primitives.size(); ++p) {
        std::string error;
        if (AppendPrimitive(model, source.primitives[p], *mesh, &error)) {
            materials.push_back(source.primitives[p].material);
        } else {
            Log::Warning(context + ": mesh \"" + source.name + "\" primitive " + std::to_string(p) +
                         " left out: " + error);
        }
    }
    if (mesh->subMeshes.empty())
        return nullptr;
    // Sub-meshes without normals or texture coordinates get zeros beside those that have them.
    if (!mesh->normals.empty())
        mesh->normals.resize(mesh->positions.size(), Vector3(0.0f));
    // Covers trailing primitives without the attribute; AppendPrimitive only fills the gap before
    // a primitive that has it.
    if (!mesh->uvs.empty())
        mesh->uvs.resize(mesh->positions.size(), Vector2(0.0f));
    return mesh;
}

}  // namespace engine::archive_detail
