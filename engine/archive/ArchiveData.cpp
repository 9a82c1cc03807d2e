/*
 * Turns a loaded glTF model into textures, materials and meshes on demand, and builds scene
 * objects from its node trees. Each cache slot has the index its item has in the file, so a result
 * is made once and shared until ReleaseUnused drops it. Images decode on the worker pool, while
 * ImageTexture collects the result and waits if it must. PreparationOf lists the work a template
 * needs so that it can be spread out; Build then mostly finds it done, but makes whatever is still
 * missing.
 */
#include "engine/archive/ArchiveData.h"

#include <algorithm>
#include <chrono>
#include <set>

#include "engine/archive/ArchiveTemplate.h"
#include "engine/archive/Coordinates.h"
#include "engine/archive/MaterialBuilder.h"
#include "engine/archive/MeshBuilder.h"
#include "engine/archive/NodeExtras.h"
#include "engine/log/Log.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/WorkerPool.h"

namespace engine::archive_detail {
namespace {

// The sign is tested before the cast, because glTF references that are absent are -1 here and
// would become a huge unsigned index.
template <typename T>
bool InRange(int index, const std::vector<T>& list) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size();
}

// Drops the cache's reference when it is the only one left.
template <typename T>
void DropUnused(std::shared_ptr<T>& cached) {
    // A count of one means that only the cache still holds the object.
    if (cached && cached.use_count() == 1)
        cached.reset();
}

}  // namespace

// Templates are added after construction because each is given the shared pointer to the data,
// which does not exist yet inside the constructor.
std::shared_ptr<ArchiveData> ArchiveData::Create(std::string name, std::unique_ptr<GlbModel> glb) {
    std::shared_ptr<ArchiveData> data(new ArchiveData(std::move(name), std::move(glb)));
    for (const int root : data->glb_->roots) {
        data->templates_.push_back(ArchiveTemplate::Create(
            data, root, data->glb_->model.nodes[static_cast<std::size_t>(root)].name));
    }
    return data;
}

// The three lists take their sizes from glb_, so glb_ must stay declared before them: members are
// initialised in the order of their declaration.
ArchiveData::ArchiveData(std::string name, std::unique_ptr<GlbModel> glb)
    : name_(std::move(name)),
      glb_(std::move(glb)),
      textures_(glb_->model.images.size()),
      materials_(glb_->model.materials.size()),
      meshes_(glb_->model.meshes.size()) {}

// The span points into the model's own storage, so it is valid only while the model is unchanged.
// The error text is written only on failure, which is how StartDecode tells failure from success.
std::span<const std::uint8_t> ArchiveData::ImageBytes(int index, std::string* error) const {
    const tinygltf::Model& model = glb_->model;
    const tinygltf::Image& image = model.images[static_cast<std::size_t>(index)];
    if (image.as_is)
        return image.image;
    if (!InRange(image.bufferView, model.bufferViews)) {
        *error = image.uri.empty() ? "no image data" : "external image \"" + image.uri + "\" not read";
        return {};
    }
    const tinygltf::BufferView& view = model.bufferViews[static_cast<std::size_t>(image.bufferView)];
    if (!InRange(view.buffer, model.buffers)) {
        *error = "the image's buffer does not exist";
        return {};
    }
    const std::vector<unsigned char>& data = model.buffers[static_cast<std::size_t>(view.buffer)].data;
    // The length is compared with what is left after the offset, because adding the two could wrap
    // around. In a buffer of 100 bytes, offset 90 with length 20 fails since only 10 remain.
    if (view.byteOffset > data.size() || view.byteLength > data.size() - view.byteOffset) {
        *error = "the image lies outside its buffer";
        return {};
    }
    return std::span<const std::uint8_t>(data).subspan(view.byteOffset, view.byteLength);
}

void ArchiveData::StartDecode(int index) {
    if (!InRange(index, textures_))
        return;
    TextureEntry& entry = textures_[static_cast<std::size_t>(index)];
    // Nothing to do for an image that is ready, has failed or is being decoded, so repeated calls
    // start one decode at most.
    if (entry.texture || entry.failed || entry.decoding.valid())
        return;
    std::string error;
    const std::span<const std::uint8_t> bytes = ImageBytes(index, &error);
    if (!error.empty()) {
        // Reported when the texture is asked for, as a failed decode is.
        std::promise<DecodedImage> unreadable;
        // An already fulfilled future lets unreadable images take the same path as failed decodes.
        unreadable.set_value({std::nullopt, std::move(error)});
        entry.decoding = unreadable.get_future();
        return;
    }
    // The task owns a copy of the encoded bytes, so the worker does not read from the model.
    entry.decoding =
        WorkerPool::Shared().Submit([encoded = std::vector<std::uint8_t>(bytes.begin(), bytes.end())] {
            DecodedImage decoded;
            decoded.texture = ImageDecoder::Decode(encoded, &decoded.error);
            return decoded;
        });
}

