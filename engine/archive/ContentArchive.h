#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/render/Texture.h"

namespace engine {

class ArchiveAssetLoad;
class ArchiveLoad;
class ArchiveTemplate;
class WebRequest;

namespace archive_detail {
class ArchiveData;
}

// A content archive: a glTF 2.0 binary (.glb) whose root nodes are named objects (templates) and
// whose images are textures; it may also carry animation clips.
//
// Space: node poses, meshes and clips are turned from glTF's right-handed space into the
// engine's left-handed one by mirroring X (positions and normals (-x, y, z), rotations
// (x, -y, -z, w)); triangles are re-wound so that front faces keep facing out. Texture
// coordinates are kept as the file has them: (0, 0) is the first pixel of the texture's top row.
//
// Materials: shader "Standard", or "Unlit/Texture" for KHR_materials_unlit; base colour factor
// to "_Color", base colour texture to "_MainTex" (tiling and offset from KHR_texture_transform),
// emissive factor to "_EmissionColor", emissive texture to "_EmissionMap"; alpha mode BLEND puts
// the material in the transparent render queue.
//
// Opening parses the file in one step. Images decode on the worker pool (WorkerPool::Shared),
// several at once: an asynchronous opening starts every image's decode as soon as the file is
// parsed, and the asynchronous requests wait for the decodes they need over frames; otherwise an
// image stays encoded until a texture is asked for, and the synchronous calls wait for the
// decodes they start. Content that is broken in one place (a mesh, an image, a clip) is logged
// and left out; only a file that is not a readable archive fails to open. Main thread only.
class ContentArchive {
public:
    // Opening at once, for tools and tests: the archive, or null with *error set.
    static std::shared_ptr<ContentArchive> LoadFromMemory(std::span<const std::uint8_t> bytes,
                                                          std::string name, std::string* error = nullptr);
    static std::shared_ptr<ContentArchive> LoadFromFile(const std::filesystem::path& path,
                                                        std::string* error = nullptr);

    // Opening across frames: the file is read and parsed in the first frame after the call.
    static std::shared_ptr<ArchiveLoad> LoadFromFileAsync(std::filesystem::path path);
    static std::shared_ptr<ArchiveLoad> LoadFromMemoryAsync(std::vector<std::uint8_t> bytes,
                                                            std::string name);
    // From a web request (GET into memory or into a file): waits for it to end, then opens what
    // it fetched; a failed request fails the load with its error text.
    static std::shared_ptr<ArchiveLoad> LoadFromWebRequestAsync(std::shared_ptr<const WebRequest> request);

    ContentArchive(const ContentArchive&) = delete;
    ContentArchive& operator=(const ContentArchive&) = delete;
    ~ContentArchive();

    const std::string& Name() const { return name_; }
    // True until Unload.
    bool IsLoaded() const { return data_ != nullptr; }

    // The assets' names: the templates (root nodes) in file order; an image-only archive (a
    // gallery, a 360-image set, a panorama), which has none, lists its images in file order.
    std::vector<std::string> GetAllAssetNames() const;
    bool Contains(std::string_view name) const;

    // Templates. The synchronous forms prepare everything a copy needs before they return; the
    // asynchronous ones spread that over frames. A name that is not in the archive gives null.
    // LoadAssetAsync of an image's name (one that names no template) decodes that image: the
    // load's Texture() is it, or null with an error when it does not decode.
    std::shared_ptr<ArchiveTemplate> LoadAsset(std::string_view name);
    std::vector<std::shared_ptr<ArchiveTemplate>> LoadAllAssets();
    std::shared_ptr<ArchiveAssetLoad> LoadAssetAsync(std::string name);
    std::shared_ptr<ArchiveAssetLoad> LoadAllAssetsAsync();

    // The first image of that name as a texture, decoded before this returns; null when there is
    // none or it does not decode (logged).
    TexturePtr LoadTexture(std::string_view name);
    // Every image of the archive as a texture, in file order; images that do not decode are
    // logged and left out.
    std::vector<TexturePtr> LoadAllTextures();
    std::shared_ptr<ArchiveAssetLoad> LoadAllTexturesAsync();

    // The archive's animation clips; they stay usable after Unload.
    const std::vector<AnimationClipPtr>& AnimationClips() const { return clips_; }

    // Closes the archive: its templates become invalid and its own references to meshes,
    // materials and textures are dropped (what copies still use lives on with them). With
    // unloadAllLoadedObjects, every object copied from its templates that still exists is
    // destroyed too (at the end of the frame, as Scene::Destroy does).
    void Unload(bool unloadAllLoadedObjects);

    // Drops the meshes, materials and textures that open archives keep but nothing else uses;
    // they are made again from the archive when asked for.
    static void ReleaseUnusedAssets();

private:
    friend class ArchiveRequest;

    ContentArchive(std::string name, std::shared_ptr<archive_detail::ArchiveData> data);
    // What an asynchronous opening does once the file is parsed.
    void StartDecodingImages();
    std::shared_ptr<ArchiveAssetLoad> Prepare(std::vector<std::shared_ptr<ArchiveTemplate>> templates,
                                              std::string error);
    std::shared_ptr<ArchiveAssetLoad> DecodeImage(int image);
    // The index of the first image of that name, -1 when there is none.
    int ImageIndex(std::string_view name) const;

    std::string name_;
    std::shared_ptr<archive_detail::ArchiveData> data_;
    std::vector<AnimationClipPtr> clips_;
};

}  // namespace engine
