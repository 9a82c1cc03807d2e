#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/math/Math.h"
#include "engine/scene/Prefab.h"

namespace engine {

class Scene;
class SceneObject;

namespace archive_detail {
class ArchiveData;
}

// A named object of a content archive (one of its root nodes), ready to be copied into a scene.
// A copy is a tree of scene objects named as the nodes are, each with the node's local pose; a
// node with a mesh gets a MeshRenderer with the mesh (one sub-mesh per primitive) and one
// material per primitive; a node with extras gets a NodeExtras component, and the components its
// extras name (engine/archive/NodeComponents.h: an animator of the archive's clips). Meshes,
// materials, textures and clips are shared by every copy of the archive's templates.
//
// The root's own pose starts as the file gives it and may be changed here; later copies take the
// changed pose. Once the archive is unloaded the template is no longer valid and a copy of it
// stays empty (an error is logged).
class ArchiveTemplate : public std::enable_shared_from_this<ArchiveTemplate> {
    struct Token {};

public:
    ArchiveTemplate(Token, std::weak_ptr<archive_detail::ArchiveData> archive, int node, std::string name);

    const std::string& name() const { return name_; }
    bool IsValid() const { return !archive_.expired(); }

    const Vector3& localPosition() const { return localPosition_; }
    const Quaternion& localRotation() const { return localRotation_; }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalPosition(const Vector3& position) { localPosition_ = position; }
    void SetLocalRotation(const Quaternion& rotation) { localRotation_ = rotation; }
    void SetLocalScale(const Vector3& scale) { localScale_ = scale; }

    // The template for Scene::Instantiate, which names the copy after the template with
    // "(Clone)" appended, as it names copies of every template.
    const Prefab& prefab() const { return prefab_; }
    // Scene::Instantiate(prefab(), parent).
    SceneObject& Instantiate(Scene& scene, SceneObject* parent = nullptr) const;

private:
    friend class archive_detail::ArchiveData;
    friend class ContentArchive;
    static std::shared_ptr<ArchiveTemplate> Create(std::weak_ptr<archive_detail::ArchiveData> archive,
                                                   int node, std::string name);
    void Build(SceneObject& root) const;
    // Keeps those of the archive's clips that animate this template.
    void SetClips(const std::vector<AnimationClipPtr>& clips);

    std::weak_ptr<archive_detail::ArchiveData> archive_;
    int node_;
    std::string name_;
    Vector3 localPosition_{0.0f};
    Quaternion localRotation_ = IdentityRotation();
    Vector3 localScale_{1.0f};
    Prefab prefab_;
    std::vector<AnimationClipPtr> clips_;
};

}  // namespace engine
