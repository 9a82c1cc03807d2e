/*
 * Builds a glTF model in memory and writes it out as one binary file. Image, geometry and
 * animation data are appended to a single buffer; views mark byte ranges in it, accessors give
 * those ranges a type, and meshes and animations refer to the accessors by index. Parts must be
 * added before whatever refers to them, since each Add method returns the index that later calls
 * take: texture, then material, then mesh, then node. Nothing is removed or reordered, so an index
 * stays valid for the writer's lifetime.
 */
#include "tools/sample-generator/GlbWriter.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numbers>
#include <sstream>

namespace velmora::sample {

namespace {

// One face of the unit cube: its outward normal and two in-plane axes spanning it.
struct Face {
    // The cross product of u and v must equal the normal. PushQuad relies on this to wind its
    // triangles counter-clockwise seen from outside, which glTF treats as the front.
    Vec3 normal;
    Vec3 u;
    Vec3 v;
};

// The order matters for the third entry: PlaneMesh takes the upward face by its index, 2.
constexpr Face kCubeFaces[] = {
    {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
    {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
};

void PushVec3(std::vector<float>& out, double x, double y, double z) {
    out.push_back(static_cast<float>(x));
    out.push_back(static_cast<float>(y));
    out.push_back(static_cast<float>(z));
}

// Appends one square of side 1, shifted by half along its normal; half does not change the side
// length. On the +X face with half = 0.5, the first corner (-1, -1) lands at (0.5, -0.5, 0.5).
void PushQuad(const Face& face, double half, std::vector<float>& positions, std::vector<float>& normals,
              std::vector<float>& uvs, std::vector<std::uint16_t>& indices) {
    // Taken before the corners are pushed, so it is the index of this quad's first vertex. Indices
    // are 16-bit, which limits how many quads may share the vectors.
    const auto base = static_cast<std::uint16_t>(positions.size() / 3);
    constexpr double kCorners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const auto& c : kCorners) {
        const double cx = face.normal.x * half + (face.u.x * c[0] + face.v.x * c[1]) * 0.5;
        const double cy = face.normal.y * half + (face.u.y * c[0] + face.v.y * c[1]) * 0.5;
        const double cz = face.normal.z * half + (face.u.z * c[0] + face.v.z * c[1]) * 0.5;
        PushVec3(positions, cx, cy, cz);
        // Corners are not shared between faces, because each face needs its own normal and UVs; a
        // cube therefore has 24 vertices and 36 indices.
        PushVec3(normals, face.normal.x, face.normal.y, face.normal.z);
        uvs.push_back(static_cast<float>((c[0] + 1) * 0.5));
        // V is flipped because glTF places the texture origin at the top left: the lower left
        // corner gets (0, 1), so pictures stand upright.
        uvs.push_back(static_cast<float>(1.0 - (c[1] + 1) * 0.5));
    }
    // Two triangles share the diagonal from corner 0 to corner 2; a second quad, with base 4,
    // yields 4, 5, 6, 4, 6, 7.
    for (int i : {0, 1, 2, 0, 2, 3}) {
        indices.push_back(static_cast<std::uint16_t>(base + i));
    }
}

// Converts recursively, since extras can nest objects and arrays to any depth. Null and other
// unlisted kinds become an empty value.
tinygltf::Value ToValue(const nlohmann::json& json) {
    switch (json.type()) {
        case nlohmann::json::value_t::object: {
            tinygltf::Value::Object members;
            for (const auto& [key, value] : json.items())
                members.emplace(key, ToValue(value));
            return tinygltf::Value(std::move(members));
        }
        case nlohmann::json::value_t::array: {
            tinygltf::Value::Array elements;
            for (const auto& value : json)
                elements.push_back(ToValue(value));
            return tinygltf::Value(std::move(elements));
        }
        case nlohmann::json::value_t::string:
            return tinygltf::Value(json.get<std::string>());
        case nlohmann::json::value_t::boolean:
            return tinygltf::Value(json.get<bool>());
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
            // Integers are read as int, signed or not, so numbers in the extras have to fit that
            // range.
            return tinygltf::Value(json.get<int>());
        case nlohmann::json::value_t::number_float:
            return tinygltf::Value(json.get<double>());
        default:
            return {};
    }
}

}  // namespace

GlbWriter::GlbWriter() {
    model_.asset.version = "2.0";
    model_.asset.generator = "velmora-sample-generator";
    // AddBufferView writes into buffers[0], so this buffer has to exist before anything is added.
    model_.buffers.emplace_back();
}

int GlbWriter::AddBufferView(const void* data, std::size_t size, int target) {
    auto& bytes = model_.buffers[0].data;
    // Starts each view on a multiple of 4, as float data needs. The padding belongs to no view:
    // with 10 bytes present, two zeros are added and the view begins at offset 12.
    while (bytes.size() % 4 != 0) {
        bytes.push_back(0);
    }
    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = bytes.size();
    view.byteLength = size;
    // Zero leaves the target unset; it is used for images and animation keys, which are not vertex
    // or index data.
    view.target = target;
    const auto* begin = static_cast<const unsigned char*>(data);
    bytes.insert(bytes.end(), begin, begin + size);
    model_.bufferViews.push_back(view);
    return static_cast<int>(model_.bufferViews.size() - 1);
}

// The count is in elements, not bytes or floats: 24 VEC3 positions are 24, although they hold 72
// floats. Empty bounds mean that none are given.
int GlbWriter::AddAccessor(int bufferView, int componentType, int type, std::size_t count,
                           std::vector<double> minValues, std::vector<double> maxValues) {
    tinygltf::Accessor accessor;
    accessor.bufferView = bufferView;
    accessor.componentType = componentType;
    accessor.type = type;
    accessor.count = count;
    accessor.minValues = std::move(minValues);
    accessor.maxValues = std::move(maxValues);
    model_.accessors.push_back(accessor);
    return static_cast<int>(model_.accessors.size() - 1);
}

int GlbWriter::AddTexture(const std::string& name, const std::vector<std::uint8_t>& encoded,
                          const std::string& mimeType) {
    tinygltf::Image image;
    image.name = name;
    image.mimeType = mimeType;
    // The image points at its encoded bytes in the buffer, with no file name to tell the format,
    // so the MIME type must match the bytes.
    image.bufferView = AddBufferView(encoded.data(), encoded.size(), 0);
    model_.images.push_back(image);

    tinygltf::Texture texture;
    texture.name = name;
    texture.source = static_cast<int>(model_.images.size() - 1);
    model_.textures.push_back(texture);
    return static_cast<int>(model_.textures.size() - 1);
}

int GlbWriter::AddMaterial(const std::string& name, int texture, std::array<double, 4> colour) {
    tinygltf::Material material;
    material.name = name;
    material.pbrMetallicRoughness.baseColorFactor = {colour[0], colour[1], colour[2], colour[3]};
    // Set explicitly because glTF's default is 1, fully metallic.
    material.pbrMetallicRoughness.metallicFactor = 0.0;
    material.pbrMetallicRoughness.roughnessFactor = 0.9;
    material.pbrMetallicRoughness.baseColorTexture.index = texture;
    // A colour that is not fully opaque is meant to be seen through.
    if (colour[3] < 1.0)
        material.alphaMode = "BLEND";
    model_.materials.push_back(material);
    return static_cast<int>(model_.materials.size() - 1);
}

// Expects three floats per vertex in positions and normals and two in uvs, all for the same number
// of vertices; the vertex count is taken from positions alone and given to all three accessors.
int GlbWriter::AddMesh(const std::string& name, int material, const std::vector<float>& positions,
                       const std::vector<float>& normals, const std::vector<float>& uvs,
                       const std::vector<std::uint16_t>& indices) {
    // glTF requires bounds for positions. The start values are inverted so that the first vertex
    // replaces them, and i % 3 picks the axis, since the floats run x, y, z.
    std::vector<double> minValues{1e9, 1e9, 1e9};
    std::vector<double> maxValues{-1e9, -1e9, -1e9};
    for (std::size_t i = 0; i < positions.size(); ++i) {
        minValues[i % 3] = std::min(minValues[i % 3], static_cast<double>(positions[i]));
        maxValues[i % 3] = std::max(maxValues[i % 3], static_cast<double>(positions[i]));
    }
    const std::size_t vertices = positions.size() / 3;
    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    primitive.material = material;
    primitive.attributes["POSITION"] = AddAccessor(
        AddBufferView(positions.data(), positions.size() * sizeof(float), TINYGLTF_TARGET_ARRAY_BUFFER),
        TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3, vertices, minValues, maxValues);
    primitive.attributes["NORMAL"] = AddAccessor(
        AddBufferView(normals.data(), normals.size() * sizeof(float), TINYGLTF_TARGET_ARRAY_BUFFER),
        TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3, vertices);
    primitive.attributes["TEXCOORD_0"] =
        AddAccessor(AddBufferView(uvs.data(), uvs.size() * sizeof(float), TINYGLTF_TARGET_ARRAY_BUFFER),
                    TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC2, vertices);
    primitive.indices =
        AddAccessor(AddBufferView(indices.data(), indices.size() * sizeof(std::uint16_t),
                                  TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER),
                    TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_SCALAR, indices.size());

    tinygltf::Mesh mesh;
    mesh.name = name;
    mesh.primitives.push_back(primitive);
    model_.meshes.push_back(mesh);
    return static_cast<int>(model_.meshes.size() - 1);
}

// A glTF primitive names its material, so boxes of different materials need different meshes.
// Boxes of one material share a mesh and get their size from the node's scale.
int GlbWriter::BoxMesh(int material) {
    if (const auto found = boxMeshes_.find(material); found != boxMeshes_.end()) {
        return found->second;
    }
    std::vector<float> positions, normals, uvs;
    std::vector<std::uint16_t> indices;
    for (const Face& face : kCubeFaces) {
        PushQuad(face, 0.5, positions, normals, uvs, indices);
    }
    const int mesh = AddMesh("Box" + std::to_string(material), material, positions, normals, uvs, indices);
    boxMeshes_[material] = mesh;
    return mesh;
}

int GlbWriter::PlaneMesh(int material) {
    if (const auto found = planeMeshes_.find(material); found != planeMeshes_.end()) {
        return found->second;
    }
    std::vector<float> positions, normals, uvs;
    std::vector<std::uint16_t> indices;
    // With half = 0 the upward cube face drops from y = 0.5 to y = 0, so the plane passes through
    // the node's origin.
    PushQuad(kCubeFaces[2], 0.0, positions, normals, uvs, indices);
    const int mesh = AddMesh("Plane" + std::to_string(material), material, positions, normals, uvs, indices);
    planeMeshes_[material] = mesh;
    return mesh;
}

// Default pose parts are left out, as glTF then assumes no translation or turn and a scale of 1. A
// parent of zero or more must be an index that an earlier call returned.
int GlbWriter::AddNode(const std::string& name, int parent, const Pose& pose, int mesh) {
    tinygltf::Node node;
    node.name = name;
    node.mesh = mesh;
    if (pose.position.x != 0.0 || pose.position.y != 0.0 || pose.position.z != 0.0) {
        node.translation = {pose.position.x, pose.position.y, pose.position.z};
    }
    if (pose.scale.x != 1.0 || pose.scale.y != 1.0 || pose.scale.z != 1.0) {
        node.scale = {pose.scale.x, pose.scale.y, pose.scale.z};
    }
    if (pose.yawDegrees != 0.0) {
        const std::array<double, 4> rotation = YawRotation(pose.yawDegrees);
        node.rotation.assign(rotation.begin(), rotation.end());
    }
    model_.nodes.push_back(node);
    const int index = static_cast<int>(model_.nodes.size() - 1);
    if (parent < 0) {
        // The scene is made with the first root node: an archive of textures only has no scene.
        if (model_.scenes.empty()) {
            model_.scenes.emplace_back();
            model_.defaultScene = 0;
        }
        model_.scenes[0].nodes.push_back(index);
    } else {
        model_.nodes[static_cast<std::size_t>(parent)].children.push_back(index);
    }
    return index;
}

std::array<double, 4> GlbWriter::YawRotation(double degrees) {
    // A quaternion holds half the angle, hence 360 and not 180: 90 degrees gives pi/4 and the
    // rotation (0, 0.707, 0, 0.707).
    const double half = degrees * std::numbers::pi / 360.0;
    return {0.0, std::sin(half), 0.0, std::cos(half)};
}

void GlbWriter::SetExtras(int node, const nlohmann::json& extras) {
    // Replaces any extras set before; an unknown node, -1 included, makes at() throw
    // std::out_of_range.
    model_.nodes.at(static_cast<std::size_t>(node)).extras = ToValue(extras);
}

int GlbWriter::AddAnimation(const std::string& name, const std::vector<AnimationTrack>& tracks) {
    tinygltf::Animation animation;
    animation.name = name;
    for (const AnimationTrack& track : tracks) {
        const int type = track.property == "rotation" ? TINYGLTF_TYPE_VEC4 : TINYGLTF_TYPE_VEC3;
        // glTF wants the bounds of the key times.
        const auto [first, last] = std::minmax_element(track.times.begin(), track.times.end());
        tinygltf::AnimationSampler sampler;
        sampler.interpolation = "LINEAR";
        sampler.input = AddAccessor(AddBufferView(track.times.data(), track.times.size() * sizeof(float), 0),
                                    TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_SCALAR, track.times.size(),
                                    {static_cast<double>(*first)}, {static_cast<double>(*last)});
        // The count is the number of keys, so values must hold three floats per key, or four for a
        // rotation: two rotation keys need eight.
        sampler.output =
            AddAccessor(AddBufferView(track.values.data(), track.values.size() * sizeof(float), 0),
                        TINYGLTF_COMPONENT_TYPE_FLOAT, type, track.times.size());
        animation.samplers.push_back(sampler);

        tinygltf::AnimationChannel channel;
        // Sampler indices are local to the animation, so they start at 0 in each one.
        channel.sampler = static_cast<int>(animation.samplers.size() - 1);
        channel.target_node = track.node;
        channel.target_path = track.property;
        animation.channels.push_back(channel);
    }
    model_.animations.push_back(animation);
    return static_cast<int>(model_.animations.size() - 1);
}

bool GlbWriter::Write(const std::filesystem::path& path, std::string* error) {
    std::ostringstream stream;
    tinygltf::TinyGLTF gltf;
    // The flags turn pretty printing off and binary output on. Serialising to memory first means
    // that a failure here leaves an existing file at the path untouched.
    if (!gltf.WriteGltfSceneToStream(&model_, stream, false, true)) {
        *error = "could not serialise " + path.string();
        return false;
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    const std::string bytes = stream.str();
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // One test covers both steps, since a stream that failed to open also stays failed after the
    // write.
    if (!file) {
        *error = "could not write " + path.string();
        return false;
    }
    return true;
}

}  // namespace velmora::sample
