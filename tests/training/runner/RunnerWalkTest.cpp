/*
 * Walks the runner through section starts, continues, answers and closings, and checks what is
 * shown, stored, fetched and posted. A test sets the service's reply and starts the section; the
 * runner shows the stored copy if there is one and fetches a fresh one, or shows the fetched reply
 * when nothing usable is stored. The stored file, the log and the request list live as long as the
 * fixture, so loops over cases compare with earlier counts and delete the stored file where the
 * next case must start without it. Replies are handled while frames are stepped, which lets a test
 * act between a start and its answer.
 */
#include <chrono>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/training/runner/RunnerScene.h"

namespace runner_test {
namespace {

namespace fs = std::filesystem;

// start -> intro -> end (DisplayOrder 0).
const std::vector<NodeRow> kLine = {{1, "START_NODE", 2}, {2, "intro", 3}, {3, "end", 0}};

// Reads in binary so that line ends are not translated and the comparison is exact. A missing file
// gives an empty string.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class RunnerWalkTest : public RunnerScene {
protected:
    // Steps frames until real time has passed. The server's delay runs on the real clock, so a
    // fixed number of frames could end before the reply arrives.
    void StepFor(std::chrono::milliseconds span) {
        const auto until = std::chrono::steady_clock::now() + span;
        harness_.StepUntil([&] { return std::chrono::steady_clock::now() >= until; });
    }
};

TEST_F(RunnerWalkTest, AFreshSectionShowsTheNodeAfterTheEntryNodeFromItsOneFetch) {
    server_.SetReply(kSection, RolePlayReply(kLine, "v1"));
    Start();
    ASSERT_TRUE(StepUntilShown(2));
    // The traverse id is the node's index in the reply: the entry node is at 0, "intro" at 1.
    EXPECT_EQ(runner_->CurrentTrainingData->traverseId, 1);
    EXPECT_EQ(CurrentNode(), 2);
    // The entry node is picked too and logged once, then the walk goes on to its successor by
    // itself.
    EXPECT_EQ(TimesShown("START_NODE"), 1);
    EXPECT_EQ(TimesShown("intro"), 1);
    // Gives a needless second request time to arrive before the count is read.
    harness_.StepFrames(20);
    // A reply fetched just now is not fetched again.
    EXPECT_EQ(server_.Count(kRolePlayGet), 1);
    EXPECT_EQ(offline_, 0);
}

// A stored section shows at once, without a frame, and only it is revalidated; the node shows
// again only when the fresh reply is of another version.
TEST_F(RunnerWalkTest, AStoredSectionShowsAtOnceAndIsShownAgainOnlyForANewVersion) {
    struct Case {
        const char* name;
        std::optional<std::string> fresh;  // none: the service fails
        // Counts from the second start on, with the showing from the store included: 1 means no
        // repeat, 2 a repeat for the fresh reply.
        int timesShown;
        int offline;
    };
    // The reply that does not parse raises no offline notice here, because the stored section is
    // already shown. With nothing stored the same kind of reply does raise one, as a later test
    // checks.
    const Case cases[] = {
        {"same version", RolePlayReply(kLine, "v1"), 1, 0},
        {"new version", RolePlayReply(kLine, "v2"), 2, 0},
        {"service fails", std::nullopt, 1, 1},
        {"reply does not parse", "<html>maintenance</html>", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server_.Fail(false);
        server_.SetReply(kSection, RolePlayReply(kLine, "v1"));
        Start();
        ASSERT_TRUE(StepUntilShown(2));
        // Kept to prove, byte by byte, that a failed or unreadable reply does not overwrite the
        // file.
        const std::string stored = ReadAll(StoredReply());
        // Closes the step but leaves the stored file, so the second start begins with nothing
        // shown and a stored section.
        runner_->ResetTrainingDemo();
        // The first walk left 2 here; without the reset the check right after the second start
        // would pass even if nothing had been shown.
        runner_->CurrentLoadedSectionObjectId = -1;
        const int before = TimesShown("intro");
        const int gets = server_.Count(kRolePlayGet);
        offline_ = 0;
        if (c.fresh)
            server_.SetReply(kSection, *c.fresh);
        // A case without a fresh text makes the service answer with status 500.
        server_.Fail(!c.fresh);

        Start();
        EXPECT_EQ(runner_->CurrentLoadedSectionObjectId, 2) << "not shown from the store at once";
        // The request is counted as it arrives, before its reply is handled, so the count alone
        // would end the wait too early. The coroutine's end shows that the reply was dealt with.
        ASSERT_TRUE(harness_.StepUntil(
            [&] { return server_.Count(kRolePlayGet) == gets + 1 && runner_->rolePlayCoroutine.IsDone(); }));
        harness_.StepFrames(5);
        EXPECT_EQ(TimesShown("intro") - before, c.timesShown);
        EXPECT_EQ(offline_, c.offline);
        EXPECT_EQ(CurrentNode(), 2) << "the node stays";
        // Picks the two cases without a usable reply: no text at all, or the HTML page, which is
        // the one starting with '<'. The order matters, as front() needs a text.
        if (!c.fresh || c.fresh->front() == '<') {
            EXPECT_EQ(ReadAll(StoredReply()), stored) << "the stored reply stays";
        }
        runner_->ResetTrainingDemo();
        // Without this the next case's first start would show the stored copy of this one instead
        // of fetching. The assertion also proves that a file had been stored.
        ASSERT_TRUE(fs::remove(StoredReply()));
    }
}

// Builds a reply with the single slide 81. The category goes in unquoted as a number and the
// version as text: 6 and "v2" give "DisplayTemplateCategory":6 and "UpdatedOn":"v2".
std::string SlidesReply(int category, const std::string& version) {
    return R"({"Code":200,"Data":[{"SectionObjectID":81,"DisplayTemplateCategory":)" +
           std::to_string(category) + R"(}],"Message":"ok","UpdatedOn":")" + version + R"("})";
}

// A stored slides reply is shown once, and again only from a fresh copy of another version while
// its page is still the one shown; offline the stored reply stays shown. A slide of the role-play
// category is skipped instead of being fetched again without end.
TEST_F(RunnerWalkTest, SlideStepsShowFromTheStoreAndAgainOnlyForANewVersion) {
    struct Case {
        const char* name;
        int category;
        const char* freshVersion;  // nullptr: the service fails
        bool pageMovedOn;          // the deck turned the page before the fresh copy arrived
        // Counted from after the first showing, so 1 is the stored page alone and 2 adds the fresh
        // one.
        int slidesShown;           // by the second start
        int offline;
        // Counted from before the first start, so it covers both starts: the role-play slide is
        // skipped once in each, which makes 2.
        int skipped;
    };
    // Category 9 is the one RolePlayReply gives its media.
    const Case cases[] = {
        {"same version", 6, "v1", false, 1, 0, 0},
        {"new version", 6, "v2", false, 2, 0, 0},
        {"new version after the page moved on", 6, "v2", true, 1, 0, 0},
        {"service fails", 6, nullptr, false, 1, 1, 0},
        {"role-play category", 9, "v1", false, 1, 0, 2},
    };
    const std::string showLine = "<b> --- ShowSlideData ---- </b>";
    const std::string skipLine = "ShowSectionObjectDetails: a slide has the role-play category; skipped";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int skippedBefore = Warned(skipLine);
        server_.Fail(false);
        server_.SetSlides(kSection, SlidesReply(c.category, "v1"));
        // The same start as the fixture's, but for a slideshow section, which uses the slides
        // route and its own stored file.
        auto startSlides = [this] {
            director_->SyncTraining(900, "guid", 0, Node{}, std::nullopt,
                                    velmora::TrainingSectionTypes::GENERIC_SLIDESHOW, kSection, "",
                                    TrainingDisplayTemplate::PRELOAD, -1);
        };
        const int shownBefore = Logged(showLine);
        startSlides();
        ASSERT_TRUE(harness_.StepUntil([&] { return Logged(showLine) > shownBefore; }));
        ASSERT_TRUE(runner_->CurrentTrainingData && runner_->CurrentTrainingData->slideData)
            << "the current step does not hold the page it shows";
        EXPECT_EQ(runner_->CurrentTrainingData->slideData->SectionObjectID, 81);
        // Read again after the first showing, so that only the second start's showings are
        // compared below.
        const int shown = Logged(showLine);
        const int gets = server_.Count("GET /api/training/getSectionObjectsBySectionID/");
        offline_ = 0;
        if (c.freshVersion)
            server_.SetSlides(kSection, SlidesReply(c.category, c.freshVersion));
        server_.Fail(!c.freshVersion);
        startSlides();
        // No frame has been stepped since the start, so this showing can only come from the stored
        // file.
        EXPECT_EQ(Logged(showLine), shown + 1) << "not shown from the store at once";
        ASSERT_TRUE(runner_->CurrentTrainingData.has_value());
        // Stands in for the deck turning the page. It has to happen before the next frame is
        // stepped, while the fresh copy cannot have been handled yet; the stored page was shown at
        // index 0.
        if (c.pageMovedOn)
            runner_->CurrentTrainingData->traverseId = 1;
        // Ends when the request has arrived; the frames after it let the reply be handled.
        ASSERT_TRUE(harness_.StepUntil(
            [&] { return server_.Count("GET /api/training/getSectionObjectsBySectionID/") == gets + 1; }));
        harness_.StepFrames(10);
        EXPECT_EQ(Logged(showLine) - shown, c.slidesShown);
        EXPECT_EQ(offline_, c.offline);
        EXPECT_EQ(Warned(skipLine) - skippedBefore, c.skipped);
        EXPECT_TRUE(runner_->CurrentTrainingData.has_value()) << "the training closed";
        runner_->ResetTrainingDemo();
        // The next case must fetch its first reply, above all when its category differs.
        ASSERT_TRUE(fs::remove(engine::Paths::PersistentDataPath() / "jsonData" /
                               ("MIXEDMEDIA_" + std::to_string(kSection) + "_.json")));
    }
}

TEST_F(RunnerWalkTest, AReplyThatDoesNotParseIsNeitherShownNorStoredAndABadStoredOneIsFetchedAgain) {
    server_.SetReply(kSection, "{\"data\": [unclosed");
    Start();
    // With nothing stored and nothing readable fetched, the runner reports that it is not
    // connected. That notice is the sign that the reply has been handled, so the checks below do
    // not come too early.
    ASSERT_TRUE(harness_.StepUntil([&] { return offline_ == 1; }));
    EXPECT_EQ(TimesShown("intro"), 0);
    EXPECT_FALSE(fs::exists(StoredReply()));

    // A stored text that does not read is replaced by a fresh fetch.
    fs::create_directories(StoredReply().parent_path());
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // Start reads it. A stream does not create folders, hence the line before.
    std::ofstream(StoredReply()) << "[1, 2";
    server_.SetReply(kSection, RolePlayReply(kLine, "v1"));
    Start();
    ASSERT_TRUE(StepUntilShown(2));
    // The broken file is replaced by the reply exactly as it was sent.
    EXPECT_EQ(ReadAll(StoredReply()), RolePlayReply(kLine, "v1"));
}

// The last node reopens the station's menu (none here: only everything closes) and sends the
// end time only inside a private session.
TEST_F(RunnerWalkTest, ContinuingFromTheLastNodeEndsTheTrainingAndSendsTheEndTimeOnlyInASession) {
    const struct {
        const char* sessionId;
        // The count below runs over the whole test, so this is the total after the case and not
        // the case's own share: a third case with a session would need 2.
        int posts;
    } cases[] = {{"", 0}, {"ps-17", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sessionId);
        playspace_->PrivateSessionId = c.sessionId;
        playspace_->psTrainingSectionId = 77;
        // The second case starts from the section the first one stored. The id last loaded is then
        // 3, so the wait for node 2 cannot pass on an old value.
        server_.SetReply(kSection, RolePlayReply(kLine, "v1"));
        Start();
        ASSERT_TRUE(StepUntilShown(2));
        runner_->OnTrainingContinueClick();
        ASSERT_TRUE(StepUntilShown(3));
        // "end" is the third node of the reply, so its index is 2.
        EXPECT_EQ(runner_->CurrentTrainingData->traverseId, 2);
        const int ended = Logged("---- 2 ----");
        // Node 3 has successor 0: this click shows no further node and ends the training.
        runner_->OnTrainingContinueClick();
        EXPECT_EQ(Logged("---- 2 ----"), ended + 1);
        EXPECT_FALSE(runner_->CurrentTrainingData.has_value()) << "OPENMENU closes everything";
        // At least 1, as the second case adds its own warning to that of the first.
        EXPECT_GE(Warned("ShowSectionObject: no active station to reopen the training menu of"), 1);
        // Gives the POST time to arrive, and in the case without a session gives a wrong one time
        // to show up.
        harness_.StepFrames(30);
        EXPECT_EQ(server_.Count("POST /api/privateSession/77/updatePrivateTrainingSectionEndTime"), c.posts);
    }
}

TEST_F(RunnerWalkTest, AnUnknownSuccessorClosesEverythingWithoutReopeningTheMenu) {
    // There is no entry node, so index 0 is itself the first node shown. Its successor 99 is not
    // in the reply.
    server_.SetReply(kSection, RolePlayReply({{2, "intro", 99}}, "v1"));
    Start();
    ASSERT_TRUE(StepUntilShown(2));
    runner_->OnTrainingContinueClick();
    EXPECT_EQ(Logged("---- 4 ----"), 1);
    EXPECT_EQ(Logged("ShowSectionObject -> NONE"), 1);
    EXPECT_FALSE(runner_->CurrentTrainingData.has_value());
    // This line is logged when the last node reopens the menu; its absence tells the two endings
    // apart.
    EXPECT_EQ(Logged("---- 2 ----"), 0);
}

TEST_F(RunnerWalkTest, AnAnswerLeadsToTheLinkedNodeAlsoAtIndexZero) {
    // index 0: the target; index 1: the question.
    server_.SetReply(kSection, RolePlayReply({{6, "target", 0}, {5, "question", 0, {{1, 6}, {2, 5}}}}, "v1"));
    // Starts at index 1, the question, so that the answer has to lead backwards.
    Start(1);
    ASSERT_TRUE(StepUntilShown(5));
    // Answer 1 of medium 51 links to node 6 at index 0. A search that took index 0 for "not found"
    // would end the walk here.
    runner_->OnOptionsClick(1, MediumOf(5));
    ASSERT_TRUE(StepUntilShown(6));
    EXPECT_EQ(runner_->CurrentTrainingData->traverseId, 0);
    EXPECT_EQ(CurrentNode(), 6);
}

TEST_F(RunnerWalkTest, AnAnswerToAMissingNodeWaitsOnlyWhileTheSectionIsBeingFetched) {
    const std::vector<NodeRow> withoutTarget = {{5, "question", 0, {{1, 7}}}};
    std::vector<NodeRow> withTarget = withoutTarget;
    // Same question, with the target of answer 1 added at index 1.
    withTarget.push_back({7, "late", 0});

    // Nothing is being fetched: the walk ends at once, as for an unknown successor.
    server_.SetReply(kSection, RolePlayReply(withoutTarget, "v1"));
    Start();
    ASSERT_TRUE(StepUntilShown(5));
    runner_->OnOptionsClick(1, MediumOf(5));
    ASSERT_TRUE(harness_.StepUntil([&] { return runner_->choiceCoroutine.IsDone(); }));
    EXPECT_FALSE(runner_->CurrentTrainingData.has_value());

    // The stored section is being revalidated: the answer finds the node the fresh reply brings.
    server_.SetReply(kSection, RolePlayReply(withTarget, "v2"));
    // Holds the reply back long enough for the answer to be given while the fetch is still
    // running. The assertion on the coroutine below catches a machine too slow for that.
    server_.SetDelayMs(300);
    // Node 5 was also the last one loaded in the first half, so the old value has to go.
    runner_->CurrentLoadedSectionObjectId = -1;
    Start();
    ASSERT_TRUE(StepUntilShown(5));
    ASSERT_FALSE(runner_->rolePlayCoroutine.IsDone()) << "the revalidation answered already";
    runner_->OnOptionsClick(1, MediumOf(5));
    harness_.StepFrames(3);
    EXPECT_FALSE(runner_->choiceCoroutine.IsDone()) << "the answer waits for the fetch";
    ASSERT_TRUE(StepUntilShown(7));
    EXPECT_EQ(CurrentNode(), 7);
}

// A wait of the step (an answer searching, a tap's delay) does not outlive the step.
TEST_F(RunnerWalkTest, WaitsStopWhenTheTrainingClosesOrTheRunnerResets) {
    struct Case {
        const char* name;
        // The event that has to stop the waits; the rest of each round is the same.
        std::function<void()> end;
    };
    const Case cases[] = {
        {"home", [this] { harness_.hub().OnVelmoraHomeInvoke(); }},
        {"project unloaded", [this] { harness_.hub().OnProjectUnloadedInvoke(); }},
        {"close all", [this] { runner_->CloseAll(); }},
        {"runner deactivated", [this] { runner_->gameObject().SetActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A case may leave the runner deactivated, so each round activates it first.
        runner_->gameObject().SetActive(true);
        server_.SetDelayMs(0);
        server_.SetReply(kSection, RolePlayReply({{5, "question", 0, {{1, 7}}}}, "v1"));
        Start();
        ASSERT_TRUE(StepUntilShown(5));
        runner_->ResetTrainingDemo();
        // Only the fresh reply has node 7, the target of answer 1, so the answer given below has
        // to wait for it.
        server_.SetReply(kSection, RolePlayReply({{5, "question", 0, {{1, 7}}}, {7, "late", 0}}, "v2"));
        server_.SetDelayMs(400);
        Start();
        // Needs no frame before it: the stored section is shown within Start, so there is a step
        // to answer.
        runner_->OnOptionsClick(1, MediumOf(5));
        // A tap's wait running on another object, as the task targets' are.
        auto& target = harness_.engine().scene().CreateObject("Target");
        // An empty component, there only to run a task on an object other than the runner.
        struct Holder : engine::Component {};
        auto& holder = target.AddComponent<Holder>();
        // Five seconds outlast the round, so the routine can only be over below because it was
        // stopped. The lambda captures nothing, since it is gone after this statement while its
        // task runs on.
        runner_->TrackStepRoutine(
            holder.StartTask([]() -> engine::Task { co_await engine::WaitForSeconds(5.0f); }()));
        harness_.StepFrames(2);
        // Proves that the wait was running, or the checks after the end would say nothing.
        ASSERT_TRUE(runner_->IsStepRoutineRunning());

        c.end();
        EXPECT_FALSE(runner_->IsStepRoutineRunning());
        EXPECT_TRUE(runner_->choiceCoroutine.IsDone());
        // The reply is held back for 400 ms, so 700 ms see it arrive. An answer still waiting
        // would then find node 7 and show it.
        StepFor(std::chrono::milliseconds(700));  // the delayed reply arrives
        EXPECT_NE(runner_->CurrentLoadedSectionObjectId, 7) << "the stopped answer went on";
        target.scene().Destroy(&target);
        server_.SetDelayMs(0);
        harness_.StepFrames(2);
        runner_->CurrentLoadedSectionObjectId = -1;
        // A file left here would be shown by the next round's first start in place of the reply
        // set for it.
        fs::remove(StoredReply());
    }
}

TEST_F(RunnerWalkTest, ContinueOrAnAnswerWithoutAStepDoesNothing) {
    runner_->OnTrainingContinueClick();
    // 51 is the medium of node 5, but no section was started, so the click has no step to belong
    // to.
    runner_->OnOptionsClick(1, 51);
    harness_.StepFrames(3);
    EXPECT_EQ(Warned("OnTrainingContinueClick: no training step is shown; nothing to continue"), 1);
    EXPECT_EQ(Warned("OnOptionsClick: no training step is shown; the answer 1 is ignored"), 1);
    EXPECT_FALSE(runner_->CurrentTrainingData.has_value());
    // The bare method as prefix takes in every GET, whichever route it went to.
    EXPECT_EQ(server_.Count("GET"), 0);
}

TEST_F(RunnerWalkTest, ATemplateNoneStepWhileNothingRunsLeavesNoStep) {
    // The reset itself goes through a step with template NONE, which is why the log lines of such
    // a step appear although nothing was running.
    runner_->ResetTrainingDemo();
    EXPECT_EQ(Logged("---- 1 ----"), 1);
    EXPECT_EQ(Logged("ShowSectionObject -> NONE"), 1);
    EXPECT_FALSE(runner_->CurrentTrainingData.has_value());
}

// Who sees a medium: its role entries against the session state.
TEST_F(RunnerWalkTest, RoleVisibilityFollowsTheSessionState) {
    struct Case {
        std::vector<int> roles;
        const char* session;
        int roleId;
        bool backButton;
        bool virtualPersona;
        bool visible;
    };
    // One matching entry is enough. {2, 6} without a session fails on 2 and passes on 6; {6, 3} in
    // a session as role 3 fails on 6 and passes on 3. An entry can also serve several session
    // roles: 3 is seen by roles 3 and 4, but not by 2.
    const Case cases[] = {
        {{7}, "", -1, false, false, true},
        {{7}, "ps", 3, false, false, true},
        {{6}, "", -1, false, false, true},
        {{6}, "ps", 3, false, false, false},
        {{6}, "ps", 3, true, false, true},  // back flag
        {{6}, "ps", 2, false, true, true},  // virtual personas
        {{2}, "ps", 2, false, false, true},
        {{2}, "", 2, false, false, false},  // a trainer id outside a session sees nothing
        {{2}, "ps", 3, false, false, false},
        {{1}, "ps", 4, false, false, true},
        {{1}, "ps", 5, false, false, true},
        {{1}, "ps", 2, false, false, false},
        {{3}, "ps", 3, false, false, true},
        {{3}, "ps", 4, false, false, true},
        {{3}, "ps", 2, false, false, false},
        {{4}, "ps", 4, false, false, true},
        {{4}, "ps", 0, false, false, false},
        {{5}, "ps", 5, false, false, true},
        {{8}, "", -1, false, false, false},    // no such role
        {{}, "", -1, false, false, false},     // no entries: nobody
        {{2, 6}, "", -1, false, false, true},  // the second entry
        {{6, 3}, "ps", 3, false, false, true},
    };
    for (const Case& c : cases) {
        MixedJsonResponseClass::MediaFile medium;
        std::string roles;
        for (int id : c.roles) {
            medium.roles.push_back({1, id, {}});
            roles += std::to_string(id) + " ";
        }
        SCOPED_TRACE("roles " + roles + "session '" + c.session + "' role " + std::to_string(c.roleId));
        // All four session values are set in every round, so none carries over from the case
        // before.
        playspace_->PrivateSessionId = c.session;
        playspace_->currentRoleId = c.roleId;
        playspace_->backButton = c.backButton;
        playspace_->isVirtualEnabled = c.virtualPersona;
        EXPECT_EQ(runner_->CheckDataVisbility(medium), c.visible);
    }
}

}  // namespace
}  // namespace runner_test
