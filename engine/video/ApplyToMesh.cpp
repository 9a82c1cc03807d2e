/*
 * Binds a player's texture to a private copy of the mesh's first material and undoes this through
 * Restore, which unbinding, loss of the player and destruction all reach.
 */
#include "engine/video/ApplyToMesh.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/video/MediaPlayer.h"

namespace engine {

void ApplyToMesh::SetPlayer(MediaPlayer* player) {
    player_ = player;
    if (!player) {
        Restore();
        return;
    }
    auto* renderer = GetComponent<MeshRenderer>();
    if (!renderer)
        return;
    // A later bind keeps the existing copy; copying again would store the copy as original_ and
    // lose the real one.
    if (!own_) {
        if (renderer->materials.empty())
            renderer->materials.push_back(std::make_shared<Material>());
        original_ = renderer->materials.front();
        own_ = std::make_shared<Material>(*original_);
        renderer->materials.front() = own_;
    }
    own_->SetTexture(textureProperty, player->texture());
}

void ApplyToMesh::LateUpdate() {
    MediaPlayer* player = player_.Get();
    if (!player) {
        Restore();
        return;
    }
    if (own_ && own_->GetTexture(textureProperty) != player->texture())
        own_->SetTexture(textureProperty, player->texture());
}

void ApplyToMesh::OnDestroy() {
    Restore();
}

void ApplyToMesh::Restore() {
    if (!own_)
        return;
    // If other code has since put another material in the first slot, it stays.
    if (auto* renderer = GetComponent<MeshRenderer>();
        renderer && !renderer->materials.empty() && renderer->materials.front() == own_)
        renderer->materials.front() = original_;
    own_.reset();
    original_.reset();
}

}  // namespace engine
