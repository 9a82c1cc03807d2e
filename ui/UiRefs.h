#pragma once

#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIManager.h"

namespace velmora {

// Helpers over the interface's references, any of which may be empty: the scene assembly fills
// them, and a test scene builds only the widgets it needs.

inline void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

// Shows or hides the object a component stands on.
template <typename T>
void SetActive(const engine::Ref<T>& component, bool active) {
    if (component)
        component->gameObject().SetActive(active);
}

// The widget set in use; null before the interface exists.
inline PlatformUI* CurrentSet() {
    UIManager* ui = UIManager::Instance();
    return ui ? ui->CurrentPlatformUI() : nullptr;
}

// Builds `prefab` under `root` and returns the built object's component of type T; null without
// a root or without that component.
template <typename T>
T* InstantiateUnder(engine::Scene& scene, const engine::Prefab& prefab,
                    const engine::Ref<engine::RectTransform>& root) {
    if (!root)
        return nullptr;
    return scene.Instantiate(prefab, &root->gameObject()).GetComponentInChildren<T>(true);
}

}  // namespace velmora
