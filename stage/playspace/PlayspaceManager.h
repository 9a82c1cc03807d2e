#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content_loading/space/DollhouseFloor.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

// The stage of the loaded space. For now it holds the fields that the project loader and the
// space loader read and write; the stage behaviour comes with the stage subsystem.
class PlayspaceManager : public engine::Component {
public:
    static constexpr float kNoFloor = -999.0f;

    engine::Ref<engine::SceneObject> SharedCollection;
    engine::Ref<engine::SceneObject> Stage;
    engine::Ref<engine::SceneObject> agentTrainingUI;  // the training panel root

    std::int32_t currentFloorId = 0;
    std::map<std::int32_t, engine::Ref<engine::SceneObject>> Positions;
    std::map<std::int32_t, std::vector<engine::Ref<engine::SceneObject>>> MrModeElementsDictionary;
    std::int32_t AutoStartTraining = -1;
    std::string PrivateSessionId;
    std::string PreviousAudioChannel;
    bool backButton = false;
    std::string defaultMeeplePos;  // name of the dollhouse node where the meeple starts
    std::shared_ptr<DollhouseFloor> ActiveFloor;
    float LastMeepleFloorPosition = kNoFloor;
    float CurrentFloorOffset = 0.0f;

    // Fits the dollhouse to the table-top ring.
    void SetDollHouse(engine::SceneObject& /*dollhouse*/) {}
};

}  // namespace velmora
