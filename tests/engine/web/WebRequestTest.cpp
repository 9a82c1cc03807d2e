/*
 * Runs WebRequest against a real HTTP server on the loopback address and checks results, files on
 * disk and completion handlers. TestServer answers on its own threads, while the test thread
 * drives transfers by calling WebPump::Poll, mostly through PumpUntil and Finish. Completion
 * handlers run from Poll, so a test that counts them has to poll after the request is done. Each
 * test gets a fresh server and folder from the fixture; the connect time-out and the permission
 * for file addresses are process-wide, so scope objects put them back.
 */
#include "engine/web/WebRequest.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/tasks/Task.h"
#include "engine/web/WebPump.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr std::size_t kBigSize = 200 * 1024;
// Sent in kSlowChunk pieces with a pause of 5 ms before each: 512 / 8 = 64 pieces, so the transfer
// takes at least 320 ms. Tests rely on this to act in the middle of it.
constexpr std::size_t kSlowSize = 512 * 1024;
constexpr std::size_t kSlowChunk = 8 * 1024;
// Must stay below kBigSize, or the cut reply would be complete.
constexpr std::size_t kCutAfter = 40000;

std::string Pattern(std::size_t size) {
    std::string bytes(size, '\0');
    // The i / 251 term keeps the bytes from repeating every 256: byte 0 is 0, but byte 256 is
    // (7936 + 1) & 0xFF = 1. Data shifted by a whole 8 KB chunk therefore differs from the
    // original.
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 31 + i / 251) & 0xFF);
    return bytes;
}

