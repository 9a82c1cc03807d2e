#include "core/platform/InitPlatform.h"

#include "engine/scene/Scene.h"

namespace velmora {

void InitPlatform::Awake() {
    for (const engine::Ref<engine::SceneObject>& object : destroyOnAwake) {
        if (object) object->SetActive(false);
    }
    for (const engine::Prefab& prefab : instantiateOnAwake) {
        gameObject().scene().Instantiate(prefab).SetName(prefab.name);
    }
}

}  // namespace velmora
