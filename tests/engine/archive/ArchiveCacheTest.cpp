/*
 * Downloads archives from a local server into a disk cache and checks the results, the cached
 * files and what remains after a failure. The first fixture points the data root at a temporary
 * folder, and the second adds an engine, because requests make progress while it is stepped. A
 * request looks for its name and version in the cache, downloads if there is no readable copy, and
 * opens the archive. Tests compare the whole cache tree, so a stray temporary file or empty folder
 * also fails them.
 */
#include "engine/archive/ArchiveCache.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/archive/ArchiveLoad.h"
#include "engine/archive/ArchiveRequest.h"
#include "engine/archive/ArchiveTemplate.h"
#include "engine/archive/ContentArchive.h"
#include "engine/storage/Paths.h"
#include "tests/engine/archive/ArchiveTestSupport.h"
#include "tests/support/LoopbackServer.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using archive_test::SteppedEngine;
using archive_test::TempFolder;
using archive_test::TreeOf;

// The two halves print as 16 hex digits each, first half first, which gives the folder name
// 0123456789abcdeffedcba9876543210 expected below.
const Hash128 kVersion{0x0123456789abcdefULL, 0xfedcba9876543210ULL};
const Hash128 kOtherVersion{0x1ULL, 0x2ULL};

class ArchiveCacheTest : public ::testing::Test {
protected:
    void SetUp() override { Paths::UseDataRoot(folder_.path()); }
    // Paths are static state, so the defaults are put back here, before folder_ is destroyed with
    // the fixture.
    void TearDown() override { Paths::UseDefaults(); }

    fs::path Root() const { return folder_.path() / "cache"; }

    TempFolder folder_;
};

TEST_F(ArchiveCacheTest, PathLayoutIsRootNameVersionData) {
    // A slash in the name becomes a folder level, and an all-zero version is still written out as
    // 32 digits.
    EXPECT_EQ(ArchiveCache::Root(), Root());
    EXPECT_EQ(ArchiveCache::PathFor("1/Space101", kVersion)->string(),
              Root().string() + "/1/Space101/0123456789abcdeffedcba9876543210/__data");
    EXPECT_EQ(ArchiveCache::PathFor("Space7", Hash128{})->string(),
              Root().string() + "/Space7/00000000000000000000000000000000/__data");
    // The version is the hash of the caller's version text.
    const Hash128 stamp = Hash128::Compute("2024-05-14T09:30:00Z");
    EXPECT_EQ(ArchiveCache::PathFor("1/Space101", stamp)->string(),
              Root().string() + "/1/Space101/" + stamp.ToString() + "/__data");
}

TEST_F(ArchiveCacheTest, NamesThatLeaveTheRootAreRefused) {
    // Covers an empty name, parent steps, an absolute path, empty or dot parts, and an embedded
    // null character. The last needs its length given, since a plain literal would end at the null
    // and become "1".
    const std::vector<std::string> names = {"",         "..", "../outside", "1/../../outside",     "/etc",
                                            "1//Space", "1/", "./1",        std::string("1\0x", 3)};
    for (const std::string& name : names) {
        EXPECT_FALSE(ArchiveCache::PathFor(name, kVersion).has_value()) << name;
        EXPECT_FALSE(ArchiveCache::IsCached(name, kVersion)) << name;
    }
}

TEST_F(ArchiveCacheTest, IsCachedTestsForTheDataFileOfThatVersion) {
    EXPECT_FALSE(ArchiveCache::IsCached("1/Space101", kVersion));
    // Dereferenced without a check because this name is valid and yields a path.
    const fs::path path = *ArchiveCache::PathFor("1/Space101", kVersion);
    fs::create_directories(path);  // a folder where the file should be does not count
    EXPECT_FALSE(ArchiveCache::IsCached("1/Space101", kVersion));
    // Removes just the last, empty folder; its parents stay for the file written next.
    fs::remove(path);
    archive_test::WriteBytes(path, {1, 2, 3});
    EXPECT_TRUE(ArchiveCache::IsCached("1/Space101", kVersion));
    EXPECT_FALSE(ArchiveCache::IsCached("1/Space101", kOtherVersion));
    EXPECT_FALSE(ArchiveCache::IsCached("1/Space102", kVersion));
}

