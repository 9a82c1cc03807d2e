/*
 * Collects rectangles after a delay and gives each a collider; children added to the two parents
 * after that moment get none.
 */
#include "ui/buttons/UIBtnsColliderAdder.h"

#include "engine/physics/BoxCollider.h"
#include "engine/ui/RectTransform.h"

namespace velmora {
namespace {

// Appends, so entries already in the list stay and get boxes too.
void AddChildren(const engine::Ref<engine::SceneObject>& parent,
                 std::vector<engine::Ref<engine::RectTransform>>& into) {
    if (!parent)
        return;
    for (std::size_t i = 0; i < parent->childCount(); ++i)
        into.emplace_back(engine::RectTransform::Of(*parent->GetChild(i)));
}

}  // namespace

void UIBtnsColliderAdder::Start() {
    StartTask(AddColliders());
}

engine::Task UIBtnsColliderAdder::AddColliders() {
    co_await engine::WaitForSeconds(kDelay);
    AddChildren(spaces, uiObjects);
    AddChildren(users, uiObjects);
    for (const engine::Ref<engine::RectTransform>& rect : uiObjects) {
        if (!rect)
            continue;
        // No check is made for an existing box, so a rectangle listed twice gets two.
        auto& box = rect->gameObject().AddComponent<engine::BoxCollider>();
        // Copied once: a 200 by 50 rectangle gets a 200 by 50 by 0.01 box, which does not follow
        // later resizing.
        box.size = {rect->sizeDelta().x, rect->sizeDelta().y, kDepth};
    }
}

}  // namespace velmora
