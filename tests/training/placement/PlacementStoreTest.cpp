// The slide-panel placement store: lookups and in-memory saves, its requests to the content-service
// fixture (one GET per project load, one POST and one GET per save, the service token), the
// fixture's records across a restart, replies that do not parse, and the saves the service does
// not have yet: pending over a reload, sent again after a failure, never undone by an older reload.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "tests/training/placement/HeldReplyService.h"
#include "tests/training/placement/PlacementScene.h"

namespace placement_test {
namespace {

using velmora::GlobalAnchorManager;
using velmora::PanelLocationDataResponse;

const Vector3 kDefaultScale(GlobalAnchorManager::kDefaultScale);

// A reply as the service sends it, with two records of the same id and one of another.
constexpr const char* kReplyWithDuplicates = R"({"code":200,"data":[
  {"id":"1_3_45_SlidePanel","panelId":"1_3_45_SlidePanel","PartitionId":"velmora","ProjectID":1,
   "Location":{"x":1,"y":2,"z":3},"_ts":5,"panelScale":{"x":0.01,"y":0.01,"z":0.01}},
  {"id":"1_3_45_SlidePanel","panelId":"1_3_45_SlidePanel","Location":{"x":7,"y":8,"z":9},
   "panelScale":{"x":0.5,"y":0.5,"z":0.5}},
  {"id":"1_3_46_SlidePanel","Location":{"x":-1,"y":0,"z":0.5},"panelScale":{"x":0.004,"y":0.005,"z":0.006}}
],"message":"Location records"})";

void LoadReply(GlobalAnchorManager& store, const std::string& text) {
    PanelLocationDataResponse::Response response;
    ASSERT_TRUE(engine::json::Parse(text, response));
    store.pdr.response = response;
}

using PlacementStoreTest = PlacementScene;

TEST_F(PlacementStoreTest, LookupsAnswerTheFirstRecordOfAnIdOrTheDefaults) {
    // Before any load: the defaults for every id, the empty one included.
    for (const std::string& id : {PanelId(), std::string("1_3_46_SlidePanel"), std::string()}) {
        EXPECT_TRUE(Near(anchors().GetPanelPosition(id), Vector3(0.0f))) << id;
        EXPECT_TRUE(Near(anchors().GetPanelScale(id), kDefaultScale)) << id;
    }

    LoadReply(anchors(), kReplyWithDuplicates);
    const struct {
        std::string id;
        Vector3 position;
        Vector3 scale;
    } cases[] = {
        {"1_3_45_SlidePanel", {1, 2, 3}, Vector3(0.01f)},                // the first of two
        {"1_3_46_SlidePanel", {-1, 0, 0.5f}, {0.004f, 0.005f, 0.006f}},  // scale per component
        {"1_3_45_slidepanel", Vector3(0.0f), kDefaultScale},             // ids compare exactly
        {"1_3_47_SlidePanel", Vector3(0.0f), kDefaultScale},             // no record
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Near(anchors().GetPanelPosition(c.id), c.position)) << c.id;
        EXPECT_TRUE(Near(anchors().GetPanelScale(c.id), c.scale)) << c.id;
    }

    // An in-memory save changes the first record of the id; the second stays as parsed.
    anchors().SavePanelPositionLocal(Placement("1_3_45_SlidePanel", {4, 5, 6}, 0.02f));
    const auto& list = anchors().pdr.response->data;
    ASSERT_EQ(list.size(), 3u);
    EXPECT_FLOAT_EQ(list[0].Location.x, 4.0f);
    EXPECT_EQ(list[0]._ts, 5);
    EXPECT_EQ(list[0].PartitionId, "velmora");
    EXPECT_FLOAT_EQ(list[1].Location.x, 7.0f);
    EXPECT_TRUE(Near(anchors().GetPanelScale("1_3_45_SlidePanel"), Vector3(0.02f)));
}

TEST_F(PlacementStoreTest, ASaveIsFoundAtOnceAndStoredWithOnePostThenOneGet) {
    FinishProjectLoad();
    ASSERT_TRUE(WaitForRequests(1));
    EXPECT_EQ(PlacementRequests(), std::vector<std::string>{"GET"});
    ASSERT_TRUE(anchors().pdr.response.has_value());
    EXPECT_TRUE(anchors().pdr.response->data.empty());

    // Before any frame: the new record answers lookups, before the service has it.
    Save(Placement(PanelId(), {0.5f, 1.25f, -2.0f}, 0.003f));
    EXPECT_TRUE(Near(anchors().GetPanelPosition(PanelId()), {0.5f, 1.25f, -2.0f}));
    EXPECT_TRUE(Near(anchors().GetPanelScale(PanelId()), Vector3(0.003f)));

    ASSERT_TRUE(WaitForRequests(3));
    EXPECT_EQ(PlacementRequests(), (std::vector<std::string>{"GET", "POST", "GET"}));
    EXPECT_TRUE(AllPlacementRequestsCarryTheToken());
    // The reload's list is the service's own record, bookkeeping included.
    ASSERT_EQ(anchors().pdr.response->data.size(), 1u);
    EXPECT_FALSE(anchors().pdr.response->data[0]._rid.empty());
    EXPECT_TRUE(Near(anchors().GetPanelPosition(PanelId()), {0.5f, 1.25f, -2.0f}));

    // A repeated id replaces the service's record.
    Save(Placement(PanelId(), {3.0f, 0.0f, 1.0f}, 0.004f));
    ASSERT_TRUE(WaitForRequests(5));
    const nlohmann::json stored = ServiceList();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_FLOAT_EQ(stored[0]["Location"]["x"].get<float>(), 3.0f);
    ASSERT_EQ(anchors().pdr.response->data.size(), 1u);
    EXPECT_TRUE(Near(anchors().GetPanelScale(PanelId()), Vector3(0.004f)));
}

