#pragma once

#include "content_loading/records/SpawnableObject.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "ui/buttons/GazeButton.h"
#include "ui/buttons/ISpawnableButton.h"

namespace engine {
class TimelinePlayer;
}  // namespace engine

namespace velmora {

// A 3D button in the scene that spawns its catalogue object (or replaces the active interactable
// with it): gaze shows its outline and grows it toward its hover scale; a click plays the select
// sound and its click animation and 0.2 s later asks the command director to spawn the object at
// the current widget set's menu manager (or to replace the active interactable), closes the menus
// and raises OnSelect. Unlike the space button a second click starts a second selection.
//
// Its fields and the gaze behaviour it shares with the space button are in GazeButton; what is its
// own is the object binding and its texture subscription, the click animation, the icon's original
// colour, the growth on hover and the outline always hidden on focus exit. The bound record belongs
// to the project record and must outlive the binding (see ButtonControllerBase). With `isEnabled`
// false it keeps the disabled look and forgets its outline and click animation.
class ObjectButtonController : public engine::Component, public ISpawnableButton, public GazeButton {
public:
    engine::Vector3 originalScale{1.0f};
    engine::Ref<engine::TimelinePlayer> clickAnimation;
    engine::Color iconOriginalColor;
    velmora::SpawnableObject* spawnableObject = nullptr;

    velmora::SpawnableObject* SpawnableObject() const { return spawnableObject; }
    // Binds the object and subscribes ApplyTextures to its OnLoadComplete.
    void SetSpawnableObject(velmora::SpawnableObject* bound);

    void Start() override { GazeButton::Start(); }
    void Update() override { GazeButton::Update(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Binds a SpawnableObject; refuses a SpawnableSpace with an engine error line.
    void SetSpawnable(SpawnableBase* spawnable) override;
    void OnInputClicked() override;
    void OnSelectEvent() override;
    void SelectButton();
    void showSelection();
    void LoseSelection();

protected:
    engine::Component& AsComponent() override { return *this; }
    void OnLooksTaken() override;
    void OnGazeFrame(float progress) override;
    void AfterSelectEvent() override { OnSelect.Invoke(); }

private:
    void SubscribeTextures(bool on);
    void OnObjectTexture(const engine::TexturePtr& texture) { ApplyTextures(texture); }
    bool subscribed_ = false;
};

}  // namespace velmora
