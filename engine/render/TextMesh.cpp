/*
 * Lays out text and turns its glyphs into quads, grouped by atlas page. mesh() compares a snapshot
 * of the public fields with the one last built from and calls Rebuild when they differ. Rebuild
 * refills the same mesh object and the material list together, so slot n means the same page in
 * both. AppendDrawItems goes through mesh() and then emits one item per material.
 */
#include "engine/render/TextMesh.h"

#include <map>

#include "engine/scene/Transform.h"

namespace engine {

// The values must follow the order in which Built declares its members. renderQueue is left out,
// so changing it alone rebuilds nothing; the draw items read it from the field.
TextMesh::Built TextMesh::Current() const {
    return {text,      font,           fontSize, characterSize, lineSpacing, anchorHorizontal,
            alignment, anchorVertical, color,    richText};
}

const MeshPtr& TextMesh::mesh() {
    // built_ is empty until the first build, so that one happens even with default fields.
    if (!built_ || !(*built_ == Current()))
        Rebuild();
    return mesh_;
}

MaterialPtr TextMesh::MaterialFor(const TexturePtr& page) {
    // Page materials outlive a rebuild, so a page seen before gets the same material again.
    for (const MaterialPtr& material : pageMaterials_) {
        if (material->GetTexture("_MainTex") == page)
            return material;
    }
    auto material = std::make_shared<Material>();
    material->name = "Text";
    material->shader = "GUI/Text";
    material->renderQueue = renderQueue;
    material->SetTexture("_MainTex", page);
    pageMaterials_.push_back(material);
    return material;
}

void TextMesh::Rebuild() {
    built_ = Current();
    TextSettings settings;
    settings.font = font;
    settings.fontSize = fontSize;
    settings.horizontal = alignment;
    // Lines are laid out from the top whatever the anchor; the shift below applies the vertical
    // anchor.
    settings.vertical = VerticalAlignment::Top;
    settings.wrap = false;
    settings.lineSpacing = lineSpacing;
    settings.richText = richText;
    settings.color = color;
    const TextLayout layout = LayoutText(text, settings);

    // The block's extent for the chosen line alignment around x = 0 and below y = 0.
    const float width = layout.width;
    const float left = alignment == HorizontalAlignment::Left     ? 0.0f
                       : alignment == HorizontalAlignment::Center ? -width * 0.5f
                                                                  : -width;
    Vector2 shift{-left, 0.0f};
    if (anchorHorizontal == HorizontalAlignment::Center)
        shift.x -= width * 0.5f;
    else if (anchorHorizontal == HorizontalAlignment::Right)
        shift.x -= width;
    // The block hangs below y = 0, so raising it by its full height puts its bottom edge at the
    // origin.
    if (anchorVertical == VerticalAlignment::Middle)
        shift.y += layout.height * 0.5f;
    else if (anchorVertical == VerticalAlignment::Bottom)
        shift.y += layout.height;
    const float unit = characterSize * 0.1f;

    // Group the glyphs by atlas page: one sub-mesh each.
    std::map<Texture*, std::vector<const TextGlyph*>> byPage;
    // The pointers refer into layout.glyphs, which must stay unchanged until the quads are built.
    for (const TextGlyph& glyph : layout.glyphs)
        byPage[glyph.texture.get()].push_back(&glyph);

    Mesh& mesh = *mesh_;
    mesh.name = "Text";
    mesh.positions.clear();
    mesh.normals.clear();
    mesh.uvs.clear();
    mesh.colors.clear();
    mesh.indices.clear();
    mesh.subMeshes.clear();
    ++mesh.version;
    materials_.clear();
    for (const auto& [page, glyphs] : byPage) {
        const auto first = static_cast<std::uint32_t>(mesh.indices.size());
        for (const TextGlyph* glyph : glyphs) {
            const auto base = static_cast<std::uint32_t>(mesh.positions.size());
            const Vector2 low = (glyph->rect.min() + shift) * unit;
            const Vector2 high = (glyph->rect.max() + shift) * unit;
            mesh.positions.insert(
                mesh.positions.end(),
                {{low.x, low.y, 0}, {low.x, high.y, 0}, {high.x, high.y, 0}, {high.x, low.y, 0}});
            const Rect& uv = glyph->uv;
            mesh.uvs.insert(mesh.uvs.end(), {uv.min(), {uv.x, uv.yMax()}, uv.max(), {uv.xMax(), uv.y}});
            mesh.normals.insert(mesh.normals.end(), 4, Vector3{0, 0, -1});
            mesh.colors.insert(mesh.colors.end(), 4, glyph->color);
            mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
        // Pages with 3 and 2 glyphs give the ranges {0, 18} and {18, 12}, at six indices a glyph.
        mesh.subMeshes.push_back({first, static_cast<std::uint32_t>(mesh.indices.size()) - first});
        // The map key is a raw pointer, so the shared one comes from a glyph of the group.
        materials_.push_back(MaterialFor(glyphs.front()->texture));
    }
    SetLocalBounds(mesh.ComputeBounds());
}

void TextMesh::AppendDrawItems(const Camera&, std::vector<DrawItem>& items) {
    // Has to come before materials_ is read, because a rebuild refills that list.
    const MeshPtr& built = mesh();
    const Matrix4 model = transform().localToWorldMatrix();
    for (std::size_t slot = 0; slot < materials_.size(); ++slot)
        items.push_back({built, slot, materials_[slot], model, renderQueue, 0.0f});
}

}  // namespace engine
