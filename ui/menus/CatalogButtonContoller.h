#pragma once

#include <cstdint>
#include <optional>

#include "content_loading/records/SpawnableObject.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace velmora {

// One item button of the catalogue. It is bound to a catalogue entry (a copy of the project
// record's SpawnableObject, so the binding never points into a record that a later load replaces)
// and shows the entry's button texture, and its name when the scene gives it a label. A press
// loads the entry's model through the loader and then asks the command director to spawn it at
// the playspace's lastSpawnPosition or, when an interactable was active at the press, to replace
// that one; then every menu closes.
//
// The press decides spawn or replace and captures the active interactable's id at once; the
// replace runs only when the registry still holds that id when the model has loaded (a press
// whose interactable has gone by then does nothing). Lives on a button of the catalogue page;
// the menu manager lists it in CatalogButtons.
class CatalogButtonContoller : public engine::Component,
                               public engine::IPointerDownHandler,
                               public engine::IPointerEnterHandler,
                               public engine::IPointerExitHandler,
                               public engine::IFocusHandler {
public:
    std::int32_t id = 0;
    engine::Ref<engine::Image> buttonImage;
    engine::Ref<engine::Text> nameLabel;  // the entry's name; none leaves the picture alone
    bool focus = false;
    bool selectedStatus = false;
    std::optional<velmora::SpawnableObject> spawnableObject;  // none until bound
    engine::Task lastCoroutine;                               // never used
    float currentTapAndHoldTime = 0.0f;                       // never used

    const velmora::SpawnableObject* SpawnableObject() const {
        return spawnableObject ? &*spawnableObject : nullptr;
    }
    // Binds the entry without the type test, then shows its texture.
    void SetSpawnableObject(const velmora::SpawnableObject& entry);
    // Keeps the entry only when it is a catalogue object; anything else (a space, null) leaves the
    // button without an entry and without a picture.
    void SetSpawnable(const SpawnableBase* spawnable);
    // A sprite of the whole button texture (pivot at the centre, 100 pixels per unit) on
    // buttonImage; no entry or no texture clears the sprite.
    void ApplyTextures();
    void ButtonSelected();
    void ResetButtonState() { selectedStatus = false; }

    void OnFocusEnter() override { focus = true; }
    // Clears the focus and stops the playspace's tap-and-hold timer.
    void OnFocusExit() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
};

}  // namespace velmora
