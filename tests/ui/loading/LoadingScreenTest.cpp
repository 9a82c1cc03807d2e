/*
 * Checks that the loading, not-cached and no-internet panels follow the events raised on the hub,
 * with no real transfer behind them. The table test runs each row's events on cleared panels,
 * reads the widgets into one Panels value and compares it with the row's. The later tests cover
 * the cancel button, the flag that marks a project load as running, and the buttons that close the
 * availability panels.
 */
#include <functional>

#include "engine/web/WebRequest.h"
#include "tests/ui/support/ProjectViewScene.h"

namespace project_view_test {
namespace {

// What the loading and availability panels show after a row's steps.
struct Panels {
    // The defaults describe a scene with nothing shown, so a row names only what should differ,
    // and empty braces expect each panel hidden and the slider at 0.
    bool loading = false;
    float slider = 0.0f;
    bool cancel = false;
    bool notCached = false;
    bool noInternet = false;
    bool noInternetClose = false;
};

struct LoadingRow {
    const char* name;
    // Gets the hub and a request made for this row; rows without a transfer ignore the request.
    std::function<void(velmora::EventManager&, const velmora::WebRequestPtr&)> steps;
    Panels expected = {};
};

class LoadingEvents : public ProjectViewScene {
protected:
    Panels Read() {
        velmora::LoadingScreen& screen = loading();
        // The values must follow the order of the fields in Panels. Five of the six are bool, so a
        // swapped pair would still compile.
        return {Shows(screen.loadingPanel),       screen.downloadSlider->value(),
                Shows(screen.cancelDownloadButton), Shows(set().notCachedPanel),
                Shows(set().noInternetPanel),      Shows(set().noInternetCloseButton)};
    }
    void Reset() {
        loading().HideLoading();
        set().notCachedPanel->SetActive(false);
        set().noInternetPanel->SetActive(false);
        // The remembered request goes too, or a row that starts no transfer could still act on the
        // request of the row before.
        loading().downloadWebRequest.Clear();
    }
};

// The checks are EXPECT, not ASSERT, so one run of a row reports every widget that differs.
void Expect(const Panels& actual, const Panels& expected) {
    EXPECT_EQ(actual.loading, expected.loading) << "loading panel";
    EXPECT_FLOAT_EQ(actual.slider, expected.slider) << "slider";
    EXPECT_EQ(actual.cancel, expected.cancel) << "cancel button";
    EXPECT_EQ(actual.notCached, expected.notCached) << "not-cached panel";
    EXPECT_EQ(actual.noInternet, expected.noInternet) << "no-internet panel";
    // The close button matters only when its panel should show. Under a hidden panel its state is
    // left open, and the row need not give it.
    if (expected.noInternet) {
        EXPECT_EQ(actual.noInternetClose, expected.noInternetClose) << "no-internet close";
    }
}

using Hub = velmora::EventManager;
using Request = velmora::WebRequestPtr;

TEST_F(LoadingEvents, ThePanelsFollowTheLoadersEvents) {
    // Some rows capture this by reference, so it has to be declared before them and outlive the
    // loop.
    const velmora::SpaceAssetData office = Space("Office");
    const LoadingRow rows[] = {
        {"a transfer without a request shows a full slider and no cancel",
         [](Hub& hub, const Request&) { hub.OnDownloadStartInvoke(nullptr); },
         {.loading = true, .slider = 1.0f}},
        {"a transfer with a request shows an empty slider and cancel",
         [](Hub& hub, const Request& request) { hub.OnDownloadStartInvoke(request); },
         {.loading = true, .slider = 0.0f, .cancel = true}},
        {"the end of a transfer hides the panel",
         [](Hub& hub, const Request& request) {
             hub.OnDownloadStartInvoke(request);
             hub.OnDownloadCompleteInvoke(false);
         },
         {}},
        {"a space load shows the panel at 0",
         [](Hub& hub, const Request&) { hub.BeforeLoadSpaceInvoke(); },
         {.loading = true}},
        {"a space archive downloaded fills the slider and the panel stays while the models are built",
         [&office](Hub& hub, const Request&) {
             hub.BeforeLoadSpaceInvoke();
             hub.OnSpaceDownloadCompleteInvoke(office);
         },
         {.loading = true, .slider = 1.0f}},
        {"a loaded space hides the panel",
         [&office](Hub& hub, const Request&) {
             hub.BeforeLoadSpaceInvoke();
             hub.OnSpaceDownloadCompleteInvoke(office);
             // The archive had filled the slider to 1, but the row expects 0: the end of the load
             // must empty the slider as well as hide the panel.
             hub.OnSpaceLoadCompleteInvoke(office);
         },
         {}},
        {"content unavailable hides the panel and shows not-cached",
         [](Hub& hub, const Request& request) {
             hub.OnDownloadStartInvoke(request);
             hub.OnContentUnavailableInvoke("offline");
         },
         {.notCached = true}},
        {"internet unavailable with a close",
         [](Hub& hub, const Request& request) {
             hub.OnDownloadStartInvoke(request);
             hub.OnInternetUnavailableInvoke("offline", true);
         },
         {.noInternet = true, .noInternetClose = true}},
        {"internet unavailable without a close",
         [](Hub& hub, const Request&) { hub.OnInternetUnavailableInvoke("offline", false); },
         {.noInternet = true, .noInternetClose = false}},
        {"a cancel hides the panel",
         [](Hub& hub, const Request& request) {
             hub.OnDownloadStartInvoke(request);
             hub.OnDownloadCancelInvoke();
         },
         {}},
    };
    for (const LoadingRow& row : rows) {
        SCOPED_TRACE(row.name);
        Reset();
        // Each row gets a new request, so one that a cancel has aborted does not reach the next
        // row.
        row.steps(hub(), engine::WebRequest::Get("http://127.0.0.1:9/never-sent"));
        Frame();
        Expect(Read(), row.expected);
    }
}

TEST_F(LoadingEvents, TheCancelButtonAbortsTheTransferAndRaisesCancelOnce) {
    // The test keeps its own handle, so it can still inspect the request after the screen has
    // dealt with the cancel.
    const Request running = engine::WebRequest::Get("http://127.0.0.1:9/never-sent");
    hub().OnDownloadStartInvoke(running);
    Frame();
    // Drops the start event, so the list below holds only what the click raised.
    events.clear();
    Click(*loading().cancelDownloadButton);
    EXPECT_TRUE(running->IsDone());
    // The error text tells an abort from any other way for a request to be done.
    EXPECT_EQ(running->Error(), "Request aborted");
    EXPECT_EQ(events, std::vector<std::string>{"OnDownloadCancel"});
    EXPECT_FALSE(Shows(loading().loadingPanel));
}

TEST_F(LoadingEvents, CancellingAFinishedRequestStillRaisesCancelAndNoneRememberedDoesNothing) {
    events.clear();
    loading().OnCancelDownloadClick();  // no request was ever remembered
    EXPECT_TRUE(events.empty());
    const Request finished = engine::WebRequest::Get("http://127.0.0.1:9/never-sent");
    // Aborted before the screen learns of it, so the click finds nothing left to stop and still
    // has to raise the cancel.
    finished->Abort();
    hub().OnDownloadStartInvoke(finished);
    loading().OnCancelDownloadClick();
    EXPECT_EQ(events, std::vector<std::string>{"OnDownloadCancel"});
}

// A project load that the no-internet panel ended is over: a later cancel of a section transfer
// must not tear the next project down as if it were still loading.
TEST_F(LoadingEvents, InternetUnavailableEndsTheProjectLoad) {
    velmora::ProjectSection contacts;
    contacts.ProjectSectionID = 16;
    contacts.SectionID = static_cast<int>(velmora::ProjectSectionType::Contact);
    // One button gives the test something to lose: a cancel taken for a project load would empty
    // this list.
    panel().InstantiateProjectSectionButtons({contacts});
    hub().BeforeProjectLoadInvoke();
    // Without this check the false below could simply be the flag's starting value.
    ASSERT_TRUE(loading().isProjectLoading);
    hub().OnInternetUnavailableInvoke("offline", true);
    EXPECT_FALSE(loading().isProjectLoading);
    hub().OnDownloadCancelInvoke();
    EXPECT_EQ(panel().projectSectionButtonList.size(), 1u);  // the panel was not reset
}

TEST_F(LoadingEvents, ContentUnavailableDuringAProjectLoadEndsIt) {
    hub().BeforeProjectLoadInvoke();
    hub().OnContentUnavailableInvoke("offline");
    EXPECT_FALSE(loading().isProjectLoading);
    // A second load on the same screen, ended the ordinary way this time, shows that the first
    // ending does not stand in the way of a new one.
    hub().BeforeProjectLoadInvoke();
    hub().OnProjectLoadCompleteInvoke(ProjectNamed("Harbour Office"));
    EXPECT_FALSE(loading().isProjectLoading);
    // A completed project load leaves the slider full, whereas the completed space load in the
    // table leaves it at 0.
    EXPECT_FLOAT_EQ(loading().downloadSlider->value(), 1.0f);
}

TEST_F(LoadingEvents, TheAvailabilityPanelsCloseWithTheirButtons) {
    // Both panels are open at once, so the test can show that each close button hides only its
    // own.
    hub().OnInternetUnavailableInvoke("offline", true);
    hub().OnContentUnavailableInvoke("offline");
    Frame();
    Click(*set().noInternetCloseButton);
    EXPECT_FALSE(Shows(set().noInternetPanel));
    ASSERT_TRUE(Shows(set().notCachedPanel));
    // The first button found under the panel is taken as its close, so a button added ahead of it
    // would be clicked instead.
    const auto* close = set().notCachedPanel->GetComponentInChildren<engine::Button>();
    ASSERT_NE(close, nullptr);
    Click(*close);
    EXPECT_FALSE(Shows(set().notCachedPanel));
}

}  // namespace
}  // namespace project_view_test
