/*
 * Runs the director's LoadSpace over rows of current and requested space ids, then checks the
 * playspace's current floor, the untouched current space id and the single log line of the call.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "collaboration/NetworkDirector.h"
#include "engine/log/Log.h"
#include "tests/engine/storage/StorageTestSupport.h"
#include "tests/ui/menus/MenusTestScene.h"

namespace velmora::test {
namespace {

class DirectorTest : public MenusTestScene {};

TEST_F(DirectorTest, LoadingASpaceRecordsItAsTheCurrentFloorOnlyWhenItIsNotTheCurrentSpace) {
    struct Case {
        std::int32_t currentSpace;
        std::int32_t space;
        std::int32_t floorAfter;
    };
    constexpr std::int32_t kFloorBefore = 3;
    const Case cases[] = {
        {0, 9, 9}, {9, 9, kFloorBefore}, {-2, 0, 0},  // after a teardown
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.space);
        // Both ids are set anew for each row, so nothing carries over: {9, 9} must still read
        // floor 3, not the 9 of the row before.
        director->currentSpaceId = c.currentSpace;
        playspace->currentFloorId = kFloorBefore;
        storage_test::LogCapture log;
        director->LoadSpace(c.space, "Tour");
        EXPECT_EQ(playspace->currentFloorId, c.floorAfter);
        EXPECT_EQ(director->currentSpaceId, c.currentSpace);
        EXPECT_EQ(log.Count(engine::LogType::Log, "_LoadSpaceNew -> " + std::to_string(c.space) + "  Tour"),
                  1);
    }
}

}  // namespace
}  // namespace velmora::test