// A loopback HTTP server on a free port, serving the routes the tests need.
class TestServer {
public:
    TestServer() : big_(Pattern(kBigSize)), slow_(Pattern(kSlowSize)) {
        server_.Get("/hello", [](const httplib::Request& request, httplib::Response& response) {
            response.set_header("X-Echo", request.get_header_value("X-Test"));
            response.set_content("hello world", "text/plain");
        });
        server_.Get("/big", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(big_, "application/octet-stream");
        });
        // The redirect carries a body of its own, so a client that stored it along with the
        // target's would fail the comparison with Big().
        server_.Get("/redirect", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("/big");
            response.set_content("this is the redirect's own body", "text/plain");
        });
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("not here", "text/plain");
        });
        server_.Get("/fails", [](const httplib::Request&, httplib::Response& response) {
            response.status = 500;
            response.set_content("broken", "text/plain");
        });
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content_provider(kSlowSize, "application/octet-stream",
                                          [this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                              // Ends a transfer in progress when the server is
                                              // being destroyed.
                                              if (stopping_)
                                                  return false;
                                              std::this_thread::sleep_for(5ms);
                                              // The provider is called again with a higher offset
                                              // until kSlowSize bytes are written; the minimum
                                              // keeps the last piece inside slow_.
                                              const std::size_t n = std::min(kSlowChunk, kSlowSize - offset);
                                              return sink.write(slow_.data() + offset, n);
                                          });
        });
        // Announces the whole body, sends part of it, then drops the connection.
        server_.Get("/cut", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content_provider(kBigSize, "application/octet-stream",
                                          [this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                              // The first call writes 40000 bytes, the second
                                              // arrives with offset 40000 and gives up. The client
                                              // has the 200 status by then but still lacks 164800
                                              // of the announced 204800 bytes.
                                              if (offset >= kCutAfter)
                                                  return false;
                                              return sink.write(big_.data(), kCutAfter);
                                          });
        });
        server_.Post("/form", [](const httplib::Request& request, httplib::Response& response) {
            // Compares the decoded fields, while the reply echoes the raw body, so the test can
            // check the exact encoding too. On a mismatch the body comes back with status 400 and
            // shows in the test's failure message.
            const bool fieldsMatch = request.get_param_value("name") == "Ada Lovelace" &&
                                     request.get_param_value("note") == "a&b=c+d/\xC3\xA9" &&
                                     request.has_param("empty") && request.get_param_value("empty").empty();
            response.set_header("X-Content-Type", request.get_header_value("Content-Type"));
            response.set_content(fieldsMatch ? request.body : "fields differ: " + request.body, "text/plain");
            if (!fieldsMatch)
                response.status = 400;
        });

        // One request per connection, so that stopping the server never waits on an idle
        // connection that the client keeps for reuse.
        server_.set_keep_alive_max_count(1);
        // Bound before the thread starts, so port_ is known and no longer changes when requests
        // are built.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Waits for the accept loop, so that requests and the destructor's stop() meet a running
        // server.
        while (!server_.is_running())
            std::this_thread::sleep_for(1ms);
    }

    ~TestServer() {
        // Set before stopping: a /slow transfer still running sees the flag at its next piece, and
        // join() need not wait for the remaining pieces.
        stopping_ = true;
        server_.stop();
        thread_.join();
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    const std::string& Big() const { return big_; }
    const std::string& Slow() const { return slow_; }

private:
    // Both bodies are declared before server_, so they outlive the server whose handlers read
    // them.
    const std::string big_;
    const std::string slow_;
    std::atomic<bool> stopping_{false};
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

class TempDir {
public:
    TempDir() {
        // Two random numbers in the name keep test processes that run side by side out of each
        // other's folders.
        std::random_device random;
        path_ =
            fs::temp_directory_path() / ("web-test-" + std::to_string(random()) + std::to_string(random()));
        fs::create_directories(path_);
    }
    ~TempDir() {
        // The overload with an error code doesn't throw on a failed removal; an exception leaving
        // a destructor would end the process.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& Path() const { return path_; }
    std::vector<std::string> Entries() const;

private:
    fs::path path_;
};

// Lists direct children only, in the unspecified order of directory_iterator. Callers compare it
// with at most one name or search through it.
std::vector<std::string> Entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

std::vector<std::string> TempDir::Entries() const {
    // Qualified, because the plain name would find this member function, which takes no argument.
    return engine::Entries(path_);
}

std::string ReadAll(const fs::path& path) {
    // A file that can't be opened reads as an empty string, so comparisons with non-empty content
    // fail for a missing file.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// Runs the pump the way the frame loop does until the condition holds or time runs out.
bool PumpUntil(const std::function<bool()>& condition, std::chrono::seconds limit = 20s) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The condition is tested before the first poll, so one that already holds returns without
    // polling. It is called once per turn, which lets a test collect samples inside it.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        WebPump::Poll();
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

bool Finish(const std::shared_ptr<WebRequest>& request) {
    // Waits for the request to be done, not for its completion handler; a test that needs the
    // handler waits for its effect or polls again.
    return PumpUntil([&] { return request->IsDone(); });
}

sockaddr_in LoopbackAddress() {
    // Zeroed, so the port is 0 and bind picks a free one.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// A loopback port on which a connection attempt gets no answer or a refusal: a listening socket
// whose queue is already full drops further attempts unanswered, and a bound socket that does not
// listen refuses them.
class DeadPort {
public:
    enum class Kind { Unanswered, Refused };

    explicit DeadPort(Kind kind) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address = LoopbackAddress();
        socklen_t length = sizeof(address);
        ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        // getsockname has replaced port 0 by the port that was chosen; it is in network byte
        // order.
        port_ = ntohs(address.sin_port);
        // For Refused nothing more is needed: the socket stays bound, which keeps the port from
        // being given to a listener. For Unanswered, the filling connect returns without an
        // accept, since the kernel completes the handshake for a listening socket.
        if (kind == Kind::Unanswered) {
            ::listen(socket_, 0);
            // Never accepted, this connection holds the queue's one place.
            filler_ = ::socket(AF_INET, SOCK_STREAM, 0);
            ::connect(filler_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        }
    }
    ~DeadPort() {
        // Stays -1 for Refused, which opens no second socket.
        if (filler_ >= 0)
            ::close(filler_);
        ::close(socket_);
    }
    // A copy would close the same descriptors a second time.
    DeadPort(const DeadPort&) = delete;
    DeadPort& operator=(const DeadPort&) = delete;

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    int socket_ = -1;
    int filler_ = -1;
    int port_ = 0;
};

// Sets the process-wide connect time-out while it lives.
class ConnectTimeoutScope {
public:
    explicit ConnectTimeoutScope(std::chrono::milliseconds timeout)
        : previous_(WebRequest::ConnectTimeout()) {
        WebRequest::SetConnectTimeout(timeout);
    }
    ~ConnectTimeoutScope() { WebRequest::SetConnectTimeout(previous_); }
    ConnectTimeoutScope(const ConnectTimeoutScope&) = delete;
    ConnectTimeoutScope& operator=(const ConnectTimeoutScope&) = delete;

private:
    std::chrono::milliseconds previous_;
};

// Lets requests read file:// addresses while it lives.
struct FileAddressesScope {
    FileAddressesScope() { WebRequest::AllowFileAddresses(true); }
    // Sets false whatever held before, so these scopes are not meant to be nested.
    ~FileAddressesScope() { WebRequest::AllowFileAddresses(false); }
};

class WebRequestTest : public ::testing::Test {
protected:
    TestServer server_;
    TempDir dir_;
};

TEST_F(WebRequestTest, GetIntoMemoryWithHeaders) {
    auto request = WebRequest::Get(server_.Url("/hello"));
    ASSERT_TRUE(request->SetRequestHeader("X-Test", "first"));
    // The same header in another case replaces the first value; the server's echo below shows
    // which one was sent.
    ASSERT_TRUE(request->SetRequestHeader("x-test", "replaced"));
    request->Send();
    // A request becomes done through polling, and nothing has polled yet.
    EXPECT_FALSE(request->IsDone());
    ASSERT_TRUE(Finish(request));

    EXPECT_EQ(request->Result(), WebRequestResult::Success);
    EXPECT_EQ(request->ResponseCode(), 200);
    EXPECT_EQ(request->Text(), "hello world");
    EXPECT_EQ(request->GetResponseHeader("x-echo"), "replaced");
    EXPECT_EQ(request->GetResponseHeader("CONTENT-TYPE"), "text/plain");
    // An absent header gives no value, which differs from a header that is present and empty.
    EXPECT_FALSE(request->GetResponseHeader("X-Absent").has_value());
    EXPECT_EQ(request->DownloadProgress(), 1.0F);
    EXPECT_EQ(WebPump::ActiveCount(), 0U);
}

TEST_F(WebRequestTest, RequestHeadersThatWouldBreakTheHeaderBlockAreRefused) {
    auto request = WebRequest::Get(server_.Url("/hello"));
    // A line break in the value would start a header of its own. The next calls try a line break
    // in the name, a colon, which would end the name early, and an empty name.
    EXPECT_FALSE(request->SetRequestHeader("X-Test", "a\r\nX-Injected: 1"));
    EXPECT_FALSE(request->SetRequestHeader("X-Bad\n", "a"));
    EXPECT_FALSE(request->SetRequestHeader("X:Colon", "a"));
    EXPECT_FALSE(request->SetRequestHeader("", "a"));
    request->Send();
    EXPECT_FALSE(request->SetRequestHeader("X-Test", "late"));
    ASSERT_TRUE(Finish(request));
    // The server echoes a missing X-Test as an empty X-Echo, so the empty value proves that
    // neither the refused values nor the late one was sent.
    EXPECT_EQ(request->GetResponseHeader("X-Echo"), "");
}

TEST_F(WebRequestTest, GetIntoFileCreatesTheFolderAndLeavesOnlyTheFile) {
    const fs::path destination = dir_.Path() / "sub" / "big.bin";
    auto request = WebRequest::GetFile(server_.Url("/big"), destination);
    request->Send();
    ASSERT_TRUE(Finish(request));

    EXPECT_EQ(request->Result(), WebRequestResult::Success) << request->Error();
    EXPECT_EQ(ReadAll(destination), server_.Big());
    // The body went to the file and is not kept in memory as well.
    EXPECT_TRUE(request->Text().empty());
    EXPECT_EQ(request->DownloadedBytes(), kBigSize);
    // Any temporary file used during the transfer would show up here.
    EXPECT_EQ(Entries(destination.parent_path()), std::vector<std::string>{"big.bin"});
}

TEST_F(WebRequestTest, FileGetFollowsRedirectsAndReplacesAnOlderFile) {
    const fs::path destination = dir_.Path() / "big.bin";
    // The unnamed stream closes at the end of the statement, so the old content is on disk before
    // the request starts.
    std::ofstream(destination) << "older version";
    auto request = WebRequest::GetFile(server_.Url("/redirect"), destination);
    request->Send();
    ASSERT_TRUE(Finish(request));

    EXPECT_EQ(request->Result(), WebRequestResult::Success) << request->Error();
    // The status is that of the final reply, not of the redirect.
    EXPECT_EQ(request->ResponseCode(), 200);
    EXPECT_EQ(ReadAll(destination), server_.Big());
    EXPECT_EQ(dir_.Entries(), std::vector<std::string>{"big.bin"});
}

// A failed transfer leaves the destination as it was: absent, or with its earlier content.
TEST_F(WebRequestTest, FailedFileGetsLeaveNothingAtTheDestination) {
    // /cut reports status 200 although it fails, because the status line arrived before the
    // connection dropped; success can't be judged from the code alone.
    const struct {
        const char* path;
        WebRequestResult result;
        long status;
    } cases[] = {
        {"/missing", WebRequestResult::ProtocolError, 404},
        {"/cut", WebRequestResult::ConnectionError, 200},
    };
    for (const auto& c : cases) {
        for (const bool hadOlderFile : {false, true}) {
            SCOPED_TRACE(std::string(c.path) + (hadOlderFile ? " over an older file" : ""));
            // A folder for each case, so that leftovers of one can't affect the next.
            TempDir dir;
            const fs::path destination = dir.Path() / "reply.bin";
            if (hadOlderFile)
                std::ofstream(destination) << "older";

            auto request = WebRequest::GetFile(server_.Url(c.path), destination);
            request->Send();
            ASSERT_TRUE(Finish(request));

            EXPECT_EQ(request->Result(), c.result);
            EXPECT_EQ(request->ResponseCode(), c.status);
            EXPECT_FALSE(request->Error().empty());
            if (hadOlderFile) {
                EXPECT_EQ(ReadAll(destination), "older");
                EXPECT_EQ(dir.Entries(), std::vector<std::string>{"reply.bin"});
            } else {
                EXPECT_TRUE(dir.Entries().empty());
            }
        }
    }
}

TEST_F(WebRequestTest, AbortedFileGetLeavesNothingAndCompletesOnTheNextPoll) {
    const fs::path destination = dir_.Path() / "slow.bin";
    auto request = WebRequest::GetFile(server_.Url("/slow"), destination);
    int completions = 0;
    request->Send([&](WebRequest& done) {
        ++completions;
        EXPECT_EQ(&done, request.get());
    });
    // Aborting makes sense only in mid-transfer, so this waits for the first bytes to arrive.
    ASSERT_TRUE(PumpUntil([&] { return request->DownloadedBytes() > 0; }));
    EXPECT_FALSE(fs::exists(destination)) << "a partial transfer must not look complete";

    // Abort takes effect at once: without another poll the request is done, off the pump, and its
    // partial data is gone from the folder.
    request->Abort();
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request->Error(), "Request aborted");
    EXPECT_EQ(WebPump::ActiveCount(), 0U);
    EXPECT_TRUE(dir_.Entries().empty());

    // The handler is left for the next Poll instead of running inside Abort. The second Poll shows
    // that it isn't run again.
    EXPECT_EQ(completions, 0);
    WebPump::Poll();
    WebPump::Poll();
    EXPECT_EQ(completions, 1);
}

TEST_F(WebRequestTest, ProtocolErrorKeepsStatusAndReplyText) {
    auto request = WebRequest::Get(server_.Url("/missing"));
    request->Send();
    ASSERT_TRUE(Finish(request));
    EXPECT_EQ(request->Result(), WebRequestResult::ProtocolError);
    EXPECT_EQ(request->ResponseCode(), 404);
    // For a protocol error the error text is the reply's status line.
    EXPECT_EQ(request->Error(), "HTTP/1.1 404 Not Found");
    EXPECT_EQ(request->Text(), "not here");
}

TEST_F(WebRequestTest, RefusedConnectionIsAConnectionError) {
    // A bound socket that never listens: connecting to its port is refused.
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    ASSERT_EQ(::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length), 0);

    // The socket stays open until the request has finished, so no other process can take the port
    // and answer.
    auto request = WebRequest::GetFile("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/x",
                                       dir_.Path() / "x");
    request->Send();
    ASSERT_TRUE(Finish(request));
    ::close(socket);

    EXPECT_EQ(request->Result(), WebRequestResult::ConnectionError);
    // 0 stands for no reply at all, unlike the cut transfer, which had already received its
    // status.
    EXPECT_EQ(request->ResponseCode(), 0);
    EXPECT_FALSE(request->Error().empty());
    EXPECT_TRUE(dir_.Entries().empty());
}

TEST_F(WebRequestTest, OnlyWebAddressesAreFetchedAndNoFileIsTouchedForOthers) {
    const fs::path source = dir_.Path() / "source.txt";
    std::ofstream(source) << "local";
    const fs::path folder = dir_.Path() / "out";
    // The rejected address is repeated in the error without its query, which may hold a token.
    const std::string onlyWeb = "Only http and https addresses are fetched: ";
    const struct {
        std::string url;
        std::string error;  // how the error text begins
    } cases[] = {
        {"file://" + source.string(), onlyWeb + "file://" + source.string()},
        {"FILE://" + source.string(), onlyWeb + "FILE://" + source.string()},
        {"ftp://127.0.0.1/x?token=secret", onlyWeb + "ftp://127.0.0.1/x"},
        {"dict://127.0.0.1/x", onlyWeb + "dict://127.0.0.1/x"},
        {"gopher://127.0.0.1/x", onlyWeb + "gopher://127.0.0.1/x"},
        {"http://127.0.0.1:99999/x?token=secret", "Cannot read the address http://127.0.0.1:99999/x: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto request = WebRequest::GetFile(c.url, folder / "reply.bin");
        bool completed = false;
        request->Send([&](WebRequest&) { completed = true; });
        // These addresses are rejected within Send, so the request is done without polling, but
        // its handler still waits for the Poll below.
        EXPECT_TRUE(request->IsDone());
        EXPECT_EQ(request->Result(), WebRequestResult::ConnectionError);
        // Compares the beginning only, since the unreadable address is followed by a further
        // reason.
        EXPECT_THAT(request->Error(), ::testing::StartsWith(c.error));
        EXPECT_THAT(request->Error(), ::testing::Not(::testing::HasSubstr("secret")));
        // No connection was tried, so this doesn't count as a server out of reach.
        EXPECT_FALSE(request->NeverReachedServer());
        WebPump::Poll();
        EXPECT_TRUE(completed);
        // Not even the destination's folder may be created for a rejected address.
        EXPECT_FALSE(fs::exists(folder));
    }

    // In force from here to the end of the test; the cases above need file addresses to be off.
    const FileAddressesScope allowed;
    for (const std::string scheme : {"file://", "FILE://"}) {
        auto file = WebRequest::Get(scheme + source.string());
        file->Send();
        ASSERT_TRUE(Finish(file));
        EXPECT_EQ(file->Result(), WebRequestResult::Success) << file->Error();
        EXPECT_EQ(file->Text(), "local");
    }

    auto ftp = WebRequest::Get("ftp://127.0.0.1/x");
    ftp->Send();
    // Allowing files changes the list in the message, but other schemes stay rejected.
    EXPECT_EQ(ftp->Error(), "Only http, https and file addresses are fetched: ftp://127.0.0.1/x");
}

TEST_F(WebRequestTest, AConnectionThatIsNeverAcceptedEndsAtTheConnectTimeOut) {
    const DeadPort port(DeadPort::Kind::Unanswered);
    const ConnectTimeoutScope timeout(300ms);
    auto request = WebRequest::Get(port.Url("/x"));
    const auto start = std::chrono::steady_clock::now();
    request->Send();
    ASSERT_TRUE(Finish(request));
    const auto elapsed = std::chrono::steady_clock::now() - start;

    EXPECT_EQ(request->Result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request->ResponseCode(), 0);
    // A little below the 300 ms time-out to allow for timer rounding; the upper limit shows that
    // the setting, not a longer default, ended the attempt.
    EXPECT_GE(elapsed, 250ms);
    EXPECT_LT(elapsed, 2s);
}

TEST_F(WebRequestTest, TheConnectTimeOutNeverCutsATransferThatTakesLonger) {
    const ConnectTimeoutScope timeout(100ms);
    auto request = WebRequest::GetFile(server_.Url("/slow"), dir_.Path() / "slow.bin");
    const auto start = std::chrono::steady_clock::now();
    request->Send();
    ASSERT_TRUE(Finish(request));

    // 64 pieces at 5 ms each take at least 320 ms, more than three times the connect time-out, and
    // the transfer must still complete.
    EXPECT_GT(std::chrono::steady_clock::now() - start, 300ms);
    EXPECT_EQ(request->Result(), WebRequestResult::Success) << request->Error();
    EXPECT_EQ(ReadAll(dir_.Path() / "slow.bin"), server_.Slow());
}

// Only a transfer that got no answer at all reads as the service being out of reach.
TEST_F(WebRequestTest, OnlyTransfersWithoutAnyAnswerNeverReachedTheServer) {
    const DeadPort refused(DeadPort::Kind::Refused);
    const DeadPort unanswered(DeadPort::Kind::Unanswered);
    const ConnectTimeoutScope timeout(300ms);
    // Names under .invalid are reserved and never resolve, so the unknown host fails at the
    // lookup. Both dead ports must live through the loop, since their addresses are used there.
    const struct {
        const char* name;
        std::string url;
        bool neverReached;
        bool abort = false;
    } cases[] = {
        {"a refused connection", refused.Url("/x"), true},
        {"an unknown host", "http://velmora-test.invalid/x", true},
        {"a connect time-out", unanswered.Url("/x"), true},
        {"an abort while connecting", unanswered.Url("/x"), false, true},
        {"a body cut off after the status line", server_.Url("/cut"), false},
        {"a 404", server_.Url("/missing"), false},
        {"a 500", server_.Url("/fails"), false},
        {"a success", server_.Url("/hello"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto request = WebRequest::Get(c.url);
        request->Send();
        EXPECT_FALSE(request->NeverReachedServer());  // not done yet
        if (c.abort) {
            // One poll gives the connection attempt a chance to start, so that the abort falls
            // into it. An abort is the caller's choice and doesn't report the server as out of
            // reach.
            WebPump::Poll();
            request->Abort();
        }
        ASSERT_TRUE(Finish(request));
        EXPECT_EQ(request->NeverReachedServer(), c.neverReached) << request->Error();
    }
}

TEST_F(WebRequestTest, StalePartFilesAreRemovedAndNothingElse) {
    // A part file's name is a dot, a non-empty name, a dot, 16 lower-case hex digits and the
    // ending .part. The look-alikes below each break one of these points.
    const fs::path folder = dir_.Path();
    const fs::path nested = folder / "key" / "deeper";
    fs::create_directories(nested);
    // What killed transfers left behind.
    std::ofstream(folder / ".space.glb.0123456789abcdef.part") << "stale";
    std::ofstream(nested / ".video.mp4.fedcba9876543210.part") << "stale";
    // Files that only look alike.
    const std::vector<std::string> others = {
        ".keep",
        "space.glb",
        ".space.glb.part",
        "space.glb.0123456789abcdef.part",   // not hidden
        ".space.glb.0123456789ABCDEF.part",  // upper-case digits
        ".space.glb.0123456789abcde.part",   // one digit short
        ".space.glb.0123456789abcdef.part.bak",
        "..0123456789abcdef.part",  // no name
    };
    for (const std::string& name : others)
        std::ofstream(folder / name) << "keep";
    // Links are neither removed nor followed.
    const TempDir elsewhere;
    // The target's own name matches the pattern, so following either link would delete it and fail
    // the checks below.
    const fs::path target = elsewhere.Path() / ".target.0123456789abcdef.part";
    std::ofstream(target) << "keep";
    fs::create_symlink(target, folder / ".link.0123456789abcdef.part");
    fs::create_directory_symlink(elsewhere.Path(), folder / "linked");

    auto running = WebRequest::GetFile(server_.Url("/slow"), folder / "slow.bin");
    running->Send();
    // By the first bytes the running transfer has its part file, which the clean-up must recognise
    // as in use.
    ASSERT_TRUE(PumpUntil([&] { return running->DownloadedBytes() > 0; }));
    const auto runningPart = [&] {
        for (const std::string& name : Entries(folder)) {
            if (name.starts_with(".slow.bin."))
                return true;
        }
        return false;
    };
    ASSERT_TRUE(runningPart());

    // The folder spelt otherwise than the running request's destination.
    EXPECT_EQ(WebRequest::RemoveStalePartFiles(folder / "key" / "..", false), 1U);
    // Without recursion only the stale file directly in the folder goes, hence the count of 1
    // above.
    EXPECT_TRUE(fs::exists(nested / ".video.mp4.fedcba9876543210.part"));
    // With recursion the nested file is the one left to remove: the running transfer's part file
    // and the one behind the link are not counted.
    EXPECT_EQ(WebRequest::RemoveStalePartFiles(folder, true), 1U);
    EXPECT_TRUE(fs::is_empty(nested));
    for (const std::string& name : others)
        EXPECT_TRUE(fs::exists(folder / name)) << name;
    EXPECT_TRUE(fs::is_symlink(folder / ".link.0123456789abcdef.part"));
    EXPECT_TRUE(fs::exists(target));
    EXPECT_TRUE(runningPart());

    // The transfer finishes with full content, so its part file was untouched, and no part file
    // remains afterwards.
    ASSERT_TRUE(Finish(running));
    EXPECT_EQ(running->Result(), WebRequestResult::Success) << running->Error();
    EXPECT_EQ(ReadAll(folder / "slow.bin"), server_.Slow());
    EXPECT_FALSE(runningPart());
    // A folder that doesn't exist counts as having nothing to remove.
    EXPECT_EQ(WebRequest::RemoveStalePartFiles(dir_.Path() / "missing", true), 0U);
}

TEST_F(WebRequestTest, UnwritableDestinationIsADataProcessingError) {
    std::ofstream(dir_.Path() / "plain-file") << "x";
    // The parent of the destination is a regular file, so no folder can be made there.
    auto request = WebRequest::GetFile(server_.Url("/big"), dir_.Path() / "plain-file" / "below.bin");
    bool completed = false;
    request->Send([&](WebRequest&) { completed = true; });
    // Waits for the handler, which covers a failure found in Send as well as one found while
    // polling.
    ASSERT_TRUE(PumpUntil([&] { return completed; }));
    EXPECT_EQ(request->Result(), WebRequestResult::DataProcessingError);
    EXPECT_FALSE(request->Error().empty());
}

TEST_F(WebRequestTest, HeadReturnsTheHeadersWithoutABody) {
    auto request = WebRequest::Head(server_.Url("/big"));
    request->Send();
    ASSERT_TRUE(Finish(request));
    EXPECT_EQ(request->Result(), WebRequestResult::Success);
    // The length describes the body a GET would bring; none is transferred, so the byte count
    // below stays 0.
    EXPECT_EQ(request->GetResponseHeader("Content-Length"), std::to_string(kBigSize));
    EXPECT_EQ(request->GetResponseHeader("content-length"), std::to_string(kBigSize));
    EXPECT_TRUE(request->Text().empty());
    EXPECT_EQ(request->DownloadedBytes(), 0U);
}

TEST_F(WebRequestTest, FormPostIsUrlEncodedInOrder) {
    WebForm form;
    form.AddField("name", "Ada Lovelace");
    form.AddField("note", "a&b=c+d/\xC3\xA9");
    form.AddField("empty", "");
    auto request = WebRequest::Post(server_.Url("/form"), form);
    request->Send();
    ASSERT_TRUE(Finish(request));

    EXPECT_EQ(request->Result(), WebRequestResult::Success) << request->Text();
    // The raw body as the server received it: a space becomes %20 rather than a plus sign, and the
    // empty field keeps its equals sign.
    EXPECT_EQ(request->Text(), "name=Ada%20Lovelace&note=a%26b%3Dc%2Bd%2F%C3%A9&empty=");
    EXPECT_EQ(request->GetResponseHeader("X-Content-Type"), "application/x-www-form-urlencoded");
}

TEST_F(WebRequestTest, ProgressRisesToOne) {
    auto request = WebRequest::Get(server_.Url("/slow"));
    request->Send();
    std::vector<float> seen;
    ASSERT_TRUE(PumpUntil([&] {
        // Sampled before the done check, so the last value seen belongs to the finished request.
        seen.push_back(request->DownloadProgress());
        return request->IsDone();
    }));

    EXPECT_EQ(request->Result(), WebRequestResult::Success);
    EXPECT_EQ(request->ExpectedBytes(), kSlowSize);
    EXPECT_EQ(request->DownloadedBytes(), kSlowSize);
    EXPECT_EQ(request->Text(), server_.Slow());
    // Equal neighbours are fine, as many polls bring no new data; a step backwards is not.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](float p) { return p > 0.0F && p < 1.0F; }));
    EXPECT_EQ(request->DownloadProgress(), 1.0F);
}

TEST_F(WebRequestTest, DisposeMidTransferStopsItWithoutACompletion) {
    const fs::path destination = dir_.Path() / "slow.bin";
    auto request = WebRequest::GetFile(server_.Url("/slow"), destination);
    bool completed = false;
    request->Send([&](WebRequest&) { completed = true; });
    ASSERT_TRUE(PumpUntil([&] { return request->DownloadedBytes() > 0; }));
    EXPECT_FALSE(request->IsDisposed());

    request->Dispose();
    EXPECT_TRUE(request->IsDisposed());
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(WebPump::ActiveCount(), 0U);
    // Unlike Abort, Dispose drops the handler, so no number of polls may call it.
    for (int i = 0; i < 5; ++i)
        WebPump::Poll();
    EXPECT_FALSE(completed);
    EXPECT_TRUE(dir_.Entries().empty());
}

TEST_F(WebRequestTest, DisposeAfterCompletionReleasesTheReply) {
    auto request = WebRequest::Get(server_.Url("/hello"));
    request->Send();
    ASSERT_TRUE(Finish(request));
    request->Dispose();
    EXPECT_TRUE(request->IsDisposed());
    EXPECT_TRUE(request->Text().empty());
    // Disposing frees the reply's text but keeps the outcome readable.
    EXPECT_EQ(request->Result(), WebRequestResult::Success);
}

TEST_F(WebRequestTest, PumpKeepsFiredRequestsAliveAndHandlersMaySendMore) {
    std::vector<std::string> replies;
    // The returned pointer is gone at the end of this statement, so the pump alone keeps the
    // request alive. The second request is sent from inside a handler, while Poll is still
    // running.
    WebRequest::Get(server_.Url("/hello"))->Send([&](WebRequest& first) {
        replies.push_back(first.Text());
        WebRequest::Head(server_.Url("/big"))->Send([&](WebRequest& second) {
            replies.push_back(second.GetResponseHeader("Content-Length").value_or("none"));
        });
    });
    ASSERT_TRUE(PumpUntil([&] { return replies.size() == 2; }));
    EXPECT_EQ(replies, (std::vector<std::string>{"hello world", std::to_string(kBigSize)}));
    EXPECT_EQ(WebPump::ActiveCount(), 0U);
}

TEST_F(WebRequestTest, ARequestIsSentOnlyOnce) {
    auto request = WebRequest::Get(server_.Url("/hello"));
    int completions = 0;
    request->Send([&](WebRequest&) { ++completions; });
    // The second Send is ignored together with its handler; had it run, the count would be 10 or
    // 11.
    request->Send([&](WebRequest&) { completions += 10; });
    ASSERT_TRUE(Finish(request));
    WebPump::Poll();
    EXPECT_EQ(completions, 1);

    auto aborted = WebRequest::Get(server_.Url("/hello"));
    aborted->Abort();
    // Aborting an unsent request finishes it, so a later Send must not put it on the pump.
    aborted->Send();
    EXPECT_EQ(WebPump::ActiveCount(), 0U);
    EXPECT_EQ(aborted->Error(), "Request aborted");
}

// The pointer is taken by value, so the coroutine's frame keeps the request alive while suspended.
// The text is a reference and must outlive the task.
Task FetchText(std::shared_ptr<WebRequest> request, std::string& text) {
    request->Send();
    co_await *request;
    text = request->Text();
}

TEST_F(WebRequestTest, ATaskAwaitsARequestPumpedByTheFrameLoop) {
    Engine engine;
    // Nothing else polls in this test; without the hook the request would never finish and the
    // task would stay suspended.
    engine.AddHook(FramePhase::BeforeUpdate, &WebPump::Poll);
    std::string text;
    const Task task = FetchText(WebRequest::Get(server_.Url("/hello")), text);
    // A deadline of its own instead of PumpUntil, which would poll directly and bypass the frame
    // loop.
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!task.IsDone() && std::chrono::steady_clock::now() < deadline) {
        engine.Step(1.0F / 60.0F);
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(text, "hello world");
}

}  // namespace
}  // namespace engine