// Serves the sample archive, a slow one, garbage and a missing one; counts archive requests.
class ArchiveServer {
public:
    // Registers the routes first and starts the server last. Handlers capture this and run off the
    // test's thread, so the counters they share with the tests are atomic.
    ArchiveServer() : archive_(Bytes(archive_test::SampleStorage() / "shared/spaces/meeting-pod.glb")) {
        auto& server = server_.server();
        server.Get("/pod.glb", [this](const httplib::Request&, httplib::Response& response) {
            // Counted on this route alone, which lets tests tell a download from a cache hit.
            ++served_;
            response.set_content(archive_, "model/gltf-binary");
        });
        server.Get("/slow.glb", [this](const httplib::Request&, httplib::Response& response) {
            // The provider is called again and again with a growing offset, and each call waits 20
            // ms and sends at most 1024 bytes. A body of 100 KiB would take 100 calls and at least
            // 2 s, long enough to abort midway. Returning false ends the transfer.
            response.set_content_provider(archive_.size(), "model/gltf-binary",
                                          [this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                              if (stopping_)
                                                  return false;
                                              std::this_thread::sleep_for(std::chrono::milliseconds(20));
                                              // The last piece is shorter than 1024 bytes, so the
                                              // size is cut to what is left.
                                              const std::size_t n =
                                                  std::min<std::size_t>(1024, archive_.size() - offset);
                                              return sink.write(archive_.data() + offset, n);
                                          });
        });
        server.Get("/garbage.glb", [](const httplib::Request&, httplib::Response& response) {
            // A normal 200 reply whose body is no archive, so the transfer succeeds and the
            // failure comes from opening it.
            response.set_content(std::string(4096, 'x'), "model/gltf-binary");
        });
        server.Get("/missing.glb", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("not here", "text/plain");
        });
        server_.Start();
    }
    // Set before the members are destroyed, so a slow transfer still running ends at its next
    // piece instead of sending the rest.
    ~ArchiveServer() { stopping_ = true; }

    std::string Url(const std::string& path) const { return server_.Url(path); }
    int served() const { return served_; }
    const std::string& archive() const { return archive_; }

private:
    static std::string Bytes(const fs::path& path) {
        const std::vector<std::uint8_t> bytes = archive_test::ReadBytes(path);
        return {bytes.begin(), bytes.end()};
    }

    std::string archive_;
    std::atomic<bool> stopping_{false};
    std::atomic<int> served_{0};
    // Declared last so that it is destroyed first, while the archive and flags its handlers use
    // still exist.
    test_support::LoopbackServer server_;
};

class ArchiveDownloadTest : public ArchiveCacheTest {
protected:
    // Steps the engine until the request is done; a negative step count means it never finished.
    // It returns the request either way, so callers check the result themselves.
    std::shared_ptr<ArchiveRequest> Fetch(const std::string& url, const std::string& name = "1/Space102") {
        auto request = ArchiveCache::Request(url, name, kVersion);
        request->Send();
        EXPECT_GE(engine_.StepUntil([&] { return request->IsDone(); }), 0) << url;
        return request;
    }

    SteppedEngine engine_;
};

