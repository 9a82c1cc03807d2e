#pragma once

#include <string>

#include "collaboration/NetworkDirector.h"
#include "core/extensions/CustomExtensions.h"
#include "tests/app/AppStageScene.h"
#include "training/runner/AgentTrainingUI.h"

namespace training_test {

using app_test::Vector3;
using engine::SceneObject;
namespace ids = velmora::sample::ids;

// The app's own scene on the fixture's office in free look, its console's role play (section 601)
// started at a node as the training menu's section button hands a section start to the command
// director, and the view turned and tapped as a person does.
class OfficeTrainingScene : public app_test::AppStageScene {
protected:
    void OpenOfficeInFreeLook(bool headless = true) {
        ASSERT_NO_FATAL_FAILURE(OpenOffice(headless));
        hub().OnFreeLookModeInvoke();  // the HUD's free-look button
        Frames(30);
    }
    velmora::AgentTrainingUI& runner() { return *velmora::AgentTrainingUI::Instance(); }
    // The section start at a node of the role play; true once that node's media are shown.
    bool StartRolePlayAt(int traverseId, int nodeId) {
        velmora::NetworkDirector::Instance()->SyncTraining(
            ids::kStationId, ids::kTrainingGuid, traverseId, velmora::MixedJsonResponseClass::Data{},
            std::nullopt, velmora::TrainingSectionTypes::CONVERSATION, ids::kRolePlaySection, "",
            velmora::TrainingDisplayTemplate::PRELOAD, -1);
        return ShownNode(nodeId);
    }
    bool ShownNode(int nodeId, double seconds = 20) {
        return StepUntil(
            [&] {
                return runner().CurrentLoadedSectionObjectId == nodeId &&
                       runner().CurrentDownloadCoroutine.IsDone();
            },
            seconds);
    }
    SceneObject* Part(const std::string& name) {
        return velmora::CustomExtensions::FindDeepChild(*Realscale(), name);
    }
    // Turns the free-look view to a world point; the brain shows it from the next frames.
    void Face(const Vector3& world) {
        engine::Transform& view = rig().virtualCameraFreeLook->transform();
        view.SetRotation(engine::LookRotation(world - view.position(), engine::kUp));
        Frames(3);
    }
    // Faces the point and taps where the camera shows it.
    void TapAt(const Vector3& world) {
        Face(world);
        Tap(ScreenPointOf(world));
    }
};

}  // namespace training_test
