#include "tests/ui/support/ProjectOpenScene.h"

namespace project_open_test {
namespace {

// The app's scene pointed at a second fixture started with extra flags (a bandwidth limit, a
// delay), so that a load can be watched, or left, half-way. Each fixture knows only the tokens it
// issued itself, so the user signs in through the fixture that then serves the load.
class LoadingThroughTheFixture : public ProjectOpenScene {
protected:
    bool SignInThrough(const velmora::testing::ContentServiceProcess& other) {
        velmora::APIManager::Instance()->GetAppConfig().SetContentServiceBase(other.BaseUrl());
        return SignInWithForm();
    }
};

// The office's space archive is about 31 kB: at 12 kB/s it takes more than two seconds.
TEST_F(LoadingThroughTheFixture, TheSliderIsMidWayWhileASlowSpaceArchiveArrives) {
    velmora::testing::ContentServiceProcess slow({"--bandwidth", "12000"});
    ASSERT_TRUE(slow.Started()) << slow.Error();
    ASSERT_TRUE(SignInThrough(slow));
    state().SetProjectId(ids::kHarbourOffice);
    loader().LoadProject();
    float seen = 0.0f;
    const auto midWay = [&] {
        seen = loading().downloadSlider->value();
        return Shows(loading().loadingPanel) && seen > 0.2f && seen < 0.8f;
    };
    ASSERT_TRUE(StepUntil(midWay, 20)) << "last slider value " << seen;
    EXPECT_TRUE(loading().cancelDownloadButton->gameObject().activeInHierarchy());
    EXPECT_FALSE(loading().closeDownloadButton->gameObject().activeSelf());  // cancel is the way out
    ASSERT_TRUE(StepUntil([&] { return !loader().IsLoading(); }, 20));
    EXPECT_EQ(counts["OnProjectLoadComplete"], 1);
    EXPECT_FALSE(Shows(loading().loadingPanel));
    EXPECT_TRUE(Shows(hud().projectPanel));
}

TEST_F(LoadingThroughTheFixture, CancellingTheSlowSpaceArchiveAbandonsTheProject) {
    velmora::testing::ContentServiceProcess slow({"--bandwidth", "8000"});
    ASSERT_TRUE(slow.Started()) << slow.Error();
    ASSERT_TRUE(SignInThrough(slow));
    state().SetProjectId(ids::kHarbourOffice);
    loader().LoadProject();
    ASSERT_TRUE(StepUntil([&] { return loading().downloadSlider->value() > 0.1f; }, 20));
    Click(*loading().cancelDownloadButton);
    ASSERT_TRUE(StepUntil([&] { return !loader().IsLoading(); }));
    StepFor(0.5);
    EXPECT_EQ(counts["OnProjectLoadComplete"], 0);
    EXPECT_GE(counts["OnProjectUnloaded"], 1);
    EXPECT_FALSE(Shows(loading().loadingPanel));
    EXPECT_TRUE(Shows(set().homeScreen->homeScreenPanel));
    EXPECT_FALSE(Shows(hud().projectPanel));
}

// While the project's own details are fetched there is no transfer the panel knows of: its close
// button is the way out, and the reply that comes after it opens nothing.
TEST_F(LoadingThroughTheFixture, AProjectLoadWithoutATransferToCancelCanBeLeft) {
    velmora::testing::ContentServiceProcess slow({"--slow-ms", "1500"});
    ASSERT_TRUE(slow.Started()) << slow.Error();
    ASSERT_TRUE(SignInThrough(slow));
    state().SetProjectId(ids::kRiversideClinic);
    loader().LoadProject();
    Frames(2);
    ASSERT_TRUE(Shows(loading().loadingPanel));
    EXPECT_FALSE(loading().cancelDownloadButton->gameObject().activeSelf());
    ASSERT_TRUE(loading().closeDownloadButton->gameObject().activeSelf());
    Click(*loading().closeDownloadButton);
    EXPECT_FALSE(loader().IsLoading());
    EXPECT_FALSE(Shows(loading().loadingPanel));
    EXPECT_TRUE(Shows(set().homeScreen->homeScreenPanel));
    StepFor(2.5);
    EXPECT_EQ(counts["OnProjectLoadComplete"], 0);
    EXPECT_FALSE(Shows(hud().projectPanel));
}

}  // namespace
}  // namespace project_open_test
