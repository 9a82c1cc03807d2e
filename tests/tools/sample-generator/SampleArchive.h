/*
 * Loads the generated sample's texts, JSON and binary glTF files and answers questions about a
 * loaded model by node name. Archive loads in its constructor and only reads afterwards. The node
 * numbers its lookups return are indices into that one model, so they mean nothing in another
 * Archive. A failed lookup gives -1, which must not be passed on as a node, since several methods
 * index the node list without a check.
 */
#pragma once

#include <gtest/gtest.h>
#include <tiny_gltf.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

// The generated sample as the sample's tests read it: its files, replies and archives.
namespace sample_test {

namespace fs = std::filesystem;
using Json = nlohmann::json;

inline const fs::path kSample = VELMORA_SAMPLE_DIR;

// Binary mode keeps the bytes unchanged, so offsets into a video stay right. A file that can't be
// opened reads as empty text.
inline std::string ReadText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

inline Json ReadJson(const fs::path& path) {
    return Json::parse(ReadText(path));
}

inline tinygltf::Model LoadArchive(const fs::path& path) {
    tinygltf::Model model;
    tinygltf::TinyGLTF loader;
    std::string error;
    std::string warning;
    // EXPECT, because ASSERT can't be used in a function that returns a value; a failed load still
    // hands back the model as the loader left it.
    EXPECT_TRUE(loader.LoadBinaryFromFile(&model, &error, &warning, path.string())) << path << ": " << error;
    return model;
}

// A loaded archive seen as the client sees it: root nodes are the named templates.
class Archive {
public:
    explicit Archive(const fs::path& path) : model_(LoadArchive(path)) {}

    std::vector<std::string> RootNames() const {
        std::vector<std::string> names;
        if (!model_.scenes.empty()) {
            for (int node : model_.scenes[0].nodes) {
                names.push_back(model_.nodes[node].name);
            }
        }
        return names;
    }
    // Throws for an archive without a scene, where RootNames gives an empty list.
    int Root(const std::string& name) const {
        for (int node : model_.scenes.at(0).nodes) {
            if (model_.nodes[node].name == name) {
                return node;
            }
        }
        return -1;
    }
    const tinygltf::Node& Node(int index) const { return model_.nodes.at(index); }
    // Every node below (and including) root, parents before children.
    std::vector<int> Subtree(int root) const {
        // If node 0 has children 1 and 2, and 1 has child 3, the result is 0, 1, 3, 2.
        std::vector<int> out{root};
        for (int child : model_.nodes[root].children) {
            const auto below = Subtree(child);
            out.insert(out.end(), below.begin(), below.end());
        }
        return out;
    }
    std::vector<std::string> NamesBelow(int root) const {
        std::vector<std::string> names;
        for (int node : Subtree(root)) {
            names.push_back(model_.nodes[node].name);
        }
        return names;
    }
    // The first match in Subtree's order wins, and root itself can be the match.
    int Find(int root, const std::function<bool(const std::string&)>& match) const {
        for (int node : Subtree(root)) {
            if (match(model_.nodes[node].name)) {
                return node;
            }
        }
        return -1;
    }
    int FindNamed(int root, const std::string& name) const {
        return Find(root, [&](const std::string& n) { return n == name; });
    }
    bool HasDirectChild(int node, const std::string& name) const {
        for (int child : model_.nodes[node].children) {
            if (model_.nodes[child].name == name) {
                return true;
            }
        }
        return false;
    }
    // The decoded base-colour texture of a node's mesh, or nullptr.
    const tinygltf::Image* MeshTexture(int node) const {
        const int mesh = model_.nodes[node].mesh;
        if (mesh < 0) {
            return nullptr;
        }
        // Only the first primitive counts; a mesh without a material throws at the lookup below.
        const int material = model_.meshes[mesh].primitives.at(0).material;
        const int texture = model_.materials.at(material).pbrMetallicRoughness.baseColorTexture.index;
        return texture < 0 ? nullptr : &model_.images.at(model_.textures.at(texture).source);
    }
    const tinygltf::Model& Model() const { return model_; }

private:
    tinygltf::Model model_;
};

inline bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

}  // namespace sample_test
