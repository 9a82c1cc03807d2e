#pragma once

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/archive/GlbReader.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class ArchiveTemplate;
}

namespace engine::archive_detail {

// What an open archive holds: the parsed file, its templates, the meshes, materials and textures
// made from it so far (shared by every copy), and the copies made of its templates. Images decode
// on the shared worker pool, each from its own copy of the encoded bytes, so that an archive
// destroyed while decodes run leaves them nothing to read; everything else is main-thread only.
class ArchiveData : public std::enable_shared_from_this<ArchiveData> {
public:
    using Work = std::function<void(ArchiveData&)>;

    // What readying a template takes: its images' decodes, to be done before the work runs (the
    // work then waits for nothing), and the work itself: taking up each decoded image, then
    // building each material and mesh, in pieces small enough to spread over frames.
    struct Preparation {
        std::vector<int> images;
        std::vector<Work> work;
    };

    static std::shared_ptr<ArchiveData> Create(std::string name, std::unique_ptr<GlbModel> glb);

    const std::string& name() const { return name_; }
    const GlbModel& glb() const { return *glb_; }
    const std::vector<std::shared_ptr<ArchiveTemplate>>& templates() const { return templates_; }

    // The decoded image; null (logged once) when it does not decode. Waits for its decode,
    // which starts here when nothing started it before.
    TexturePtr ImageTexture(int image);
    std::size_t imageCount() const { return glb_->model.images.size(); }
    // The index of the first image of that name, -1 when there is none.
    int ImageIndex(std::string_view name) const;

    // Starts decoding the image unless it is decoded, failed or under way.
    void StartDecode(int image);
    void StartAllDecodes();
    // Starts what the images still need; how many of them ImageTexture gives without waiting.
    std::size_t DecodesDone(const std::vector<int>& images);

    // Whatever copying the template would otherwise decode or build: each image, material and
    // mesh its tree uses that is not made yet.
    Preparation PreparationOf(const ArchiveTemplate& root);

    // Builds the copy's tree below `root` (the object Scene::Instantiate made) and records it.
    void Build(const ArchiveTemplate& source, SceneObject& root);
    void DestroyCopies();
    void ReleaseUnused();

private:
    struct MeshEntry {
        bool built = false;
        MeshPtr mesh;
        std::vector<int> materials;  // glTF material index per sub-mesh
    };
    struct DecodedImage {
        std::optional<Texture> texture;
        std::string error;
    };
    struct TextureEntry {
        TexturePtr texture;
        bool failed = false;
        std::future<DecodedImage> decoding;  // valid while not taken up
    };

    ArchiveData(std::string name, std::unique_ptr<GlbModel> glb);

    TexturePtr TextureAt(int texture);
    MaterialPtr MaterialAt(int material);
    const MeshEntry& MeshAt(int mesh);
    std::span<const std::uint8_t> ImageBytes(int image, std::string* error) const;
    void Fill(int node, SceneObject& object);
    std::vector<int> Subtree(int root) const;

    std::string name_;
    std::unique_ptr<GlbModel> glb_;
    std::vector<std::shared_ptr<ArchiveTemplate>> templates_;
    std::vector<TextureEntry> textures_;
    std::vector<MaterialPtr> materials_;
    MaterialPtr defaultMaterial_;
    std::vector<MeshEntry> meshes_;
    std::vector<Ref<SceneObject>> copies_;
};

}  // namespace engine::archive_detail
