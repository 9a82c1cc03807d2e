/*
 * Turns a sprite into a four-vertex quad and hands it out as one draw item. Refresh compares the
 * sprite's fields and the colour with those of the last build, so a direct change to either is
 * picked up when the mesh is next asked for or drawn.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/scene/Transform.h"

namespace engine {

SpriteRenderer::SpriteRenderer() : mesh_(std::make_shared<Mesh>()), material_(std::make_shared<Material>()) {
    mesh_->name = "Sprite";
    material_->shader = "Sprites/Default";
    material_->renderQueue = Material::kTransparentQueue;
}

void SpriteRenderer::SetSprite(SpritePtr sprite) {
    sprite_ = std::move(sprite);
    Refresh();
}

const MeshPtr& SpriteRenderer::Refresh() {
    // The check for positions forces the first build, even for a sprite whose fields equal those
    // of the default built_.
    const bool same = sprite_ && built_.texture == sprite_->texture && built_.rect == sprite_->rect &&
                      built_.pivot == sprite_->pivot && built_.pixelsPerUnit == sprite_->pixelsPerUnit &&
                      builtColor_ == color && !mesh_->positions.empty();
    // With no sprite the mesh keeps its last quad; AppendDrawItems is what leaves it undrawn.
    if (same || !sprite_)
        return mesh_;
    built_ = *sprite_;
    builtColor_ = color;
    const Vector2 size = sprite_->worldSize();
    // A 2 x 1 unit sprite with pivot (0.5, 0) spans x from -1 to 1 and y from 0 to 1.
    const Vector2 low = -sprite_->pivot * size;
    const Vector2 high = low + size;
    const Rect uv = sprite_->uvRect();
    Mesh& mesh = *mesh_;
    mesh.positions = {{low.x, low.y, 0}, {low.x, high.y, 0}, {high.x, high.y, 0}, {high.x, low.y, 0}};
    mesh.uvs = {uv.min(), {uv.x, uv.yMax()}, uv.max(), {uv.xMax(), uv.y}};
    mesh.normals.assign(4, Vector3{0, 0, -1});
    mesh.colors.assign(4, color);
    mesh.indices = {0, 1, 2, 0, 2, 3};
    mesh.subMeshes = {{0, 6}};
    ++mesh.version;
    SetLocalBounds(mesh.ComputeBounds());
    material_->SetTexture("_MainTex", sprite_->texture);
    return mesh_;
}

void SpriteRenderer::AppendDrawItems(const Camera&, std::vector<DrawItem>& items) {
    if (!sprite_ || !sprite_->texture)
        return;
    items.push_back(
        {Refresh(), 0, material_, transform().localToWorldMatrix(), material_->renderQueue, 0.0f});
}

}  // namespace engine
