#pragma once

#include <cstdint>
#include <string>

#include "engine/json/Record.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

// A scenario of the space settings' "Scenarios" list: node names of the loaded models. Its
// validity and the resolved scene objects are run-time state, not JSON: setting the scenario or
// the position object makes it valid once both are set; nothing makes it invalid again but
// ClearResolution.
struct Scenario {
    std::string Title;
    std::string ScenarioObject;
    std::string PositionObject;
    std::string LookAtTargetObject;
    std::string Thumbnail;
    ENGINE_JSON_RECORD(Scenario, Title, ScenarioObject, PositionObject, LookAtTargetObject, Thumbnail)

    bool IsValid = false;

    engine::SceneObject* scenarioObjectGO() const { return scenarioObject_.Get(); }
    engine::SceneObject* positionObjectGO() const { return positionObject_.Get(); }
    engine::SceneObject* lookAtTargetObjectGO() const { return lookAtTargetObject_.Get(); }
    void SetScenarioObjectGO(engine::SceneObject* object) {
        scenarioObject_ = object;
        Validate();
    }
    void SetPositionObjectGO(engine::SceneObject* object) {
        positionObject_ = object;
        Validate();
    }
    void SetLookAtTargetObjectGO(engine::SceneObject* object) {
        lookAtTargetObject_ = object;
        Validate();
    }
    // Forgets the objects of an earlier load, so the record resolves against the models loaded now.
    void ClearResolution() {
        IsValid = false;
        scenarioObject_ = nullptr;
        positionObject_ = nullptr;
        lookAtTargetObject_ = nullptr;
    }

    // The thumbnail's file in the project cache folder: "SpawnableSpace" + spaceId + "_" +
    // ScenarioObject + "_" + the file time of timestamp + the lower-case extension of Thumbnail.
    // Empty when the name would leave the folder or the timestamp is no date and time.
    std::string CachedThumbnailPath(std::int32_t spaceId, const std::string& timestamp) const;

private:
    void Validate() {
        if (scenarioObject_ && positionObject_)
            IsValid = true;
    }

    engine::Ref<engine::SceneObject> scenarioObject_;
    engine::Ref<engine::SceneObject> positionObject_;
    engine::Ref<engine::SceneObject> lookAtTargetObject_;
};

}  // namespace velmora
