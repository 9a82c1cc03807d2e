/*
 * Translates glTF materials into engine materials by filling named colour and texture properties.
 * BuildMaterial does the mapping and fetches pixels through the caller's texture callback, so
 * nothing here decodes an image. MaterialTextures reports the same two texture indices that
 * BuildMaterial asks the callback for, so a texture added to one has to be added to the other.
 */
#include "engine/archive/MaterialBuilder.h"

#include "engine/archive/GltfAccessor.h"

namespace engine::archive_detail {
namespace {

// Fewer than three numbers give opaque white, the neutral factor; three give alpha 1.
Color ColorFrom(const std::vector<double>& factor) {
    if (factor.size() < 3)
        return {1.0f, 1.0f, 1.0f, 1.0f};
    return {ToFloat(factor[0]), ToFloat(factor[1]), ToFloat(factor[2]),
            factor.size() > 3 ? ToFloat(factor[3]) : 1.0f};
}

// Leaves out untouched unless both numbers are good, so the caller's default survives a missing or
// malformed key.
bool ReadVector2(const tinygltf::Value& object, const char* key, Vector2& out) {
    if (!object.IsObject() || !object.Has(key))
        return false;
    const tinygltf::Value& array = object.Get(key);
    if (array.ArrayLen() != 2 || !array.Get(0).IsNumber() || !array.Get(1).IsNumber())
        return false;
    out = Vector2(ToFloat(array.Get(0).GetNumberAsDouble()), ToFloat(array.Get(1).GetNumberAsDouble()));
    return true;
}

void SetTexture(Material& material, const char* property, const tinygltf::TextureInfo& info,
                const std::function<TexturePtr(int)>& texture) {
    // The slot is created only after a texture was obtained, so a failed decode leaves no empty
    // entry in the map.
    TexturePtr decoded = info.index >= 0 ? texture(info.index) : nullptr;
    if (!decoded)
        return;
    Material::TextureSlot& slot = material.textures[property];
    slot.texture = std::move(decoded);
    const auto transform = info.extensions.find("KHR_texture_transform");
    if (transform != info.extensions.end()) {
        // Scale is read before the flip because the flip uses it: a scale.y of 0.5 with an
        // offset.y of 0 becomes 1 - 0.5 - 0 = 0.5.
        ReadVector2(transform->second, "scale", slot.scale);
        ReadVector2(transform->second, "offset", slot.offset);
        // The same transform with v counted from the image's bottom row, as the engine does.
        slot.offset.y = 1.0f - slot.scale.y - slot.offset.y;
    }
}

}  // namespace

MaterialPtr BuildMaterial(const tinygltf::Material& source, const std::function<TexturePtr(int)>& texture) {
    auto material = std::make_shared<Material>();
    material->name = source.name;
    material->shader = source.extensions.count("KHR_materials_unlit") ? "Unlit/Texture" : "Standard";
    material->SetColor("_Color", ColorFrom(source.pbrMetallicRoughness.baseColorFactor));
    SetTexture(*material, "_MainTex", source.pbrMetallicRoughness.baseColorTexture, texture);
    // A short emissive list must mean black; ColorFrom alone would return white and make the
    // material glow.
    Color emission = source.emissiveFactor.size() >= 3 ? ColorFrom(source.emissiveFactor) : Color{0, 0, 0, 1};
    emission.a = 1.0f;
    material->SetColor("_EmissionColor", emission);
    SetTexture(*material, "_EmissionMap", source.emissiveTexture, texture);
    if (source.alphaMode == "BLEND")
        material->renderQueue = Material::kTransparentQueue;
    return material;
}

MaterialPtr DefaultMaterial() {
    auto material = std::make_shared<Material>();
    material->name = "Default";
    material->SetColor("_Color", {1.0f, 1.0f, 1.0f, 1.0f});
    return material;
}

std::array<int, 2> MaterialTextures(const tinygltf::Material& source) {
    return {source.pbrMetallicRoughness.baseColorTexture.index, source.emissiveTexture.index};
}

}  // namespace engine::archive_detail
