#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/DrawItem.h"
#include "engine/text/TextLayout.h"

namespace engine {

// Text in the world: laid out like UI text (rich-text tags included) in the object's XY plane,
// read from the side its -Z faces. One layout pixel is characterSize / 10 world units. The anchor
// places the text block at the object's origin; alignment lines up the lines within the block.
class TextMesh : public GeneratedRenderer {
public:
    TextMesh() = default;

    std::string text;
    FontPtr font;  // null: Font::Default()
    float fontSize = 13.0f;
    float characterSize = 1.0f;
    float lineSpacing = 1.0f;
    HorizontalAlignment anchorHorizontal = HorizontalAlignment::Left;
    VerticalAlignment anchorVertical = VerticalAlignment::Top;
    HorizontalAlignment alignment = HorizontalAlignment::Left;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    bool richText = true;
    int renderQueue = Material::kTransparentQueue;

    void AppendDrawItems(const Camera& camera, std::vector<DrawItem>& items) override;
    // Rebuilds the mesh when a field changed since the last build; one sub-mesh an atlas page.
    const MeshPtr& mesh();
    const std::vector<MaterialPtr>& materials() const { return materials_; }

private:
    struct Built {
        std::string text;
        FontPtr font;
        float fontSize, characterSize, lineSpacing;
        HorizontalAlignment anchorHorizontal, alignment;
        VerticalAlignment anchorVertical;
        Color color;
        bool richText;
        bool operator==(const Built&) const = default;
    };
    Built Current() const;
    void Rebuild();
    MaterialPtr MaterialFor(const TexturePtr& page);

    MeshPtr mesh_ = std::make_shared<Mesh>();
    std::vector<MaterialPtr> materials_;  // per sub-mesh
    std::vector<MaterialPtr> pageMaterials_;
    std::optional<Built> built_;
};

}  // namespace engine
