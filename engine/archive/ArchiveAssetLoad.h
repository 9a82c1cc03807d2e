#pragma once

#include <memory>
#include <vector>

#include "engine/archive/ArchiveOperation.h"
#include "engine/render/Texture.h"

namespace engine {

class ArchiveTemplate;
class ContentArchive;

// An asynchronous request for an archive's templates (LoadAssetAsync, LoadAllAssetsAsync) or
// textures (LoadAllTexturesAsync, LoadAssetAsync of an image's name). Images decode on worker threads while
// the frames go on; the rest of the work (building meshes and materials) is spread over frames. When done,
// the results are filled; a template that is not in the archive gives an empty result and an error text.
class ArchiveAssetLoad : public ArchiveOperation {
public:
    // The first template asked for, or null.
    std::shared_ptr<ArchiveTemplate> Asset() const { return assets_.empty() ? nullptr : assets_.front(); }
    const std::vector<std::shared_ptr<ArchiveTemplate>>& AllAssets() const { return assets_; }
    const std::vector<TexturePtr>& Textures() const { return textures_; }
    // The first texture, or null.
    TexturePtr Texture() const { return textures_.empty() ? nullptr : textures_.front(); }

private:
    friend class ContentArchive;

    std::vector<std::shared_ptr<ArchiveTemplate>> assets_;
    std::vector<TexturePtr> textures_;
};

}  // namespace engine
