#pragma once

#include <tiny_gltf.h>
#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace velmora::sample {

struct Vec3 {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// A node's pose relative to its parent: translation, uniform-or-not scale and a turn about Y.
struct Pose {
    Vec3 position;
    Vec3 scale{1.0, 1.0, 1.0};
    double yawDegrees = 0.0;
};

// One animated property of a node, keyed at one or more times in seconds (ascending) and blended linearly
// between keys: per time, 3 values for "translation" or "scale", a quaternion (x, y, z, w) for
// "rotation".
struct AnimationTrack {
    int node = -1;
    std::string property;
    std::vector<float> times;
    std::vector<float> values;
};

// Builds a content archive: a glTF 2.0 binary whose root nodes are the archive's named objects and
// whose images (PNG or JPEG bytes in the binary chunk) are its textures.
class GlbWriter {
public:
    GlbWriter();

    // Adds an encoded image and a texture sampling it; returns the texture index.
    int AddTexture(const std::string& name, const std::vector<std::uint8_t>& encoded,
                   const std::string& mimeType);
    // A PBR material with an optional base-colour texture (-1 for none); blended when its alpha is
    // below 1.
    int AddMaterial(const std::string& name, int texture, std::array<double, 4> colour);
    // A unit cube centred on the origin, with positions, normals and UVs; one mesh per material.
    int BoxMesh(int material);
    // A unit square in the XZ plane facing +Y; one mesh per material.
    int PlaneMesh(int material);
    // Adds a node under parent (-1: a root node of the archive); returns its index.
    int AddNode(const std::string& name, int parent, const Pose& pose = {}, int mesh = -1);
    // Sets the node's extras: the application data a client reads from it.
    void SetExtras(int node, const nlohmann::json& extras);
    // Adds a named animation of the tracks; returns its index.
    int AddAnimation(const std::string& name, const std::vector<AnimationTrack>& tracks);
    // A turn about Y as a glTF rotation (x, y, z, w).
    static std::array<double, 4> YawRotation(double degrees);

    const tinygltf::Model& Model() const { return model_; }
    bool Write(const std::filesystem::path& path, std::string* error);

private:
    int AddBufferView(const void* data, std::size_t size, int target);
    int AddAccessor(int bufferView, int componentType, int type, std::size_t count,
                    std::vector<double> minValues = {}, std::vector<double> maxValues = {});
    int AddMesh(const std::string& name, int material, const std::vector<float>& positions,
                const std::vector<float>& normals, const std::vector<float>& uvs,
                const std::vector<std::uint16_t>& indices);

    tinygltf::Model model_;
    std::map<int, int> boxMeshes_;
    std::map<int, int> planeMeshes_;
};

}  // namespace velmora::sample
