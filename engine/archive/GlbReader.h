#pragma once

#include <tiny_gltf.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine::archive_detail {

// A parsed glTF binary with its node tree checked: every node has at most one parent, the roots
// (the default scene's nodes, or every node without a parent when there is no scene) have none,
// and no branch is deeper than kMaxDepth. Other references (meshes, accessors, materials,
// images) are still the file's and are checked where they are used.
struct GlbModel {
    static constexpr int kMaxDepth = 256;

    tinygltf::Model model;
    std::vector<int> parents;  // per node; -1 for none
    std::vector<int> roots;    // node indices, in file order
};

// Reads a .glb: the container is checked before tinygltf sees it, external files are never
// opened (an archive is self-contained), and images are left encoded for ImageDecoder. Null with
// *error set when the bytes are not a readable archive.
std::unique_ptr<GlbModel> ReadGlb(std::span<const std::uint8_t> bytes, std::string* error);

}  // namespace engine::archive_detail