TEST_F(PlacementStoreTest, TheFixtureKeepsItsRecordsAcrossARestart) {
    Save(Placement(PanelId(), {1.0f, 2.0f, 3.0f}, 0.005f));
    Save(Placement(PanelId(46), {4.0f, 5.0f, 6.0f}, 0.006f));
    ASSERT_TRUE(WaitForRequests(4));
    RestartService();

    // A fresh store, as in a restarted client, loads both from the restarted fixture.
    anchors().pdr.response.reset();
    FinishProjectLoad();
    ASSERT_TRUE(StepUntil([&] { return anchors().pdr.response.has_value(); }));
    EXPECT_TRUE(Near(anchors().GetPanelPosition(PanelId()), {1.0f, 2.0f, 3.0f}));
    EXPECT_TRUE(Near(anchors().GetPanelScale(PanelId(46)), Vector3(0.006f)));
    // Written by renaming a complete file: nothing but the store's file is left in the folder.
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(ServiceData()))
        files.push_back(entry.path().filename().string());
    EXPECT_EQ(files, std::vector<std::string>{"panelLocations.json"});
}

TEST_F(PlacementStoreTest, TheFixtureRefusesAFileThatIsNotItsRecordsAndLeavesIt) {
    service_.reset();
    const std::filesystem::path file = std::filesystem::path(ServiceData()) / "panelLocations.json";
    const std::string broken = R"({"nextId": 3, "records": [{"id": "1_3_45_Sl)";
    std::ofstream(file, std::ios::trunc) << broken;
    velmora::testing::ContentServiceProcess refused({"--data", ServiceData()});
    EXPECT_FALSE(refused.Started());
    std::ifstream in(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), broken);
}

// ---- Against a service whose replies the test releases ----

class HeldPlacementTest : public PlacementScene {
protected:
    void UseService(HeldReplyService& held) {
        api_->GetAppConfig().SetContentServiceBase(held.BaseUrl());
        state_->SetProjectIdOnly(12);
    }
    bool Arrive(HeldReplyService& held, const std::string& method, int count) {
        return StepUntil([&] { return held.Arrived(method) >= count; });
    }
    // Frames until the store's list is one this service answered with a record of the id.
    bool ListFromService(const std::string& id) {
        return StepUntil([&] {
            if (!anchors().pdr.response)
                return false;
            for (const auto& item : anchors().pdr.response->data)
                if (item.id == id)
                    return item._etag == HeldReplyService::kStoredMark;
            return false;
        });
    }
};

TEST_F(HeldPlacementTest, TheRequestsNameTheProjectAndPostTheInnerRecordInFieldOrder) {
    HeldReplyService held(false);
    UseService(held);
    const std::string id = "12_3_45_SlidePanel";
    director_->StartTask(anchors().GetAllPanelPosition());
    Save(velmora::PanelLocationData::Data(id, id, "velmora", 12, 3, 45,
                                          velmora::PanelLocationData::Location(0.5f, 1.0f, -2.0f), 0.003f,
                                          0.003f, 0.003f));
    ASSERT_TRUE(Arrive(held, "GET", 2));

    const std::string token = state_->UserToken();
    for (const std::string& target : held.GetTargets())
        EXPECT_EQ(target,
                  "/api/PersistentStorage/GetLocationRecord?projectId=12&partitionId=velmora&token=" + token);
    ASSERT_EQ(held.PostedData().size(), 1u);
    const auto posted = nlohmann::ordered_json::parse(held.PostedData()[0]);
    std::vector<std::string> keys;
    for (const auto& [key, value] : posted.items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "panelId", "PartitionId", "ProjectID", "SpaceId",
                                              "TrainingSectionID", "Location", "panelScale"}));
    EXPECT_EQ(posted["id"], id);
    EXPECT_EQ(posted["TrainingSectionID"], 45);
    EXPECT_EQ(posted["Location"].dump(), R"({"x":0.5,"y":1.0,"z":-2.0})");
}

