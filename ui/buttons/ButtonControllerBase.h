#pragma once

#include "content_loading/records/SpawnableSpace.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "ui/buttons/ISpawnableButton.h"

namespace velmora {

// The base of the space buttons: the bound space and the texture it announces. Setting Space keeps
// the record and subscribes ApplyTextures to its OnLoadComplete; the subscription is removed when
// another space is bound, when the button is disabled and when it is destroyed. The bound record
// belongs to the project record and must outlive the binding: whoever binds a button rebinds or
// destroys it before the project goes.
class ButtonControllerBase : public engine::Component, public ISpawnableButton {
public:
    SpawnableSpace* space = nullptr;

    SpawnableSpace* Space() const { return space; }
    void SetSpace(SpawnableSpace* bound);

    void SetSpawnable(SpawnableBase* spawnable) override = 0;
    virtual void ApplyTextures(const engine::TexturePtr& texture) = 0;

    void OnDestroy() override;

protected:
    void SubscribeTextures(bool on);

private:
    void OnSpaceTexture(const engine::TexturePtr& texture) { ApplyTextures(texture); }
    bool subscribed_ = false;
};

}  // namespace velmora
