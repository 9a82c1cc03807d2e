/*
 * Checks the availability check and the tracking that depends on it. The check is a coroutine that
 * suspends until the next frame, and its answer is static state outliving any one session object.
 * Tracking needs both an enabled session and a ready answer, in either order.
 */
#include <gtest/gtest.h>

#include "tests/engine/ar/ARTestScene.h"

namespace engine::test {
namespace {

class ARSessionTest : public ARTestScene {};

TEST_F(ARSessionTest, AvailabilityIsDecidedInTheFrameAfterTheCheckStarts) {
    struct Case {
        bool supported;
        ARSessionState answer;
    };
    for (const Case& row : {Case{true, ARSessionState::Ready}, Case{false, ARSessionState::Unsupported}}) {
        SCOPED_TRACE(row.supported ? "supported" : "unsupported");
        // The previous row's answer would otherwise still stand, and the state would not be None.
        ARSession::ResetAvailability();
        ARSession::SetDeviceSupported(row.supported);
        EXPECT_EQ(ARSession::state(), ARSessionState::None);
        Task check = RunCheck();
        EXPECT_EQ(ARSession::state(), ARSessionState::CheckingAvailability);
        EXPECT_FALSE(check.IsDone());
        Frame();
        EXPECT_TRUE(check.IsDone());
        EXPECT_EQ(ARSession::state(), row.answer);
    }
}

TEST_F(ARSessionTest, ASecondCheckKeepsTheAnswer) {
    Task first = RunCheck();
    Frame();
    // Support changes after the first answer, yet the state stays Ready: a later check finishes
    // without deciding again.
    ARSession::SetDeviceSupported(false);
    Task second = RunCheck();
    Frame();
    EXPECT_TRUE(second.IsDone());
    EXPECT_EQ(ARSession::state(), ARSessionState::Ready);
}

TEST_F(ARSessionTest, TracksOnlyWhileEnabledOnAReadyDevice) {
    session->SetEnabled(true);
    EXPECT_FALSE(session->isTracking()) << "before the check";
    Task check = RunCheck();
    // The session was enabled earlier, so the answer alone starts tracking.
    Frame();
    EXPECT_TRUE(session->isTracking());
    session->SetEnabled(false);
    EXPECT_FALSE(session->isTracking());

    ARSession::ResetAvailability();
    ARSession::SetDeviceSupported(false);
    Task refused = RunCheck();
    Frame();
    // Enabled after an Unsupported answer, which must hold tracking off.
    session->SetEnabled(true);
    EXPECT_FALSE(session->isTracking());
}

}  // namespace
}  // namespace engine::test
