/*
 * Gives the archive tests their input and their clock: bytes from disk, glTF binaries composed in
 * memory, and an engine stepped by hand. The builder's adding methods append to one shared model
 * and return the index of what they added, so an item has to exist before another refers to it:
 * image, material, triangle, node, and the writing last. The bytes it returns are opened as an
 * archive, and the stepped engine then runs the frames in which asynchronous requests finish.
 */
#pragma once

#include <stdlib.h>
#include <tiny_gltf.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/web/WebPump.h"
#include "tests/support/TempFolder.h"

namespace archive_test {

namespace fs = std::filesystem;

// The generated sample content's storage folder (archives, pictures).
inline fs::path SampleStorage() {
    return fs::path(VELMORA_SAMPLE_DIR) / "storage";
}

// A file that cannot be opened gives an empty vector and no error, so a missing sample shows only
// in the checks that use its bytes.
inline std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Replaces the content of an existing file. The folder must be there already, since opening a
// stream creates no folders.
inline void WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Every file and folder below `root`, as paths relative to it.
inline std::vector<std::string> TreeOf(const fs::path& root) {
    std::vector<std::string> entries;
    // With an error code the walk does not throw: a missing root gives an empty list, and an error
    // on the way ends it early. The order is the file system's, so sort before comparing.
    std::error_code ec;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec))
        entries.push_back(it->path().lexically_relative(root).string());
    return entries;
}

using test_support::TempFolder;

// An engine whose frames also pump the web transfers, stepped by the test.
class SteppedEngine {
public:
    SteppedEngine() {
        engine_.AddHook(engine::FramePhase::BeforeUpdate, [] { engine::WebPump::Poll(); });
    }
    engine::Engine& engine() { return engine_; }
    engine::Scene& scene() { return engine_.scene(); }
    // Engine time advances by a fixed sixtieth of a second however long the frame really took.
    void Step() { engine_.Step(1.0f / 60.0f); }

    // Steps frames until the condition holds; the number of frames it took, or -1 on time-out.
    int StepUntil(const std::function<bool()>& condition,
                  std::chrono::seconds limit = std::chrono::seconds(20)) {
        // The limit is real time, not a number of frames, because work on other threads does not
        // follow the engine's clock.
        const auto deadline = std::chrono::steady_clock::now() + limit;
        for (int frames = 0;; ++frames) {
            // Tested before the first frame, so 0 means that it held already, and before the
            // deadline, so a condition met late still counts as met.
            if (condition())
                return frames;
            if (std::chrono::steady_clock::now() > deadline)
                return -1;
            Step();
            // Leaves worker threads some real time between frames that would otherwise rush past.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

private:
    engine::Engine engine_;
};

// Writes small glTF binaries for cases the sample content does not cover.
class GlbBuilder {
public:
    GlbBuilder() {
        model.asset.version = "2.0";
        model.buffers.emplace_back();
        model.scenes.emplace_back();
        model.defaultScene = 0;
    }

    int View(const void* data, std::size_t size) {
        auto& bytes = model.buffers[0].data;
        // Starts each view at a multiple of four, as float data needs: after three 16-bit indices
        // (6 bytes) the next view begins at 8. The padding belongs to no view's length.
        while (bytes.size() % 4 != 0)
            bytes.push_back(0);
        tinygltf::BufferView view;
        view.buffer = 0;
        view.byteOffset = bytes.size();
        view.byteLength = size;
        const auto* begin = static_cast<const std::uint8_t*>(data);
        bytes.insert(bytes.end(), begin, begin + size);
        model.bufferViews.push_back(view);
        return static_cast<int>(model.bufferViews.size() - 1);
    }

    int Accessor(int view, int componentType, int type, std::size_t count) {
        tinygltf::Accessor accessor;
        accessor.bufferView = view;
        accessor.componentType = componentType;
        accessor.type = type;
        // Counts elements, not numbers or bytes: nine floats read as VEC3 are 3.
        accessor.count = count;
        model.accessors.push_back(accessor);
        return static_cast<int>(model.accessors.size() - 1);
    }

    int Floats(const std::vector<float>& values, int type) {
        const int components = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(type));
        return Accessor(View(values.data(), values.size() * sizeof(float)), TINYGLTF_COMPONENT_TYPE_FLOAT,
                        type, values.size() / static_cast<std::size_t>(components));
    }

    // One triangle facing +Z (counter-clockwise seen from +Z, as glTF wants front faces).
    int Triangle(int material) {
        // A material of -1 means none. The index order 0, 1, 2 gives the winding, and the normals
        // point along +Z to match it.
        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.material = material;
        primitive.attributes["POSITION"] = Floats({0, 0, 0, 1, 0, 0, 0, 1, 0}, TINYGLTF_TYPE_VEC3);
        primitive.attributes["NORMAL"] = Floats({0, 0, 1, 0, 0, 1, 0, 0, 1}, TINYGLTF_TYPE_VEC3);
        primitive.attributes["TEXCOORD_0"] = Floats({0, 0, 1, 0, 0, 1}, TINYGLTF_TYPE_VEC2);
        const std::uint16_t indices[] = {0, 1, 2};
        primitive.indices = Accessor(View(indices, sizeof indices), TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT,
                                     TINYGLTF_TYPE_SCALAR, 3);
        tinygltf::Mesh mesh;
        mesh.primitives.push_back(primitive);
        model.meshes.push_back(mesh);
        return static_cast<int>(model.meshes.size() - 1);
    }

    // Returns the index of the texture, which is what materials refer to, not that of the image.
    // The name is put on the image alone.
    int Image(const std::string& name, const std::vector<std::uint8_t>& encoded,
              const std::string& mimeType) {
        tinygltf::Image image;
        image.name = name;
        image.mimeType = mimeType;
        image.bufferView = View(encoded.data(), encoded.size());
        model.images.push_back(image);
        tinygltf::Texture texture;
        texture.source = static_cast<int>(model.images.size() - 1);
        model.textures.push_back(texture);
        return static_cast<int>(model.textures.size() - 1);
    }

    int Material(const tinygltf::Material& material) {
        model.materials.push_back(material);
        return static_cast<int>(model.materials.size() - 1);
    }

    int Node(const std::string& name, int parent,
             const std::function<void(tinygltf::Node&)>& configure = {}) {
        tinygltf::Node node;
        node.name = name;
        // Runs on a local node before it joins the model, so the callback may itself add meshes to
        // the builder. It cannot learn the node's index, which is not settled until afterwards.
        if (configure)
            configure(node);
        model.nodes.push_back(node);
        const int index = static_cast<int>(model.nodes.size() - 1);
        // A negative parent makes the node a root of the scene, which an archive offers as a
        // template; otherwise the parent must have been added before.
        if (parent < 0)
            model.scenes[0].nodes.push_back(index);
        else
            model.nodes[static_cast<std::size_t>(parent)].children.push_back(index);
        return index;
    }

    // Call it last: when no view was added it removes the buffer that View() appends to.
    std::vector<std::uint8_t> Write() {
        if (model.buffers.size() == 1 && model.buffers[0].data.empty())
            model.buffers.clear();  // glTF allows no empty buffer
        std::ostringstream stream;
        tinygltf::TinyGLTF writer;
        // The two flags turn pretty printing off and the binary container on.
        writer.WriteGltfSceneToStream(&model, stream, false, true);
        const std::string bytes = stream.str();
        return {bytes.begin(), bytes.end()};
    }

    // Open to the tests for what the methods do not cover, such as a second primitive in a mesh or
    // an animation.
    tinygltf::Model model;
};

}  // namespace archive_test
