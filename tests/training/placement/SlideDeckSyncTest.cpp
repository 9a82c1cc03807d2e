// The director's slide-deck sync: the edit mode always switches; a placement is stored (on the
// service only by the member who made it), moves the deck only for its current panel id, and is
// dropped for another project's panel or a scale that is not finite and positive; an own echo is
// ignored.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "tests/training/placement/PlacementScene.h"

namespace placement_test {
namespace {

// NaN compares false with every number, so a test for "zero or less" alone would let it through;
// it needs a case of its own beside the negative ones.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr std::int32_t kOtherMember = ids::kUserBram;

// The deck is made ready by hand here, with no section started. Each test calls ResetDeck first
// and then feeds records to the director.
class SlideDeckSyncTest : public PlacementScene {
protected:
    SlideDeckSyncTest() {
        // Records with this panel id may move the deck; PanelId(46) stands for another panel of
        // the same project.
        deck_->currentuid = PanelId();
        for (auto* slot : {&deck_->CloseButton, &deck_->editButton, &deck_->moveResizePanel,
                           &deck_->moveResizeButtonHolder})
            *slot = deck_->gameObject().CreateChild("Part");
        // The deck starts outside the edit mode, so a switch into it shows as a change of these
        // parts.
        deck_->moveResizePanel->SetActive(false);
        deck_->moveResizeButtonHolder->SetActive(false);
    }
    // An empty cache makes has_value() tell whether the record just synced was stored. The pose is
    // reset too, so a case cannot pass on the movement of the one before.
    void ResetDeck() {
        anchors().pdr.response.reset();
        deck_->transform().SetPosition(kDeckStart);
        deck_->transform().SetLocalScale(Vector3(1.0f));
    }
    // The user id decides the path: the relay's own id marks an echo, another id a record to take
    // in.
    static velmora::SlideDeckData Record(std::int32_t userId, const velmora::PanelLocationData::Data& data,
                                         bool editPanel = false) {
        velmora::SlideDeckData record;
        record.userId = userId;
        record.pld.data = data;
        record.editPanel = editPanel;
        return record;
    }
    // A placement's location is local to the model while the deck's position is read in world
    // space, so expected positions go through the model's transform.
    Vector3 World(const Vector3& local) const { return model_->transform().TransformPoint(local); }

    static inline const Vector3 kDeckStart{0.25f, 1.5f, 0.75f};
};

TEST_F(SlideDeckSyncTest, AReceivedPlacementIsKeptAndAppliedOnlyWhenItFits) {
    const Vector3 location(1.0f, 0.5f, -1.0f);
    const struct {
        const char* name;
        std::string id;
        Vector3 scale;
        // Whether the store takes the record, and whether the deck follows it. The second row has
        // the first without the second.
        bool kept;
        bool moves;
    } cases[] = {
        {"the deck's panel", PanelId(), Vector3(0.003f), true, true},
        {"another panel of the project", PanelId(46), Vector3(0.003f), true, false},
        {"another project's panel", "2_3_45_SlidePanel", Vector3(0.003f), false, false},
        {"a project id that only begins alike", "12_3_45_SlidePanel", Vector3(0.003f), false, false},
        {"a scale that is not a number", PanelId(), {kNaN, 0.003f, 0.003f}, false, false},
        {"an infinite scale", PanelId(), {0.003f, kInfinity, 0.003f}, false, false},
        {"a negative scale", PanelId(), {0.003f, 0.003f, -0.003f}, false, false},
        {"a scale zero in one component", PanelId(), {0.0f, 0.003f, 0.003f}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetDeck();
        // Placement takes one number for the scale; the cases spoil single components, so the
        // vector is set afterwards.
        auto data = Placement(c.id, location, 1.0f);
        data.panelScale = c.scale;
        director_->_SyncSlideDeck(Record(kOtherMember, data), false);
        EXPECT_EQ(anchors().pdr.response.has_value(), c.kept);
        // A lookup of an id without a record answers zero, so the location is compared only for
        // kept records.
        if (c.kept) {
            EXPECT_TRUE(Near(anchors().GetPanelPosition(c.id), location));
        }
        EXPECT_TRUE(Near(deck_->transform().position(), c.moves ? World(location) : kDeckStart));
        EXPECT_TRUE(Near(deck_->transform().localScale(), c.moves ? c.scale : Vector3(1.0f)));
    }
    // Receivers keep what they receive in memory: the member who made it stores it.
    SettleFrames();
    // The frames before this give a wrongly started request time to reach the log.
    EXPECT_TRUE(PlacementRequests().empty());
}

TEST_F(SlideDeckSyncTest, AnOwnEchoChangesNothing) {
    ResetDeck();
    deck_->moveResizeButtonHolder->SetActive(true);
    // The holder is active and the record carries both a placement and an edit flag, so acting on
    // any part of the echo could show.
    director_->_SyncSlideDeck(Record(relay_->UserId, Placement(PanelId(), {1, 1, 1}, 0.003f), true), false);
    EXPECT_FALSE(anchors().pdr.response.has_value());
    EXPECT_TRUE(Near(deck_->transform().position(), kDeckStart));
    EXPECT_TRUE(deck_->moveResizeButtonHolder->activeSelf());
}

TEST_F(SlideDeckSyncTest, WithoutAPlacementOnlyTheEditModeSwitches) {
    ResetDeck();
    // False enters the edit mode, which shows the holder and hides the edit button; true leaves it
    // again.
    director_->SyncSlideDeck(std::nullopt, false);
    EXPECT_TRUE(deck_->moveResizeButtonHolder->activeSelf());
    EXPECT_FALSE(deck_->editButton->activeSelf());
    EXPECT_FALSE(anchors().pdr.response.has_value());
    EXPECT_TRUE(Near(deck_->transform().position(), kDeckStart));
    EXPECT_TRUE(Near(deck_->transform().localScale(), Vector3(1.0f)));
    director_->SyncSlideDeck(std::nullopt, true);
    EXPECT_FALSE(deck_->moveResizeButtonHolder->activeSelf());
    EXPECT_TRUE(deck_->editButton->activeSelf());
    SettleFrames();
    EXPECT_TRUE(PlacementRequests().empty());
}

TEST_F(SlideDeckSyncTest, AnOwnPlacementIsStoredOnTheServiceAndPlacesTheDeck) {
    ResetDeck();
    velmora::PanelLocationData record;
    record.data = Placement(PanelId(), {-0.5f, 1.0f, 2.0f}, 0.0025f);
    director_->SyncSlideDeck(record, false);
    EXPECT_TRUE(Near(deck_->transform().position(), World({-0.5f, 1.0f, 2.0f})));
    EXPECT_TRUE(Near(deck_->transform().localScale(), Vector3(0.0025f)));
    // The deck has already moved by now: the two requests, the save and its reload, are waited for
    // afterwards.
    ASSERT_TRUE(WaitForRequests(2));
    EXPECT_EQ(PlacementRequests(), (std::vector<std::string>{"POST", "GET"}));
    EXPECT_EQ(ServiceList().size(), 1u);
}

}  // namespace
}  // namespace placement_test
