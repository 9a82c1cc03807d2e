#pragma once

#include <string>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class MediaPlayer;

// Shows a media player's picture on the mesh of its object (the 360 sphere): on the first bind the
// object's MeshRenderer gets its own copy of its first material, whose texture property then
// follows the player's texture every frame. Unbinding (SetPlayer(nullptr)) or the player going
// away puts the original material back.
class ApplyToMesh : public Component {
public:
    std::string textureProperty = "_MainTex";

    void SetPlayer(MediaPlayer* player);
    MediaPlayer* player() const { return player_.Get(); }

    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Restore();

    Ref<MediaPlayer> player_;
    MaterialPtr original_;
    MaterialPtr own_;
};

}  // namespace engine
