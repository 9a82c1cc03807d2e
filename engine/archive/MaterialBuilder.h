#pragma once

#include <tiny_gltf.h>

#include <array>
#include <functional>

#include "engine/render/Material.h"

namespace engine::archive_detail {

// Maps a glTF material onto the engine's material properties (see ContentArchive). `texture`
// turns a glTF texture index into a decoded texture, or null.
MaterialPtr BuildMaterial(const tinygltf::Material& source, const std::function<TexturePtr(int)>& texture);

// What a primitive without a material is drawn with: "Standard", white.
MaterialPtr DefaultMaterial();

// The glTF texture indices a material samples (base colour, emission), -1 for none.
std::array<int, 2> MaterialTextures(const tinygltf::Material& source);

}  // namespace engine::archive_detail
