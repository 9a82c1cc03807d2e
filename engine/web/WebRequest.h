#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/web/WebForm.h"

namespace engine {

enum class WebRequestResult {
    InProgress,           // not sent yet, or the transfer is running
    Success,              // the transfer ended with a status below 400
    ConnectionError,      // no connection, a broken transfer or an abort
    ProtocolError,        // the server answered with a status of 400 or more
    DataProcessingError,  // the reply could not be stored (file open, write or rename failed)
};

// One HTTP request: GET into memory, GET written straight into a file, HEAD, or a URL-encoded form
// POST. Requests are created by the factories below, shared, and carried out by the WebPump, which
// advances every running transfer once a frame on the main thread. Redirects are followed, to
// http and https addresses only. The connection attempt has a time-out (SetConnectTimeout); the
// transfer after it has none, so a large body may take as long as it needs.
//
// Only http and https addresses are fetched. Any other address (file:// included, unless
// AllowFileAddresses opened it) ends the request at Send as a ConnectionError
// "Only http and https addresses are fetched: <address>", and one curl cannot read as
// "Cannot read the address <address>: <reason>", both before any file is touched. The texts name
// the address without its query.
//
// A GET into a file writes to a hidden temporary file ".<name>.<16 hex digits>.part" in the
// destination's folder and renames it to the destination only when the whole reply arrived with a
// success status. A transfer that is aborted, fails, gets an error status or is cut off by the
// process ending never leaves anything at the destination (an earlier file there stays
// untouched). A process killed mid-transfer leaves its temporary file behind;
// RemoveStalePartFiles sweeps those.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    using CompletionHandler = std::function<void(WebRequest&)>;
    using Header = std::pair<std::string, std::string>;

    static constexpr std::chrono::milliseconds kDefaultConnectTimeout = std::chrono::seconds(10);

    // Lets requests sent from now on read file:// addresses (false by default). For tools and
    // tests that serve local files; the client itself never opens it. Main thread only.
    static void AllowFileAddresses(bool allowed);

    // The longest a request sent from now on waits for its connection (name lookup, TCP and TLS
    // handshakes); a request that is not connected by then ends as a ConnectionError. Zero or less
    // leaves curl's own limit of 300 s. Main thread only.
    static void SetConnectTimeout(std::chrono::milliseconds timeout);
    static std::chrono::milliseconds ConnectTimeout();

    // Removes the temporary files of file GETs that no running request of this process is
    // writing: the regular files in the folder (and, when recursive, in its subfolders) named
    // exactly like ".<name>.<16 hex digits>.part". Nothing else is touched; symbolic links are
    // neither removed nor followed, and an unreadable folder is skipped. Returns how many files
    // were removed. Main thread only.
    static std::size_t RemoveStalePartFiles(const std::filesystem::path& folder, bool recursive);

    static std::shared_ptr<WebRequest> Get(std::string url);
    static std::shared_ptr<WebRequest> GetFile(std::string url, std::filesystem::path destination);
    static std::shared_ptr<WebRequest> Head(std::string url);
    static std::shared_ptr<WebRequest> Post(std::string url, const WebForm& form);

    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    ~WebRequest();

    const std::string& Url() const { return url_; }
    const std::string& Method() const { return method_; }
    const std::filesystem::path& Destination() const { return destination_; }

    // Sets a request header, replacing one of the same name (names compare case-insensitively).
    // Refused (false) once the request was sent, and for a name or value that would break the
    // header block (empty name, a colon in the name, a line break anywhere).
    bool SetRequestHeader(std::string_view name, std::string_view value);

    // Starts the transfer on the next WebPump::Poll. onComplete, when given, runs on a later
    // WebPump::Poll after the request is done, also after an abort, never after Dispose.
    // A request is sent at most once; later calls are ignored.
    void Send(CompletionHandler onComplete = {});

    // Ends a request that is not done yet as a ConnectionError "Request aborted" and removes any
    // partial file. Done requests are left as they are.
    void Abort();

    // Aborts when still running and releases the reply; the request is unusable afterwards.
    void Dispose();
    bool IsDisposed() const { return disposed_; }

    bool IsDone() const { return done_; }
    WebRequestResult Result() const { return result_; }
    long ResponseCode() const { return responseCode_; }
    const std::string& Error() const { return error_; }

    // True for a done request whose transfer ended before any status line came back: the
    // connection was refused or timed out, the host name is unknown, or the server closed without
    // answering. False for a success, an HTTP error status, a reply cut off after its status line,
    // an abort, a refused address and a reply that could not be stored.
    bool NeverReachedServer() const { return done_ && neverReachedServer_; }

    // The reply body of a GET or POST into memory (binary safe); empty for file GETs and HEAD.
    const std::string& Text() const { return body_; }

    // Headers of the final response (after redirects), in arrival order.
    const std::vector<Header>& ResponseHeaders() const { return responseHeaders_; }
    // The first response header of that name, compared case-insensitively.
    std::optional<std::string> GetResponseHeader(std::string_view name) const;

    // 0 to 1: the share of the reply body received; 0 while its length is unknown, 1 once done.
    float DownloadProgress() const;
    std::uint64_t DownloadedBytes() const { return downloadedBytes_; }
    // The announced length of the reply body, when the server gave one.
    std::optional<std::uint64_t> ExpectedBytes() const { return expectedBytes_; }

private:
    friend class WebPump;

    WebRequest(std::string method, std::string url);

    bool BeginTransfer();
    void EndTransfer(int curlCode);
    void Fail(WebRequestResult result, std::string error);
    void ReleaseHandle();
    bool OpenTemporaryFile();
    bool CommitFile();
    void DiscardFile();

    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);
    void OnHeaderLine(std::string_view line);

    std::string method_;
    std::string url_;
    std::filesystem::path destination_;
    std::string postBody_;
    std::vector<Header> requestHeaders_;
    CompletionHandler onComplete_;

    void* easy_ = nullptr;
    void* headerList_ = nullptr;
    char errorBuffer_[256] = {};
    std::FILE* file_ = nullptr;
    std::filesystem::path temporaryPath_;
    std::string writeError_;

    bool sent_ = false;
    bool done_ = false;
    bool neverReachedServer_ = false;
    bool disposed_ = false;
    WebRequestResult result_ = WebRequestResult::InProgress;
    long responseCode_ = 0;
    std::string error_;
    std::string statusLine_;
    std::string body_;
    std::vector<Header> responseHeaders_;
    std::uint64_t downloadedBytes_ = 0;
    std::optional<std::uint64_t> expectedBytes_;
};

}  // namespace engine