TEST_F(ArchiveDownloadTest, DownloadsIntoTheCacheThenServesFromItWithoutTheServer) {
    // Outlives the server below, so the later requests use an address where nothing answers.
    std::string url;
    {
        ArchiveServer server;
        url = server.Url("/pod.glb");
        const auto request = Fetch(url);
        ASSERT_EQ(request->Result(), WebRequestResult::Success) << request->Error();
        EXPECT_EQ(request->ResponseCode(), 200);
        EXPECT_EQ(request->DownloadProgress(), 1.0f);
        ASSERT_TRUE(request->Archive());
        EXPECT_EQ(request->Archive()->GetAllAssetNames(),
                  (std::vector<std::string>{"Dollhouse", "Realscale"}));
        EXPECT_EQ(server.served(), 1);

        // Exactly the file at the cache path, no temporary left beside it.
        ASSERT_TRUE(ArchiveCache::IsCached("1/Space102", kVersion));
        const std::vector<std::uint8_t> stored =
            archive_test::ReadBytes(*ArchiveCache::PathFor("1/Space102", kVersion));
        EXPECT_EQ(std::string(stored.begin(), stored.end()), server.archive());
        EXPECT_EQ(TreeOf(Root()),
                  (std::vector<std::string>{"1", "1/Space102", "1/Space102/0123456789abcdeffedcba9876543210",
                                            "1/Space102/0123456789abcdeffedcba9876543210/__data"}));
    }

    // With the server gone, success can only come from the file on disk.
    const auto cached = Fetch(url);
    ASSERT_EQ(cached->Result(), WebRequestResult::Success) << cached->Error();
    ASSERT_TRUE(cached->Archive());
    Scene& scene = engine_.scene();
    // Building an object from the cached archive shows that its content is usable and not merely
    // present.
    EXPECT_NE(cached->Archive()->LoadAsset("Realscale")->Instantiate(scene).Find("Floor"), nullptr);

    // Another version is not in the cache, and the server is gone.
    auto other = ArchiveCache::Request(url, "1/Space102", kOtherVersion);
    other->Send();
    ASSERT_GE(engine_.StepUntil([&] { return other->IsDone(); }), 0);
    EXPECT_EQ(other->Result(), WebRequestResult::ConnectionError);
    EXPECT_FALSE(ArchiveCache::IsCached("1/Space102", kOtherVersion));
}

TEST_F(ArchiveDownloadTest, AbortedTransferLeavesNothingInTheCache) {
    ArchiveServer server;
    auto request = ArchiveCache::Request(server.Url("/slow.glb"), "1/Space102", kVersion);
    request->Send();
    // Waits until some bytes have arrived, so the abort hits a transfer that is really under way.
    ASSERT_GE(engine_.StepUntil([&] { return request->DownloadProgress() > 0.0f; }), 0);
    request->Abort();
    // Abort finishes the request itself; no further step is needed to see the result.
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request->Error(), "Request aborted");
    EXPECT_EQ(request->Archive(), nullptr);
    // Gives late work from the aborted transfer a chance to write something before the folder is
    // checked.
    for (int i = 0; i < 5; ++i)
        engine_.Step();
    // The message is built only if the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(TreeOf(Root()).empty()) << TreeOf(Root()).front();
}

TEST_F(ArchiveDownloadTest, FailedDownloadsLeaveNothingAndSayWhy) {
    ArchiveServer server;
    struct Case {
        const char* path;
        WebRequestResult result;
    };
    // The 404 reply fails as a protocol error, while the unreadable body with status 200 fails
    // when its data is processed.
    for (const Case& c : {Case{"/missing.glb", WebRequestResult::ProtocolError},
                          Case{"/garbage.glb", WebRequestResult::DataProcessingError}}) {
        SCOPED_TRACE(c.path);
        const auto request = Fetch(server.Url(c.path));
        EXPECT_EQ(request->Result(), c.result);
        EXPECT_FALSE(request->Error().empty());
        EXPECT_EQ(request->Archive(), nullptr);
        // Folders count too, so none made for the name or version may remain.
        EXPECT_TRUE(TreeOf(Root()).empty());
    }
    // Earlier levels that were already there stay.
    fs::create_directories(Root() / "1");
    // Cleaning up after the failure must stop at folder "1", which was there before the request,
    // even though it is empty.
    Fetch(server.Url("/missing.glb"));
    EXPECT_EQ(TreeOf(Root()), std::vector<std::string>{"1"});
}

