/*
 * Drives a state machine over three sibling objects and checks which of them are active after each
 * change. The fixture builds the objects under one root that also carries the machine, and
 * Active() turns their flags into a list compared in one go. Some changes act at once, while the
 * default state is applied by the first engine.Step, so the place of that step in a test matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/StateMachine.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/scene/Scene.h"

namespace {

using engine::SceneObject;

class StateMachineTest : public ::testing::Test {
protected:
    // Runs after the member initialisers, so root and machine exist already. Index 0 is Orbit, 1
    // FreeLook and 2 Follow, in states as in machine.states.
    StateMachineTest() {
        for (const char* name : {"Orbit", "FreeLook", "Follow"})
            states.push_back(&engine.scene().CreateObject(name, &root));
        machine.states = {states[0], states[1], states[2]};
    }

    std::vector<bool> Active() const {
        std::vector<bool> active;
        for (SceneObject* state : states)
            active.push_back(state->activeSelf());
        return active;
    }

    // Declaration order matters: root is created in engine's scene and machine is added to root,
    // so each needs the one before it.
    engine::Engine engine;
    SceneObject& root = engine.scene().CreateObject("Cameras");
    std::vector<SceneObject*> states;
    engine::StateMachine& machine = root.AddComponent<engine::StateMachine>();
};

TEST_F(StateMachineTest, FirstFrameLeavesOnlyTheDefaultStateActive) {
    machine.defaultState = states[1];
    // Setting defaultState switches nothing by itself; the objects stay as created until a frame
    // runs.
    EXPECT_EQ(Active(), (std::vector<bool>{true, true, true}));
    engine.Step(0.1f);
    EXPECT_EQ(Active(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(machine.currentState(), states[1]);
}

TEST_F(StateMachineTest, StateChangedToBeforeTheFirstFrameWinsOverTheDefault) {
    machine.defaultState = states[1];
    machine.ChangeState(*states[2]);
    // The first frame must not apply the default over a state that is already current.
    engine.Step(0.1f);
    EXPECT_EQ(Active(), (std::vector<bool>{false, false, true}));
}

TEST_F(StateMachineTest, ChangeStateSwapsTheActiveObjectAndExitLeavesNone) {
    engine.Step(0.1f);
    EXPECT_EQ(Active(), (std::vector<bool>{false, false, false})) << "no default state";
    EXPECT_EQ(machine.currentState(), nullptr);

    machine.ChangeState(*states[0]);
    EXPECT_EQ(Active(), (std::vector<bool>{true, false, false}));
    machine.ChangeState(*states[2]);
    EXPECT_EQ(Active(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(machine.currentState(), states[2]);

    // Switched off behind the machine's back, so the object is inactive while still the current
    // state.
    states[2]->SetActive(false);
    machine.ChangeState(*states[2]);  // the same state: only made active again
    EXPECT_EQ(Active(), (std::vector<bool>{false, false, true}));

    machine.Exit();
    EXPECT_EQ(Active(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(machine.currentState(), nullptr);
    machine.Exit();  // nothing current: nothing happens
    machine.ChangeState(*states[1]);
    EXPECT_EQ(Active(), (std::vector<bool>{false, true, false}));
}

TEST_F(StateMachineTest, ChangeStateByNameFindsListedStatesOnly) {
    std::vector<std::string> errors;
    // Kept in a variable because Remove needs the same delegate that Add got. It captures errors
    // by reference, so it must be removed before the test returns.
    engine::Delegate<void(const std::string&, const std::string&, engine::LogType)> onLog =
        [&](const std::string& message, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Error)
                errors.push_back(message);
        };
    engine::Log::MessageReceived().Add(onLog);
    engine.Step(0.1f);
    EXPECT_TRUE(machine.ChangeState("FreeLook"));
    EXPECT_FALSE(machine.ChangeState("Missing"));
    engine::Log::MessageReceived().Remove(onLog);
    EXPECT_EQ(Active(), (std::vector<bool>{false, true, false}));
    // Stops the test here if nothing was logged, since errors[0] would then be out of range.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Missing"), std::string::npos);
}

TEST_F(StateMachineTest, DestroyedCurrentStateIsSkippedWhenChanging) {
    machine.ChangeState(*states[0]);
    engine.scene().DestroyImmediate(states[0]);
    // Leaving the old state must not touch the destroyed object. Active() would read states[0]
    // too, so the checks below ask states[1] directly.
    machine.ChangeState(*states[1]);
    EXPECT_EQ(machine.currentState(), states[1]);
    EXPECT_TRUE(states[1]->activeSelf());
}

}  // namespace
