/*
 * Turns one root node of an archive into a prefab and builds its copies. Instantiate passes the
 * prefab to the scene, and the prefab's callback leads back to Build, which has ArchiveData make
 * the tree and then attaches the components the nodes ask for. The template refers to its archive
 * weakly, so templates held elsewhere do not keep an unloaded archive alive.
 */
#include "engine/archive/ArchiveTemplate.h"

#include "engine/archive/ArchiveData.h"
#include "engine/archive/Coordinates.h"
#include "engine/archive/NodeComponents.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"

namespace engine {

ArchiveTemplate::ArchiveTemplate(Token, std::weak_ptr<archive_detail::ArchiveData> archive, int node,
                                 std::string name)
    : archive_(std::move(archive)), node_(node), name_(std::move(name)) {}

std::shared_ptr<ArchiveTemplate> ArchiveTemplate::Create(std::weak_ptr<archive_detail::ArchiveData> archive,
                                                         int node, std::string name) {
    auto created = std::make_shared<ArchiveTemplate>(Token{}, archive, node, name);
    // If the archive is already gone, the pose keeps its defaults: no offset, no rotation, scale
    // 1.
    if (const auto data = archive.lock()) {
        const archive_detail::NodePose pose =
            archive_detail::ReadPose(data->glb().model.nodes[static_cast<std::size_t>(node)]);
        created->localPosition_ = pose.position;
        created->localRotation_ = pose.rotation;
        created->localScale_ = pose.scale;
    }
    // The callback is stored inside the template itself, so a strong reference here would be a
    // cycle and the template would never be freed.
    std::weak_ptr<const ArchiveTemplate> self = created;
    created->prefab_ = Prefab{std::move(name),
                              [self](SceneObject& root) {
                                  if (const auto source = self.lock())
                                      source->Build(root);
                              },
                              true};
    return created;
}

void ArchiveTemplate::Build(SceneObject& root) const {
    // Held until the end of the call, so the archive cannot go away between building the tree and
    // attaching the components.
    const auto data = archive_.lock();
    if (!data) {
        Log::Error("\"" + name_ + "\" cannot be copied: its archive was unloaded");
        return;
    }
    data->Build(*this, root);
    // The images are looked up while `data` is held, during this call only.
    archive_detail::ArchiveData& source = *data;
    // An unknown image name gives null. A known one may wait here for its decode to finish.
    const auto image = [&source](std::string_view name) -> TexturePtr {
        const int index = source.ImageIndex(name);
        return index < 0 ? nullptr : source.ImageTexture(index);
    };
    AttachNodeComponents(root, {clips_, image, data->name()});
}

// Replaces the earlier choice of clips. The match is by root name, so templates that share a name
// get the same clips.
void ArchiveTemplate::SetClips(const std::vector<AnimationClipPtr>& clips) {
    clips_.clear();
    for (const AnimationClipPtr& clip : clips) {
        if (clip->root == name_)
            clips_.push_back(clip);
    }
}

SceneObject& ArchiveTemplate::Instantiate(Scene& scene, SceneObject* parent) const {
    return scene.Instantiate(prefab_, parent);
}

}  // namespace engine
