/*
 * Checks which training steps the director passes to the runner and which station it makes active
 * for them. The fixture registers one console under a known key, and both tests then read the
 * outcome from the runner's current step and the playspace's active furniture. One test feeds
 * ready-made steps through a table of senders and products; the other lets the director build the
 * step itself.
 */
#include "stage/interactables/FurnitureController.h"
#include "stage/interactables/FurnitureReferenceManger.h"
#include "tests/training/runner/RunnerScene.h"

namespace runner_test {
namespace {

using velmora::TrainingDataContainerClass;
using velmora::TrainingSectionTypes;

// The director hands training steps to the runner locally: a received step of this member (its
// own echo) is dropped, and a step's product picks its station (product id + 10000) when the
// registry holds one.
class DirectorTrainingTest : public RunnerScene {
protected:
    DirectorTrainingTest() {
        auto& registry = harness_.engine()
                             .scene()
                             .CreateObject("Registry")
                             .AddComponent<velmora::FurnitureReferenceManger>();
        auto& console =
            harness_.engine().scene().CreateObject("Console").AddComponent<velmora::FurnitureController>();
        // The key is product 501 plus 10000, so 501 finds this console, while 777 (10777) and -1
        // (9999) find no entry.
        registry.FurnitureList[10501] = {&console, nullptr};
        console_ = &console;
    }
    velmora::FurnitureController* console_ = nullptr;
};

TEST_F(DirectorTrainingTest, TheEchoRuleAndTheStationOfTheStepsProduct) {
    struct Case {
        const char* name;
        int userId;
        bool offlinedata;
        int trainingId;
        // Kept apart from stationPicked because a step can be applied without a station, as in the
        // last two rows.
        bool applied;
        bool stationPicked;
    };
    const Case cases[] = {
        {"own step", 0, true, 501, true, true},
        {"own echo (relay id 0 outside a room)", 0, false, 501, false, false},
        {"another member's step", 5, false, 501, true, true},
        {"no product", 5, false, -1, true, false},
        {"a product without a station", 5, false, 777, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one scene, so both results are cleared first; otherwise the console
        // picked by the first row would still be active for the echo row, which expects none.
        playspace_->ActiveFurnitureObject = nullptr;
        runner_->CurrentTrainingData.reset();
        // An Image step: the runner keeps it current and does nothing more.
        const TrainingDataContainerClass step(c.userId, 900, "guid", Node{}, std::nullopt,
                                              TrainingSectionTypes::NONE, 601, "", c.trainingId, 0,
                                              TrainingDisplayTemplate::Image, -1);
        director_->_SyncTraining(step, c.offlinedata);
        EXPECT_EQ(runner_->CurrentTrainingData.has_value(), c.applied);
        EXPECT_EQ(playspace_->ActiveFurnitureObject.Get() == console_, c.stationPicked);
    }
}

TEST_F(DirectorTrainingTest, SyncTrainingFillsTheRelayUserAndThePlayspacesProduct) {
    playspace_->CurrentTrainingProductId = 501;
    director_->SyncTraining(900, "guid", 2, Node{}, std::nullopt, TrainingSectionTypes::CONVERSATION, 601, "",
                            TrainingDisplayTemplate::Image, -1);
    // Stops the test here when no step arrived, since the lines below dereference the optional.
    ASSERT_TRUE(runner_->CurrentTrainingData.has_value());
    EXPECT_EQ(runner_->CurrentTrainingData->trainingId, 501);
    EXPECT_EQ(runner_->CurrentTrainingData->userId, 0);
    EXPECT_EQ(runner_->CurrentTrainingData->traverseId, 2);
    EXPECT_EQ(playspace_->ActiveFurnitureObject.Get(), console_);
}

}  // namespace
}  // namespace runner_test