void ArchiveData::StartAllDecodes() {
    for (std::size_t i = 0; i < textures_.size(); ++i)
        StartDecode(static_cast<int>(i));
}

// Asking for progress also starts any decode that is not yet under way. An index out of range
// counts as done, so the result can reach the size of the list.
std::size_t ArchiveData::DecodesDone(const std::vector<int>& images) {
    std::size_t done = 0;
    for (const int image : images) {
        StartDecode(image);
        if (!InRange(image, textures_)) {
            ++done;
            continue;
        }
        const TextureEntry& entry = textures_[static_cast<std::size_t>(image)];
        // After StartDecode, a missing future means the image is finished or has failed. The wait
        // of zero seconds only polls.
        if (!entry.decoding.valid() ||
            entry.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            ++done;
    }
    return done;
}

TexturePtr ArchiveData::ImageTexture(int index) {
    if (!InRange(index, textures_))
        return nullptr;
    TextureEntry& entry = textures_[static_cast<std::size_t>(index)];
    if (entry.texture || entry.failed)
        return entry.texture;
    StartDecode(index);
    // Blocks until the worker is done. get() also empties the future, so the outcome has to be
    // stored as a texture or a failure; once ReleaseUnused drops the texture, the next request
    // decodes the image again.
    DecodedImage decoded = entry.decoding.get();
    const tinygltf::Image& image = glb_->model.images[static_cast<std::size_t>(index)];
    if (!decoded.texture) {
        // Remembered so that the warning appears once and later calls return null without another
        // decode.
        entry.failed = true;
        Log::Warning(name_ + ": image " + std::to_string(index) + " \"" + image.name +
                     "\" left out: " + decoded.error);
        return nullptr;
    }
    decoded.texture->name = image.name;
    entry.texture = std::make_shared<Texture>(std::move(*decoded.texture));
    return entry.texture;
}

// A glTF texture only names its image, so textures with the same source share one decoded result.
TexturePtr ArchiveData::TextureAt(int index) {
    const auto& textures = glb_->model.textures;
    return InRange(index, textures) ? ImageTexture(textures[static_cast<std::size_t>(index)].source)
                                    : nullptr;
}

MaterialPtr ArchiveData::MaterialAt(int index) {
    if (!InRange(index, materials_)) {
        // Primitives without a material have index -1 and all share this one, made at its first
        // use.
        if (!defaultMaterial_)
            defaultMaterial_ = DefaultMaterial();
        return defaultMaterial_;
    }
    MaterialPtr& cached = materials_[static_cast<std::size_t>(index)];
    if (!cached) {
        // The builder gets its textures through this callback, so they come from the same cache.
        cached = BuildMaterial(glb_->model.materials[static_cast<std::size_t>(index)],
                               [this](int texture) { return TextureAt(texture); });
    }
    return cached;
}

const ArchiveData::MeshEntry& ArchiveData::MeshAt(int index) {
    // Static, because the method returns a reference that must outlive the call.
    static const MeshEntry kNone{true, nullptr, {}};
    if (!InRange(index, meshes_))
        return kNone;
    MeshEntry& entry = meshes_[static_cast<std::size_t>(index)];
    // Tested instead of the mesh pointer, so a mesh that came out null is not built again at every
    // request.
    if (!entry.built) {
        entry.mesh = BuildMesh(glb_->model, index, name_, entry.materials);
        entry.built = true;
    }
    return entry;
}

// The list is its own queue: it grows while the loop walks it, so each parent stands before its
// children.
std::vector<int> ArchiveData::Subtree(int root) const {
    std::vector<int> nodes{root};
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        for (const int child : glb_->model.nodes[static_cast<std::size_t>(nodes[i])].children)
            nodes.push_back(child);
    }
    return nodes;
}

// The first of several equal names wins. The -1 for no match is an index that ImageTexture answers
// with null.
int ArchiveData::ImageIndex(std::string_view name) const {
    const auto& images = glb_->model.images;
    const auto found = std::find_if(images.begin(), images.end(),
                                    [name](const tinygltf::Image& image) { return image.name == name; });
    return found == images.end() ? -1 : static_cast<int>(found - images.begin());
}

