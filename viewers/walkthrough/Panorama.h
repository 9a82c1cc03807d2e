#pragma once

#include <cstdint>
#include <string>

#include "engine/json/Record.h"
#include "engine/math/Math.h"
#include "engine/render/Texture.h"

namespace velmora {

// A panorama of the space settings' "Panoramas" list: one cell of the walk-through grid and the
// archive holding its image. The loaded image is run-time state, never read from or written to
// JSON.
struct Panorama {
    std::string Name;
    engine::Vector3 Position{0.0f};
    engine::Vector2 PositionId{0.0f};  // grid cell: two floats holding whole numbers
    std::string AssetBundle;           // storage path of the panorama's content archive
    ENGINE_JSON_RECORD(Panorama, Name, Position, PositionId, AssetBundle)

    // The archive file of this panorama in the "Panoramas" folder of the project cache, named
    // after the space, the panorama and the file time of the space's time stamp; the folder is
    // created when missing. Empty when the time stamp is not a date and time or the name would
    // leave the folder.
    std::string CachedAssetBundlePath(std::int32_t spaceId, const std::string& timestamp) const;
    // Ready to show: with on-demand loading (the default without a walk-through manager) its
    // archive file exists; without, its texture is set.
    bool Validate(std::int32_t spaceId, const std::string& timestamp) const;

    const engine::TexturePtr& PanoramaTexture() const { return panoramaTexture; }
    void SetPanoramaTexture(engine::TexturePtr texture) { panoramaTexture = std::move(texture); }

    engine::TexturePtr panoramaTexture;
};

}  // namespace velmora
