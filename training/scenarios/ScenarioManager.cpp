/*
 * Turns the scenarios of a loaded space into buttons and plays one scenario at a time on request.
 * A space load clears the old buttons and, a frame later, looks up each scenario's objects in the
 * space's two models, records those found in allScenarios and creates the buttons. StartScenario
 * works from these records: it hides the scenarios beside the chosen one, moves the meeple and
 * shows the object after a delay. canStartScenario blocks further starts during that delay, and
 * currentScenario holds the running scenario until its timeline ends or it is stopped.
 */
#include "training/scenarios/ScenarioManager.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "collaboration/NetworkDirector.h"
#include "content_loading/download/DownloadManager.h"
#include "content_loading/records/SpaceAssetData.h"
#include "core/config/APIManager.h"
#include "core/events/EventManager.h"
#include "core/extensions/CustomExtensions.h"
#include "core/service/StorageAddress.h"
#include "core/state/VelmoraManager.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/render/ImageDecoder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "stage/playspace/PlayspaceManager.h"
#include "training/direction/FindPanel.h"
#include "training/scenarios/ScenarioButtonControllerBase.h"
#include "ui/PlatformUI.h"
#include "ui/UIManager.h"

namespace velmora {
namespace {

constexpr float kFinderDelay = 0.2f;

// A missing model or an empty name counts as not found, so callers need only one null check.
engine::SceneObject* FindNode(const engine::SceneObject* model, const std::string& name) {
    return model && !name.empty() ? CustomExtensions::FindDeepChild(*model, name) : nullptr;
}

engine::TimelinePlayer* FirstTimeline(const engine::SceneObject* object) {
    return object ? object->GetComponentInChildren<engine::TimelinePlayer>(true) : nullptr;
}

// The picture in the file, or null (logged) when it cannot be read or decoded.
engine::TexturePtr ReadThumbnail(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // An unreadable file returns null like an undecodable one; both callers then log the missing
    // texture with its path.
    if (!in)
        return nullptr;
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    std::string error;
    std::optional<engine::Texture> decoded = engine::ImageDecoder::Decode(bytes, &error);
    if (!decoded) {
        engine::Log::Error("Scenario thumbnail " + path + " does not decode: " + error);
        return nullptr;
    }
    return std::make_shared<engine::Texture>(std::move(*decoded));
}

void LogMissingTexture(const std::string& path) {
    engine::Log::Error("Texture is null: " + path);
}

// Space id and title together identify a scenario: the same title in two spaces means two separate
// records.
bool SameScenario(const std::map<std::int32_t, Scenario>& entry, std::int32_t spaceId,
                  const std::string& title) {
    const auto found = entry.find(spaceId);
    return found != entry.end() && found->second.Title == title;
}

}  // namespace

// ---- Life cycle ----

void ScenarioManager::Start() {
    ChooseButtonSet();
}

void ScenarioManager::OnEnable() {
    if (EventManager* hub = EventManager::Instance())
        hub->OnSpaceLoadComplete.Add({this, &ScenarioManager::LoadSpaceScenarios});
}

void ScenarioManager::OnDisable() {
    if (EventManager* hub = EventManager::Instance())
        hub->OnSpaceLoadComplete.Remove({this, &ScenarioManager::LoadSpaceScenarios});
}

// The XR set with a head-mounted display, else the screen set; screen parts the scene left empty
// come from the current widget set.
void ScenarioManager::ChooseButtonSet() {
    // The choice is made once: as soon as a container is set, later calls change nothing. While
    // none is available, each space load tries again.
    if (buttonsContainer)
        return;
    if (engine::EventSystem::IsHeadMountedDisplayActive()) {
        buttonsContainer = buttonsContainerXR;
        buttonsVisualRoot = buttonsVisualRootXR;
        buttonPrefab = buttonPrefabXR;
        return;
    }
    UIManager* ui = UIManager::Instance();
    // A missing screen container makes all three screen parts come from the widget set, so
    // container, panel and template belong together.
    if (const PlatformUI* set = ui && !buttonsContainerPC ? ui->CurrentPlatformUI() : nullptr) {
        buttonsContainerPC = set->scenarioButtonRoot;
        buttonsVisualRootPC = set->scenarioButtonsPanel;
        buttonPrefabPC = set->scenarioButtonPrefab;
    }
    buttonsContainer = buttonsContainerPC;
    buttonsVisualRoot = buttonsVisualRootPC;
    buttonPrefab = buttonPrefabPC;
}

// ---- Space load ----

void ScenarioManager::LoadSpaceScenarios(const SpaceAssetData& space) {
    // Repeated here because a space may finish loading before Start has run.
    ChooseButtonSet();
    // The build of an earlier load would put its buttons next to this load's.
    StopTask(buildingButtons_);
    // Runs before the check for an empty list, so a space without scenarios also removes the
    // previous space's buttons.
    ClearButtons();
    if (space.MediaFilePropertyBag.Scenarios.empty())
        return;
    buildingButtons_ = StartTask(BuildButtonsNextFrame(space));
}

// Takes the space by value: the task resumes a frame later, when the reference given to the event
// handler may no longer be valid.
engine::Task ScenarioManager::BuildButtonsNextFrame(SpaceAssetData space) {
    co_await engine::NextFrame();
    ValidateAndSpawnScenarioButtons(space);
    // Repeats the last started scenario after a load, but only if the new space lists the same
    // title.
    if (!syncMatchedScenarios || lastActivatedScenarioTitle.empty())
        co_return;
    const auto& listed = space.MediaFilePropertyBag.Scenarios;
    const bool lists = std::any_of(listed.begin(), listed.end(),
                                   [&](const Scenario& s) { return s.Title == lastActivatedScenarioTitle; });
    if (lists) {
        const engine::Task pressing = StartTask(PressLastActivated(lastActivatedScenarioTitle));
        co_await pressing;
    }
}

engine::Task ScenarioManager::PressLastActivated(std::string title) {
    engine::SceneObject* container = buttonsContainer.Get();
    if (!container)
        co_return;
    // Among this build's buttons, in container order: the container may still hold the earlier
    // build's, destroyed at the end of the frame.
    engine::Ref<ScenarioButtonControllerBase> match;
    for (std::size_t i = 0; i < container->childCount() && !match; ++i) {
        const engine::SceneObject* child = container->GetChild(i);
        const auto button = allButtons.find(child);
        // allButtons holds only this build's buttons, so a leftover child with the same title is
        // not found there and is passed over.
        if (button != allButtons.end() && button->second && child->activeInHierarchy() &&
            button->second->scenario.Title == title)
            match = button->second;
    }
    if (!match)
        co_return;
    co_await engine::NextFrame();
    // The button is looked up again after the wait, since it may have been destroyed during that
    // frame.
    if (ScenarioButtonControllerBase* button = match.Get())
        button->Press();
}

void ScenarioManager::ValidateAndSpawnScenarioButtons(const SpaceAssetData& space) {
    const engine::SceneObject* realscale = space.RealscaleHouseModelGO();
    const engine::SceneObject* dollhouse = space.DollHouseModelGO();
    // Works on a copy, so the resolved objects go into allScenarios and the button without
    // changing the space's own record.
    for (Scenario scenario : space.MediaFilePropertyBag.Scenarios) {
        // Resolved again on every load: objects of an earlier load may belong to unloaded models.
        scenario.ClearResolution();
        engine::SceneObject* scenarioNode = FindNode(realscale, scenario.ScenarioObject);
        engine::SceneObject* positionNode = FindNode(dollhouse, scenario.PositionObject);
        // Both objects are required: one is shown when the scenario plays, the other gives the
        // meeple its place. The look-at target is optional and only serves the finder.
        if (scenarioNode && positionNode) {
            scenario.SetScenarioObjectGO(scenarioNode);
            scenario.SetPositionObjectGO(positionNode);
            if (engine::SceneObject* lookAt = FindNode(realscale, scenario.LookAtTargetObject))
                scenario.SetLookAtTargetObjectGO(lookAt);
            // PlayScenario merely activates the object and never calls Play, so the timeline has
            // to start by itself on activation.
            if (engine::TimelinePlayer* timeline = FirstTimeline(scenarioNode))
                timeline->playOnAwake = true;
            RecordResolved(space.SectionObjectID, scenario);
        } else {
            if (!scenarioNode)
                engine::Log::Error("Could not find ScenarioObject " + scenario.ScenarioObject + " for " +
                                   scenario.Title);
            if (!positionNode)
                engine::Log::Error("Could not find PositionObject " + scenario.PositionObject + " for " +
                                   scenario.Title);
            // Removes the record of an earlier load, so that StartScenario cannot find a scenario
            // whose objects are absent from the current models.
            ForgetResolved(space.SectionObjectID, scenario.Title);
        }
        // A scenario whose objects were not found still goes on to button creation; a press needs
        // only its space id and title.
        CreateScenarioButton(space, scenario);
    }
}

void ScenarioManager::CreateScenarioButton(const SpaceAssetData& space, Scenario& scenario) {
    if (!scenario.IsValid)
        return;
    engine::SceneObject* container = buttonsContainer.Get();
    // The panel is switched on here rather than at load, so it is not opened for a space without a
    // valid scenario.
    if (engine::SceneObject* root = buttonsVisualRoot.Get())
        root->SetActive(true);
    if (container && buttonPrefab.build) {
        engine::SceneObject& object = gameObject().scene().Instantiate(buttonPrefab, container);
        object.SetName("Button" + scenario.Title);
        if (engine::EventSystem::IsHeadMountedDisplayActive()) {
            // Counted by the buttons of this build: the container may still hold the earlier
            // build's buttons, destroyed at the end of the frame.
            engine::Vector3 position = object.transform().localPosition();
            // Read before this button joins allButtons: the first sits at 0, the second at one
            // buttonSpacing, the third at two.
            position.x = buttonSpacing * static_cast<float>(allButtons.size());
            object.transform().SetLocalPosition(position);
        }
        if (auto* button = object.GetComponentInChildren<ScenarioButtonControllerBase>(true)) {
            // The scenario is bound before ShowThumbnail, because a cached picture is set at once
            // and the screen button then writes the bound title to its label.
            button->SetScenario(scenario);
            button->SetSpaceId(space.SectionObjectID);
            // The object's address is the key by which PressLastActivated recognises the buttons
            // of this build.
            allButtons[&object] = button;
            ShowThumbnail(*button, scenario.CachedThumbnailPath(space.SectionObjectID, space.UpdatedOn),
                          scenario);
        }
    } else {
        engine::Log::Error("No scenario button container or template: no button for " + scenario.Title);
    }
    // The scenario stays hidden until it is played; StartScenario takes an active object as one
    // already playing.
    if (engine::SceneObject* object = scenario.scenarioObjectGO())
        object->SetActive(false);
}

// The cached file when it is there; else it is fetched from storage into that file first.
void ScenarioManager::ShowThumbnail(ScenarioButtonControllerBase& button, const std::string& path,
                                    const Scenario& scenario) {
    if (path.empty()) {
        LogMissingTexture(path);
        return;
    }
    std::error_code error;
    // The error_code overload does not throw: a path that cannot be examined counts as not cached
    // and goes on to the download.
    if (std::filesystem::is_regular_file(path, error)) {
        if (engine::TexturePtr texture = ReadThumbnail(path))
            button.SetButtonTexture(texture);
        else
            LogMissingTexture(path);
        return;
    }
    DownloadManager* downloads = DownloadManager::Instance();
    const APIManager* api = APIManager::Instance();
    if (!downloads || !api || scenario.Thumbnail.empty()) {
        LogMissingTexture(path);
        return;
    }
    // The download may finish after the button is destroyed. The callback therefore keeps a
    // reference it can test, and the file is still cached when the button is gone.
    const engine::Ref<ScenarioButtonControllerBase> target = &button;
    downloads->DownloadOrGetFile(
        StorageAddress(api->GetAppConfig().storageEndpoint, scenario.Thumbnail), path,
        [target, path](const CachedAssetHandler&) {
            engine::TexturePtr texture = ReadThumbnail(path);
            if (!texture) {
                // A file that does not decode is dropped, so the next load fetches it again.
                std::error_code ignored;
                std::filesystem::remove(path, ignored);
                LogMissingTexture(path);
            } else if (ScenarioButtonControllerBase* shown = target.Get()) {
                shown->SetButtonTexture(texture);
            }
        },
        [path](DownloadErrors, const std::string& text) {
            LogMissingTexture(path);
            // Logs the first line only: "Not found\nDetails" becomes "Not found". Text without a
            // line break is logged whole, since substr then runs to the end.
            engine::Log::Warning("Scenario thumbnail not fetched: " + text.substr(0, text.find('\n')));
        });
}

void ScenarioManager::ClearButtons() {
    // Destroys every child of the container, not just those in allButtons. Destruction waits for
    // the end of the frame, so the indices stay valid during the loop.
    if (engine::SceneObject* container = buttonsContainer.Get()) {
        for (std::size_t i = 0; i < container->childCount(); ++i)
            gameObject().scene().Destroy(container->GetChild(i));
    }
    allButtons.clear();
}

// ---- Resolved scenarios ----

Scenario* ScenarioManager::FindResolved(std::int32_t spaceId, const std::string& title) {
    for (auto& entry : allScenarios) {
        if (!SameScenario(entry, spaceId, title))
            continue;
        Scenario& scenario = entry.at(spaceId);
        // The result points into allScenarios and is valid only until that list changes, so
        // StartScenario copies it. A record that has lost either object counts as not found.
        return scenario.scenarioObjectGO() && scenario.positionObjectGO() ? &scenario : nullptr;
    }
    return nullptr;
}

// Keeps one record per space and title. Loading a space again replaces its records instead of
// adding more, and of two scenarios with the same title in one space the later one stays.
void ScenarioManager::RecordResolved(std::int32_t spaceId, const Scenario& scenario) {
    for (auto& entry : allScenarios) {
        if (SameScenario(entry, spaceId, scenario.Title)) {
            entry.at(spaceId) = scenario;
            return;
        }
    }
    allScenarios.push_back({{spaceId, scenario}});
}

void ScenarioManager::ForgetResolved(std::int32_t spaceId, const std::string& title) {
    std::erase_if(allScenarios, [&](const auto& entry) { return SameScenario(entry, spaceId, title); });
}

// ---- Playing ----

void ScenarioManager::StartScenario(std::int32_t spaceId, const std::string& scenarioTitle) {
    // Covers the time from an accepted start until the scenario shows; a request in between is
    // dropped, not queued.
    if (!canStartScenario) {
        engine::Log::Info("A scenario is starting: \"" + scenarioTitle + "\" is not started");
        return;
    }
    const Scenario* found = FindResolved(spaceId, scenarioTitle);
    if (!found) {
        engine::Log::Warning("No scenario \"" + scenarioTitle + "\" in space " + std::to_string(spaceId));
        return;
    }
    engine::SceneObject* object = found->scenarioObjectGO();
    // Already shown: it plays now, and nothing would end a wait for it.
    if (object->activeSelf()) {
        engine::Log::Info("Scenario \"" + scenarioTitle + "\" is already playing");
        return;
    }
    canStartScenario = false;
    // From here on the copy is used, so playing does not depend on the record staying in the list.
    currentScenario = *found;
    lastActivatedScenarioTitle = scenarioTitle;

    HideScenarioSiblings(spaceId, *object);
    PlaceMeeple(*currentScenario);
    // The finder and the scenario run as separate tasks, so the finder's delay does not hold up
    // the scenario.
    if (showDirection && currentScenario->lookAtTargetObjectGO())
        pointingFinder_ = StartTask(PointFinderLater(currentScenario->lookAtTargetObjectGO()));
    playing_ = StartTask(PlayScenario(scenarioTitle));
}

// The other scenarios under the same parent stop showing. Only scenario objects are hidden: in a
// model whose scenario objects sit beside its rooms, hiding every sibling would empty the model.
void ScenarioManager::HideScenarioSiblings(std::int32_t spaceId, engine::SceneObject& object) {
    object.SetActive(false);
    const engine::SceneObject* parent = object.parent();
    for (const auto& entry : allScenarios) {
        const auto found = entry.find(spaceId);
        engine::SceneObject* other = found == entry.end() ? nullptr : found->second.scenarioObjectGO();
        // Scenarios of the same space under another parent are left as they are.
        if (other && other->parent() == parent)
            other->SetActive(false);
    }
}

void ScenarioManager::PlaceMeeple(const Scenario& scenario) {
    const VelmoraManager* state = VelmoraManager::Instance();
    PlayspaceManager* playspace = state ? state->playspaceManager.Get() : nullptr;
    engine::SceneObject* meeple = playspace ? playspace->RoamingMeeple.Get() : nullptr;
    // Without a meeple the scenario still plays; only the move and its sync are skipped.
    if (!meeple) {
        engine::Log::Warning("No roaming meeple to place for scenario " + scenario.Title);
        return;
    }
    // Relies on FindResolved, which returns only scenarios that have a position object.
    const engine::Vector3 target = scenario.positionObjectGO()->transform().position();
    engine::Transform& pose = meeple->transform();
    // Keeps the meeple's own height: a target at (3, 1.5, 4) moves a meeple at height 0.2 to (3,
    // 0.2, 4).
    pose.SetPosition({target.x, pose.position().y, target.z});
    if (NetworkDirector* director = NetworkDirector::Instance())
        director->ServerSyncMeeple(pose.localPosition(), pose.localRotation());
    playspace->RoamingMeeplePlaced();
}

engine::Task ScenarioManager::PointFinderLater(engine::Ref<engine::SceneObject> target) {
    co_await engine::WaitForSeconds(kFinderDelay);
    FindPanel* finder = FindPanel::Instance();
    // The target is tested again because its model may have been unloaded during the delay.
    if (finder && target)
        finder->SetTarget(&target->transform());
}

engine::Task ScenarioManager::PlayScenario(std::string title) {
    co_await engine::WaitForSeconds(scenarioPlayDelay);
    if (enableAudioSFX && scenarioStartSFX) {
        scenarioStartSFX->Play();
        // The scenario waits for the whole sound: a clip of 1.5 seconds adds 1.5 seconds to
        // scenarioPlayDelay, a source without a clip adds none.
        co_await engine::WaitForSeconds(scenarioStartSFX->clip ? scenarioStartSFX->clip->length() : 0.0f);
    }
    // Read only after the waits, since StopCurrentScenario may have cleared currentScenario or the
    // object may be gone. Starting is then allowed again, as no timeline end would do it.
    engine::SceneObject* object = currentScenario ? currentScenario->scenarioObjectGO() : nullptr;
    if (!object) {
        engine::Log::Warning("Scenario \"" + title + "\" lost its object before it showed");
        currentScenario.reset();
        canStartScenario = true;
        co_return;
    }
    object->SetActive(true);
    engine::Log::Info("Started playing scenario: " + title);
    // Without a timeline there is no end to listen for, and the object stays visible until
    // something else hides it.
    if (engine::TimelinePlayer* timeline = FirstTimeline(object))
        timeline->OnEnd.Add({this, &ScenarioManager::EnableScenarioLoad});
    // Starting is allowed again as soon as the scenario shows, not when it ends, so another one
    // can take over while this one plays.
    canStartScenario = true;
}

// Reached from the timeline's end and directly from StopCurrentScenario; both hide the object and
// clear the finder.
void ScenarioManager::EnableScenarioLoad(engine::TimelinePlayer& player) {
    canStartScenario = true;
    if (FindPanel* finder = FindPanel::Instance())
        finder->SetTarget(nullptr);
    // PlayScenario adds the handler on each run, so it is removed here; otherwise a replay would
    // handle its end twice.
    player.OnEnd.Remove({this, &ScenarioManager::EnableScenarioLoad});
    if (!currentScenario)
        return;
    // Hiding the object also lets the same scenario be started again, because StartScenario
    // refuses an active one.
    if (engine::SceneObject* object = currentScenario->scenarioObjectGO())
        object->SetActive(false);
    engine::Log::Info("Finished playing scenario: " + currentScenario->Title);
    currentScenario.reset();
}

void ScenarioManager::StopCurrentScenario() {
    engine::TimelinePlayer* timeline =
        currentScenario ? FirstTimeline(currentScenario->scenarioObjectGO()) : nullptr;
    // Does nothing when no scenario is current or its object has no timeline. During the start
    // delay the timeline is already found, and clearing currentScenario makes the waiting
    // PlayScenario give up.
    if (!timeline)
        return;
    // Stopping raises no end of its own: end the scenario as its end would.
    timeline->Stop();
    EnableScenarioLoad(*timeline);
}

void ScenarioManager::ResetScenarios() {
    // The tasks stop first, so none resumes on cleared state to add buttons or show a scenario.
    // lastActivatedScenarioTitle is kept, so a later load can still press the matching button.
    StopTask(buildingButtons_);
    StopTask(playing_);
    StopTask(pointingFinder_);
    ClearButtons();
    allScenarios.clear();
    currentScenario.reset();
    canStartScenario = true;
}

}  // namespace velmora