TEST_F(ArchiveDownloadTest, UnreadableCachedCopyIsFetchedAgain) {
    ArchiveServer server;
    const fs::path path = *ArchiveCache::PathFor("1/Space102", kVersion);
    fs::create_directories(path.parent_path());
    // Starts with the right magic but ends after 6 bytes, short of the 12-byte glTF binary header.
    // IsCached would accept it, since it tests for the file and not its content.
    archive_test::WriteBytes(path, {'g', 'l', 'T', 'F', 0, 0});
    const auto request = Fetch(server.Url("/pod.glb"));
    ASSERT_EQ(request->Result(), WebRequestResult::Success) << request->Error();
    EXPECT_EQ(server.served(), 1);
    // The full download has replaced the 6-byte file at the same path.
    EXPECT_EQ(fs::file_size(path), server.archive().size());
}

TEST_F(ArchiveDownloadTest, RefusedNameFailsAtOnceWithoutTouchingDisk) {
    ArchiveServer server;
    // Taken from the cache root, this name would land beside the cache folder, which is where the
    // last check looks.
    auto request = ArchiveCache::Request(server.Url("/pod.glb"), "../escape", kVersion);
    request->Send();
    // Done straight after Send, without an engine step, and the count of 0 shows that the server
    // was not asked.
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Result(), WebRequestResult::DataProcessingError);
    EXPECT_EQ(server.served(), 0);
    EXPECT_FALSE(fs::exists(folder_.path() / "escape"));
}

TEST_F(ArchiveDownloadTest, DisposeAbortsAndDropsTheArchive) {
    ArchiveServer server;
    const auto request = Fetch(server.Url("/pod.glb"));
    // A weak pointer does not keep the archive alive, so it expires when the request gives up its
    // reference. Holding the shared pointer here would hide that.
    std::weak_ptr<ContentArchive> archive = request->Archive();
    ASSERT_FALSE(archive.expired());
    request->Dispose();
    EXPECT_TRUE(request->IsDisposed());
    EXPECT_TRUE(archive.expired());

    auto running = ArchiveCache::Request(server.Url("/slow.glb"), "2/Space9", kVersion);
    running->Send();
    // One step lets the request get going, so Dispose has to end a running transfer. It reports
    // the same result as an abort.
    engine_.Step();
    running->Dispose();
    EXPECT_EQ(running->Result(), WebRequestResult::ConnectionError);
    for (int i = 0; i < 5; ++i)
        engine_.Step();
    EXPECT_FALSE(fs::exists(Root() / "2"));
}

TEST_F(ArchiveDownloadTest, OpensWhatAWebRequestFetched) {
    ArchiveServer server;
    const fs::path file = folder_.path() / "pod.glb";
    struct Case {
        std::shared_ptr<WebRequest> request;
        bool opens;
    };
    // Covers a body held in memory, one saved to a file, a 404 reply, and a good reply with
    // unreadable data. Two addresses carry a query so the checks below can look for its value.
    const Case cases[] = {
        {WebRequest::Get(server.Url("/pod.glb?token=secret")), true},
        {WebRequest::GetFile(server.Url("/pod.glb"), file), true},
        {WebRequest::Get(server.Url("/missing.glb?token=secret")), false},
        {WebRequest::Get(server.Url("/garbage.glb")), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request->Url());
        // The load may start before the request is sent; it waits for the transfer to end.
        const auto load = ContentArchive::LoadFromWebRequestAsync(c.request);
        c.request->Send();
        // At least one step is needed, because the request was sent only after the load had begun
        // waiting for it.
        ASSERT_GE(engine_.StepUntil([&] { return load->IsDone(); }), 1);
        EXPECT_EQ(load->Archive() != nullptr, c.opens) << load->Error();
        // An error text is present exactly when the archive did not open.
        EXPECT_EQ(load->Error().empty(), c.opens);
        // Neither the error nor the archive's name may repeat the query part of the address.
        EXPECT_EQ(load->Error().find("secret"), std::string::npos);
        if (load->Archive()) {
            EXPECT_TRUE(load->Archive()->Contains("Dollhouse"));
            EXPECT_EQ(load->Archive()->Name().find("secret"), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace engine