TEST_F(HeldPlacementTest, AFailedLoadOrAReplyThatDoesNotParseLeavesTheCache) {
    HeldReplyService held(false);
    UseService(held);
    LoadReply(anchors(), kReplyWithDuplicates);
    const struct {
        const char* body;
        int status;
    } replies[] = {
        {"not json at all", 200},
        {R"({"code":200,"data":[{"id":"12_3_45_SlidePanel")", 200},  // cut off
        {R"([1, 2, 3])", 200},                                       // not the reply record
        {R"({"code":500,"data":[],"message":"down"})", 500},         // an error status
    };
    for (const auto& reply : replies) {
        held.SetGetBody(reply.body, reply.status);
        const int before = held.Arrived("GET");
        engine::Task load = director_->StartTask(anchors().GetAllPanelPosition());
        ASSERT_TRUE(StepUntil([&] { return load.IsDone(); })) << reply.body;
        EXPECT_EQ(held.Arrived("GET"), before + 1);
        ASSERT_EQ(anchors().pdr.response->data.size(), 3u) << reply.body;
        EXPECT_TRUE(Near(anchors().GetPanelPosition("1_3_45_SlidePanel"), {1, 2, 3})) << reply.body;
    }
}

TEST_F(HeldPlacementTest, AReloadSentBeforeASaveCannotUndoIt) {
    const std::string id = "12_3_45_SlidePanel";
    // Either order of the two reloads' replies: the older one (sent before the save) first or last.
    for (const bool olderFirst : {true, false}) {
        SCOPED_TRACE(olderFirst ? "older reload answered first" : "older reload answered last");
        HeldReplyService held(true);
        UseService(held);
        anchors().pdr.response.reset();
        director_->StartTask(anchors().GetAllPanelPosition());  // GET 0: the list without the save
        ASSERT_TRUE(Arrive(held, "GET", 1));
        Save(Placement(id, {2.0f, 0.0f, 0.0f}, 0.003f));
        ASSERT_TRUE(Arrive(held, "POST", 1));

        // While its POST is pending, a reload's list without it keeps it.
        if (olderFirst) {
            held.Release("GET", 0);
            SettleFrames();
            EXPECT_TRUE(Near(anchors().GetPanelPosition(id), {2.0f, 0.0f, 0.0f}));
        }
        held.Release("POST", 0);
        ASSERT_TRUE(Arrive(held, "GET", 2));  // GET 1: the save's reload, with it
        held.Release("GET", 1);
        ASSERT_TRUE(ListFromService(id));
        if (!olderFirst) {
            held.Release("GET", 0);
            SettleFrames();
        }
        EXPECT_TRUE(Near(anchors().GetPanelPosition(id), {2.0f, 0.0f, 0.0f}));
        EXPECT_EQ(held.Arrived("POST"), 1);
    }
}

TEST_F(PlacementStoreTest, AFailedSaveIsSentAgainOnceTheServiceAnswers) {
    // The fixture refuses every save; the placement stays in memory over the next load.
    service_.reset();
    service_.emplace(std::vector<std::string>{"--request-log", RequestLog(), "--data", ServiceData(),
                                              "--fail", "CreateLocationRecord"});
    ASSERT_TRUE(service_->Started());
    ConnectToService();
    Save(Placement(PanelId(), {1.5f, 0.0f, 0.0f}, 0.003f));
    ASSERT_TRUE(WaitForRequests(1));
    EXPECT_EQ(PlacementRequests(), std::vector<std::string>{"POST"});  // no reload after a failure

    // The service is back: the next load keeps the placement and sends it again.
    RestartService();
    FinishProjectLoad();
    ASSERT_TRUE(WaitForRequests(4));
    EXPECT_EQ(PlacementRequests(), (std::vector<std::string>{"POST", "GET", "POST", "GET"}));
    EXPECT_TRUE(Near(anchors().GetPanelPosition(PanelId()), {1.5f, 0.0f, 0.0f}));
    const nlohmann::json stored = ServiceList();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]["id"], PanelId());

    // Sent once: a later load sends nothing more.
    FinishProjectLoad();
    ASSERT_TRUE(WaitForRequests(5));
    EXPECT_EQ(PlacementRequests(), (std::vector<std::string>{"POST", "GET", "POST", "GET", "GET"}));
}

TEST_F(PlacementStoreTest, AFailedSaveIsDroppedWhenAPlacementOfItsIdWasReceivedSince) {
    service_.reset();
    service_.emplace(std::vector<std::string>{"--request-log", RequestLog(), "--data", ServiceData(),
                                              "--fail", "CreateLocationRecord"});
    ASSERT_TRUE(service_->Started());
    ConnectToService();
    Save(Placement(PanelId(), {1.5f, 0.0f, 0.0f}, 0.003f));
    ASSERT_TRUE(WaitForRequests(1));

    // Another member's placement of the same panel arrives; it is theirs to store.
    velmora::SlideDeckData received;
    received.userId = 8;
    received.pld.data = Placement(PanelId(), {-3.0f, 0.0f, 0.0f}, 0.004f);
    director_->_SyncSlideDeck(received, false);
    EXPECT_TRUE(Near(anchors().GetPanelPosition(PanelId()), {-3.0f, 0.0f, 0.0f}));

    RestartService();
    FinishProjectLoad();
    ASSERT_TRUE(WaitForRequests(2));
    EXPECT_EQ(PlacementRequests(), (std::vector<std::string>{"POST", "GET"}));
}

}  // namespace
}  // namespace placement_test
