/*
 * Checks a .glb container and parses it with tinygltf into a GlbModel, adding parent links and
 * root nodes. ReadGlb runs the stages in order: container bounds, JSON nesting, parsing, then the
 * node tree, each relying on the ones before it. The first failure ends the reading with a reason
 * in *error. tinygltf's file access is replaced by callbacks that refuse, so the content has to
 * come from the given bytes.
 */
#include "engine/archive/GlbReader.h"

#include <cstring>
#include <limits>
#include <string_view>
#include <utility>

#include "engine/json/Json.h"

namespace engine::archive_detail {
namespace {

constexpr std::uint32_t kMagic = 0x46546C67;      // "glTF"
constexpr std::uint32_t kJsonChunk = 0x4E4F534A;  // "JSON"
constexpr std::uint32_t kBinChunk = 0x004E4942;   // "BIN\0"
constexpr std::size_t kHeaderSize = 12;
constexpr std::size_t kChunkHeaderSize = 8;
// glTF itself nests a handful of levels; the rest is room for extras. tinygltf converts extras
// recursively, so the limit keeps hostile nesting from exhausting the stack.
constexpr std::size_t kMaxJsonNesting = 128;

// Assembles a little-endian value byte by byte, independent of the machine's byte order and of
// alignment. The caller makes sure that four bytes exist at offset.
std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t offset) {
    const std::uint8_t* p = bytes.data() + offset;
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

bool Fail(std::string* error, std::string text) {
    if (error)
        *error = std::move(text);
    return false;
}

// Zero can stand for failure because an accepted length is at least 21: two headers and one byte
// of JSON.
std::size_t Broken(std::string* error, std::string text) {
    Fail(error, std::move(text));
    return 0;
}

// The container: header, a JSON chunk, an optional BIN chunk, all inside the declared length.
// Returns the declared length (what tinygltf may look at), or 0 when the container is broken.
std::size_t CheckContainer(std::span<const std::uint8_t> bytes, std::string* error) {
    // These 20 bytes cover the fixed fields read below, the last of them at offset 16.
    if (bytes.size() < kHeaderSize + kChunkHeaderSize || ReadU32(bytes, 0) != kMagic)
        return Broken(error, "not a glTF binary");
    if (ReadU32(bytes, 4) != 2)
        return Broken(error, "unsupported glTF binary version " + std::to_string(ReadU32(bytes, 4)));
    const std::uint64_t length = ReadU32(bytes, 8);
    // Bytes beyond the declared length are tolerated and ignored; a declared length beyond the
    // data is not.
    if (length > bytes.size() || length < kHeaderSize + kChunkHeaderSize)
        return Broken(error, "truncated glTF binary");
    // Held in 64 bits so that adding the headers to a length near the 32-bit limit cannot wrap
    // around and pass the check.
    const std::uint64_t jsonLength = ReadU32(bytes, 12);
    const std::uint64_t jsonEnd = kHeaderSize + kChunkHeaderSize + jsonLength;
    if (ReadU32(bytes, 16) != kJsonChunk || jsonLength == 0 || jsonEnd > length)
        return Broken(error, "broken JSON chunk");
    if (jsonEnd < length) {
        // With length 100 and 60 bytes of JSON, jsonEnd is 80, the chunk header ends at 88 and the
        // binary data may take up to 12 bytes. A remainder of 1 to 7 bytes cannot hold a header
        // and is rejected.
        if (jsonEnd + kChunkHeaderSize > length)
            return Broken(error, "broken binary chunk");
        const std::uint64_t binLength = ReadU32(bytes, jsonEnd);
        if (ReadU32(bytes, jsonEnd + 4) != kBinChunk || jsonEnd + kChunkHeaderSize + binLength > length)
            return Broken(error, "broken binary chunk");
    }
    return length;
}

// Embedded images stay encoded: those in buffer views are read (with bounds checks) when a
// texture is made; those in data URIs arrive here already decoded from base64 and are kept.
bool KeepEncodedImage(tinygltf::Image* image, int, std::string*, std::string*, int, int,
                      const unsigned char* bytes, int size, void*) {
    if (image->bufferView < 0 && bytes && size > 0) {
        image->image.assign(bytes, bytes + size);
        // Marks the stored bytes as still encoded rather than as pixels.
        image->as_is = true;
    }
    return true;
}

bool NoFile(const std::string&, void*) {
    return false;
}
std::string SamePath(const std::string& path, void*) {
    return path;
}
bool NoRead(std::vector<unsigned char>*, std::string* error, const std::string& path, void*) {
    // Appended, because tinygltf collects several messages in one string; ReadGlb trims the final
    // newline.
    if (error)
        *error += "external file \"" + path + "\" not read: archives are self-contained\n";
    return false;
}
bool NoWrite(std::string*, const std::string&, const std::vector<unsigned char>&, void*) {
    return false;
}

// Fills parents and roots and rejects trees that are not proper. Code that walks down from the
// roots can then rely on valid child indices, single parents and a bounded depth.
bool BuildTree(GlbModel& glb, std::string* error) {
    const auto& nodes = glb.model.nodes;
    const int count = static_cast<int>(nodes.size());
    glb.parents.assign(nodes.size(), -1);
    for (int index = 0; index < count; ++index) {
        for (const int child : nodes[static_cast<std::size_t>(index)].children) {
            if (child < 0 || child >= count || child == index)
                return Fail(error, "node " + std::to_string(index) + " has an invalid child");
            int& parent = glb.parents[static_cast<std::size_t>(child)];
            // Also catches a node that lists the same child twice, since the second entry finds
            // the parent already set.
            if (parent != -1)
                return Fail(error, "node " + std::to_string(child) + " has more than one parent");
            parent = index;
        }
    }

    std::vector<bool> isRoot(nodes.size(), false);
    // Skips scene entries that are out of range, have a parent or were added before, so each root
    // appears once.
    auto addRoot = [&](int node) {
        if (node >= 0 && node < count && glb.parents[static_cast<std::size_t>(node)] == -1 &&
            !isRoot[static_cast<std::size_t>(node)]) {
            isRoot[static_cast<std::size_t>(node)] = true;
            glb.roots.push_back(node);
        }
    };
    const auto& scenes = glb.model.scenes;
    if (!scenes.empty()) {
        // A missing or out-of-range default scene falls back to the first one.
        const int scene =
            glb.model.defaultScene >= 0 && glb.model.defaultScene < static_cast<int>(scenes.size())
                ? glb.model.defaultScene
                : 0;
        for (const int node : scenes[static_cast<std::size_t>(scene)].nodes)
            addRoot(node);
    } else {
        for (int node = 0; node < count; ++node)
            addRoot(node);
    }

    // With single parents, a walk from parentless nodes cannot loop; it only has to stay shallow.
    std::vector<std::pair<int, int>> stack;
    for (const int root : glb.roots)
        stack.emplace_back(root, 1);
    while (!stack.empty()) {
        const auto [node, depth] = stack.back();
        stack.pop_back();
        // Roots count as level 1, so a chain of exactly kMaxDepth nodes passes.
        if (depth > GlbModel::kMaxDepth)
            return Fail(error,
                        "the node tree is deeper than " + std::to_string(GlbModel::kMaxDepth) + " levels");
        for (const int child : nodes[static_cast<std::size_t>(node)].children)
            stack.emplace_back(child, depth + 1);
    }
    return true;
}

}  // namespace

std::unique_ptr<GlbModel> ReadGlb(std::span<const std::uint8_t> bytes, std::string* error) {
    const std::size_t length = CheckContainer(bytes, error);
    if (length == 0)
        return nullptr;
    const std::string_view json(reinterpret_cast<const char*>(bytes.data()) + kHeaderSize + kChunkHeaderSize,
                                ReadU32(bytes, 12));
    // Has to run before the parser, whose recursion it bounds. The view is valid because
    // CheckContainer has placed the JSON chunk inside the data.
    if (!engine::json::WithinNestingLimit(json, kMaxJsonNesting)) {
        Fail(error, "the JSON chunk nests too deeply");
        return nullptr;
    }

    tinygltf::TinyGLTF loader;
    loader.SetImageLoader(&KeepEncodedImage, nullptr);
    loader.SetFsCallbacks({&NoFile, &SamePath, &NoRead, &NoWrite, nullptr});
    loader.SetStoreOriginalJSONForExtrasAndExtensions(true);
    auto glb = std::make_unique<GlbModel>();
    std::string parseError;
    std::string warning;
    // Passes the declared length instead of the span's size, so trailing bytes stay unseen; it
    // came from a 32-bit field, so the cast loses nothing. Warnings are collected but not
    // reported.
    if (!loader.LoadBinaryFromMemory(&glb->model, &parseError, &warning, bytes.data(),
                                     static_cast<unsigned int>(length), "", tinygltf::REQUIRE_VERSION)) {
        while (!parseError.empty() && parseError.back() == '\n')
            parseError.pop_back();
        Fail(error, parseError.empty() ? "unreadable glTF content" : parseError);
        return nullptr;
    }
    if (!BuildTree(*glb, error))
        return nullptr;
    return glb;
}

}  // namespace engine::archive_detail