ArchiveData::Preparation ArchiveData::PreparationOf(const ArchiveTemplate& root) {
    const tinygltf::Model& model = glb_->model;
    // Sets, because nodes share meshes and meshes share materials: ten nodes with the same mesh
    // lead to one step.
    std::set<int> meshes;
    for (const int node : Subtree(root.node_)) {
        if (InRange(model.nodes[static_cast<std::size_t>(node)].mesh, model.meshes))
            meshes.insert(model.nodes[static_cast<std::size_t>(node)].mesh);
    }
    std::set<int> materials;
    for (const int mesh : meshes) {
        for (const tinygltf::Primitive& primitive : model.meshes[static_cast<std::size_t>(mesh)].primitives) {
            if (InRange(primitive.material, model.materials))
                materials.insert(primitive.material);
        }
    }
    std::set<int> images;
    for (const int material : materials) {
        for (const int texture : MaterialTextures(model.materials[static_cast<std::size_t>(material)])) {
            if (InRange(texture, model.textures))
                images.insert(model.textures[static_cast<std::size_t>(texture)].source);
        }
    }

    // Images first: the materials that follow only look them up.
    Preparation preparation;
    // Finished and failed images need no step. The indices are also listed apart, in the form
    // DecodesDone takes to follow their decodes.
    for (const int image : images) {
        if (InRange(image, textures_) && !textures_[static_cast<std::size_t>(image)].texture &&
            !textures_[static_cast<std::size_t>(image)].failed) {
            preparation.images.push_back(image);
            // The step keeps only the index and gets the data when it runs, so a list of steps
            // does not keep the archive alive.
            preparation.work.emplace_back([image](ArchiveData& data) { data.ImageTexture(image); });
        }
    }
    for (const int material : materials) {
        if (!materials_[static_cast<std::size_t>(material)])
            preparation.work.emplace_back([material](ArchiveData& data) { data.MaterialAt(material); });
    }
    for (const int mesh : meshes) {
        if (!meshes_[static_cast<std::size_t>(mesh)].built)
            preparation.work.emplace_back([mesh](ArchiveData& data) { data.MeshAt(mesh); });
    }
    return preparation;
}

void ArchiveData::Fill(int index, SceneObject& object) {
    const tinygltf::Node& node = glb_->model.nodes[static_cast<std::size_t>(index)];
    if (!node.extras_json_string.empty())
        object.AddComponent<NodeExtras>().json = node.extras_json_string;
    if (node.mesh < 0)
        return;
    // The reference stays good through the MaterialAt calls below, which leave the mesh list
    // alone.
    const MeshEntry& entry = MeshAt(node.mesh);
    if (!entry.mesh)
        return;
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetMesh(entry.mesh);
    for (const int material : entry.materials)
        renderer.materials.push_back(MaterialAt(material));
}

// The root's pose comes from the template, while the nodes below it take theirs from the file.
void ArchiveData::Build(const ArchiveTemplate& source, SceneObject& root) {
    Transform& transform = root.transform();
    transform.SetLocalPosition(source.localPosition());
    transform.SetLocalRotation(source.localRotation());
    transform.SetLocalScale(source.localScale());
    Fill(source.node_, root);

    // Children are made in file order under each parent; the stack only orders the descent.
    std::vector<std::pair<int, SceneObject*>> pending{{source.node_, &root}};
    while (!pending.empty()) {
        const auto [node, object] = pending.back();
        pending.pop_back();
        for (const int child : glb_->model.nodes[static_cast<std::size_t>(node)].children) {
            const tinygltf::Node& childNode = glb_->model.nodes[static_cast<std::size_t>(child)];
            SceneObject& created = object->CreateChild(childNode.name);
            const NodePose pose = ReadPose(childNode);
            created.transform().SetLocalPosition(pose.position);
            created.transform().SetLocalRotation(pose.rotation);
            created.transform().SetLocalScale(pose.scale);
            Fill(child, created);
            pending.emplace_back(child, &created);
        }
    }

    // Forgets copies destroyed elsewhere, so the list does not grow with every instance ever made.
    std::erase_if(copies_, [](const Ref<SceneObject>& copy) { return !copy; });
    copies_.emplace_back(root);
}

void ArchiveData::DestroyCopies() {
    // The member list is emptied before the first Destroy, so the loop runs over a list nothing
    // else can change.
    for (const Ref<SceneObject>& copy : std::exchange(copies_, {})) {
        if (SceneObject* object = copy.Get())
            object->scene().Destroy(object);
    }
}

void ArchiveData::ReleaseUnused() {
    // Materials first: a material that goes releases its hold on its textures.
    for (MaterialPtr& material : materials_)
        DropUnused(material);
    DropUnused(defaultMaterial_);
    for (TextureEntry& entry : textures_)
        DropUnused(entry.texture);
    for (MeshEntry& entry : meshes_) {
        // A fresh entry also clears the built flag, so the next MeshAt builds the mesh again. An
        // entry whose mesh came out null keeps its flag and is not retried.
        if (entry.mesh && entry.mesh.use_count() == 1)
            entry = MeshEntry{};
    }
}

}  // namespace engine::archive_detail
