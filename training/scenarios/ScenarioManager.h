#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Singleton.h"
#include "engine/tasks/Task.h"
#include "training/records/Scenario.h"

namespace engine {
class AudioSource;
class TimelinePlayer;
}  // namespace engine

namespace velmora {

class ScenarioButtonControllerBase;
struct SpaceAssetData;

// The scenarios of the loaded space. On every space load it resolves the space's scenario records
// against the freshly loaded models (the scenario object and look-at target in the real-scale
// model, the position object in the dollhouse model), hides the scenario objects and builds one
// button per resolved scenario under the button container, one frame after the load. A button
// asks the director to load the scenario's space with its title; the director's load command then
// starts the scenario here: the meeple goes to the position object, and after the start delay (and
// sound) the scenario object shows and its timeline plays; its end hides the object again.
//
// A record resolves again on every load, replacing its earlier entry in allScenarios; a new load
// stops a button build still waiting for its frame. Thumbnails are the files named by
// Scenario::CachedThumbnailPath; one that is not there is fetched from the storage address of the
// record's "Thumbnail" into that file, then shown on its button. A start whose scenario object is
// already shown does nothing (that scenario plays), so nothing waits for an end that may not come;
// new starts are open again once the started object shows, with or without a timeline.
class ScenarioManager : public engine::Singleton<ScenarioManager> {
public:
    // Settings (scene).
    bool syncMatchedScenarios = false;
    float buttonSpacing = -0.1f;
    float scenarioPlayDelay = 3.0f;
    bool showDirection = true;
    bool enableAudioSFX = true;
    engine::Ref<engine::AudioSource> scenarioStartSFX;
    // The button sets of head-mounted (XR) and screen mode. Without screen parts set in the scene
    // the current widget set's scenario parts (PlatformUI) are taken when the manager starts.
    engine::Ref<engine::SceneObject> buttonsContainerXR, buttonsVisualRootXR;
    engine::Prefab buttonPrefabXR;
    engine::Ref<engine::SceneObject> buttonsContainerPC, buttonsVisualRootPC;
    engine::Prefab buttonPrefabPC;
    // The set in use: XR when the head-mounted display is active when the manager starts.
    engine::Ref<engine::SceneObject> buttonsContainer, buttonsVisualRoot;
    engine::Prefab buttonPrefab;

    // State.
    bool canStartScenario = true;
    std::map<const engine::SceneObject*, engine::Ref<ScenarioButtonControllerBase>> allButtons;
    std::optional<Scenario> currentScenario;
    std::string lastActivatedScenarioTitle;
    std::vector<std::map<std::int32_t, Scenario>> allScenarios;

    bool CanStartScenario() const { return canStartScenario; }
    const std::map<const engine::SceneObject*, engine::Ref<ScenarioButtonControllerBase>>& AllButtons()
        const {
        return allButtons;
    }

    // OnSpaceLoadComplete: clears the buttons and, for a space with scenarios, builds them a frame later.
    void LoadSpaceScenarios(const SpaceAssetData& space);
    void ValidateAndSpawnScenarioButtons(const SpaceAssetData& space);
    void CreateScenarioButton(const SpaceAssetData& space, Scenario& scenario);

    // Starts the scenario of that title resolved in that space; nothing while another start runs
    // or when there is none.
    void StartScenario(std::int32_t spaceId, const std::string& scenarioTitle);
    // Stops the current scenario's timeline, which ends the scenario.
    void StopCurrentScenario();
    // The end of a scenario's timeline.
    void EnableScenarioLoad(engine::TimelinePlayer& player);
    void ResetScenarios();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Task BuildButtonsNextFrame(SpaceAssetData space);
    engine::Task PressLastActivated(std::string title);
    engine::Task PointFinderLater(engine::Ref<engine::SceneObject> target);
    engine::Task PlayScenario(std::string title);
    // The scenario of the entry, with its objects still alive.
    Scenario* FindResolved(std::int32_t spaceId, const std::string& title);
    void RecordResolved(std::int32_t spaceId, const Scenario& scenario);
    void ForgetResolved(std::int32_t spaceId, const std::string& title);
    void HideScenarioSiblings(std::int32_t spaceId, engine::SceneObject& object);
    void PlaceMeeple(const Scenario& scenario);
    void ShowThumbnail(ScenarioButtonControllerBase& button, const std::string& path,
                       const Scenario& scenario);
    void ClearButtons();
    void ChooseButtonSet();

    engine::Task buildingButtons_;
    engine::Task playing_;
    engine::Task pointingFinder_;
};

}  // namespace velmora
