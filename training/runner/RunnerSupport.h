#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/state/VelmoraManager.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "stage/playspace/PlayspaceManager.h"

// Small helpers the runner's four files share: the playspace, and widgets that may be missing.
namespace velmora::runner {

inline PlayspaceManager* Playspace() {
    const VelmoraManager* state = VelmoraManager::Instance();
    return state ? state->playspaceManager.Get() : nullptr;
}

inline void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

// Shows or hides a widget's object.
template <typename T>
void SetActive(const engine::Ref<T>& component, bool active) {
    if (component)
        component->gameObject().SetActive(active);
}

inline void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (text)
        text->text = std::move(value);
}

// Appends the object unless the list holds it already.
template <typename T>
void AddOnce(std::vector<engine::Ref<T>>& list, T& object) {
    if (std::none_of(list.begin(), list.end(),
                     [&](const engine::Ref<T>& entry) { return entry.Get() == &object; }))
        list.emplace_back(object);
}

}  // namespace velmora::runner
