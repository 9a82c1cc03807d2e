/*
 * Carries one web request from setup to a final result, with the response body held in memory or
 * written to a file. Send checks the address, prepares a curl easy handle and gives it to the
 * pump; curl then feeds OnHeader and OnBody, and EndTransfer turns curl's outcome into a result. A
 * download is written to a hidden part file, which CommitFile renames to the destination or
 * DiscardFile removes. Running part files are listed in a shared table so that the sweep for stale
 * ones passes over them.
 */
#include "engine/web/WebRequest.h"

#include <curl/curl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <random>
#include <set>
#include <system_error>
#include <unordered_map>

#include "engine/log/Log.h"
#include "engine/web/WebPump.h"

namespace engine {

namespace {

constexpr long kMaxRedirects = 32;
constexpr std::size_t kRandomDigits = 16;
constexpr std::string_view kPartSuffix = ".part";

// Both settings are read when a request is sent, so a change affects later sends and not transfers
// already running.
bool fileAddressesAllowed = false;
std::chrono::milliseconds connectTimeout = WebRequest::kDefaultConnectTimeout;

// Folds ASCII letters without regard to the locale; texts of different lengths compare unequal.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower = [](char c) {
            return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        };
        return lower(x) == lower(y);
    });
}

// The result is a view into the given text and is valid only as long as that text is. Blank input
// gives an empty view.
std::string_view Trim(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// One 64-bit number supplies all 16 digits at 4 bits each, lowest first: a number ending in hex 2f
// starts the suffix with "f2".
std::string RandomSuffix() {
    thread_local std::mt19937_64 generator{std::random_device{}()};
    static constexpr char kHex[] = "0123456789abcdef";
    std::uint64_t bits = generator();
    std::string suffix(kRandomDigits, '0');
    for (char& c : suffix) {
        c = kHex[bits & 0x0F];
        bits >>= 4;
    }
    return suffix;
}

std::string FileError(std::string_view what, const std::filesystem::path& path, int error) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(error);
}

// Why the address is not fetched, or nothing when it may be. The scheme is the one curl itself
// would use, guessed as curl guesses it for an address without one. The text names the address
// without its query, which may hold the service token.
std::optional<std::string> AddressRefusal(const std::string& url) {
    const std::string shown = url.substr(0, url.find_first_of("?#"));
    CURLU* parsed = curl_url();
    if (parsed == nullptr)
        return "Cannot read the address " + shown;
    char* scheme = nullptr;
    // Accepting schemes curl does not support lets the check below refuse them by name, instead of
    // the parser reporting an unreadable address.
    CURLUcode code =
        curl_url_set(parsed, CURLUPART_URL, url.c_str(), CURLU_GUESS_SCHEME | CURLU_NON_SUPPORT_SCHEME);
    if (code == CURLUE_OK)
        code = curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0);
    std::optional<std::string> refusal;
    if (code != CURLUE_OK) {
        refusal = "Cannot read the address " + shown + ": " + curl_url_strerror(code);
    } else if (const std::string_view name(scheme);
               name != "http" && name != "https" && !(fileAddressesAllowed && name == "file")) {
        refusal = (fileAddressesAllowed ? "Only http, https and file addresses are fetched: "
                                        : "Only http and https addresses are fetched: ") +
                  shown;
    }
    // Freed after the comparison because name is a view into this string.
    curl_free(scheme);
    curl_url_cleanup(parsed);
    return refusal;
}

// ---- Temporary files of running transfers ----

// A file by device and inode, so that a folder reached through another spelling or a symbolic
// link still matches.
using FileId = std::pair<dev_t, ino_t>;

// The temporary file each running file GET writes. Never destroyed: requests released while the
// process exits still take their entry out.
std::unordered_map<const WebRequest*, FileId>& LiveTemporaryFiles() {
    static auto* files = new std::unordered_map<const WebRequest*, FileId>();
    return *files;
}

void TrackTemporaryFile(const WebRequest* owner, std::FILE* file) {
    struct stat info {};
    // The identity comes from the open stream and not from the path, so the entry describes the
    // very file being written.
    if (::fstat(::fileno(file), &info) == 0)
        LiveTemporaryFiles()[owner] = FileId{info.st_dev, info.st_ino};
}

void UntrackTemporaryFile(const WebRequest* owner) {
    LiveTemporaryFiles().erase(owner);
}

// Lowercase only, matching the digits RandomSuffix produces.
bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

// ".<name>.<16 hex digits>.part", as OpenTemporaryFile names them.
bool IsPartFileName(std::string_view name) {
    // The shortest match is ".a.", 16 digits and ".part": 2 + 1 + 16 + 5 = 24 characters. This
    // minimum keeps the cuts and the back() call below within the name.
    constexpr std::size_t kShortest = 2 + 1 + kRandomDigits + kPartSuffix.size();
    if (name.size() < kShortest || name.front() != '.' || !name.ends_with(kPartSuffix))
        return false;
    name.remove_suffix(kPartSuffix.size());
    const std::string_view digits = name.substr(name.size() - kRandomDigits);
    name.remove_suffix(kRandomDigits);
    return name.back() == '.' && std::all_of(digits.begin(), digits.end(), IsHexDigit);
}

// The part files below the folder, without following symbolic links.
template <typename Iterator>
std::vector<std::filesystem::path> PartFilesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    std::error_code ec;
    // A folder that cannot be opened gives an empty list. The walk uses the error_code forms
    // because the plain ones throw; an error midway ends it with what was found so far.
    Iterator it(folder, std::filesystem::directory_options::skip_permission_denied, ec);
    for (; !ec && it != Iterator(); it.increment(ec)) {
        std::error_code typeError;
        if (it->symlink_status(typeError).type() == std::filesystem::file_type::regular &&
            IsPartFileName(it->path().filename().native()))
            found.push_back(it->path());
    }
    return found;
}

}  // namespace

void WebRequest::AllowFileAddresses(bool allowed) {
    fileAddressesAllowed = allowed;
}

void WebRequest::SetConnectTimeout(std::chrono::milliseconds timeout) {
    connectTimeout = timeout;
}

std::chrono::milliseconds WebRequest::ConnectTimeout() {
    return connectTimeout;
}

std::size_t WebRequest::RemoveStalePartFiles(const std::filesystem::path& folder, bool recursive) {
    std::set<FileId> live;
    for (const auto& [owner, id] : LiveTemporaryFiles())
        live.insert(id);
    // The list is complete before the first removal, so deleting does not disturb a directory walk
    // in progress.
    const std::vector<std::filesystem::path> candidates =
        recursive ? PartFilesIn<std::filesystem::recursive_directory_iterator>(folder)
                  : PartFilesIn<std::filesystem::directory_iterator>(folder);
    std::size_t removed = 0;
    for (const std::filesystem::path& candidate : candidates) {
        struct stat info {};
        // The file is looked at again because it may have changed since the listing. lstat does
        // not follow a symbolic link, and a file that a running request still writes is skipped.
        if (::lstat(candidate.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
            live.contains(FileId{info.st_dev, info.st_ino}))
            continue;
        std::error_code ec;
        // remove returns false without an error for a file already gone, so the count holds actual
        // removals.
        if (std::filesystem::remove(candidate, ec))
            ++removed;
    }
    return removed;
}

WebRequest::WebRequest(std::string method, std::string url)
    : method_(std::move(method)), url_(std::move(url)) {}

WebRequest::~WebRequest() {
    Dispose();
}

// Requests are created under a shared pointer because Send calls shared_from_this, which throws
// without one.
std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::shared_ptr<WebRequest>(new WebRequest("GET", std::move(url)));
}

std::shared_ptr<WebRequest> WebRequest::GetFile(std::string url, std::filesystem::path destination) {
    auto request = Get(std::move(url));
    // A non-empty destination is what selects file mode; with an empty one the body is collected
    // in memory.
    request->destination_ = std::move(destination);
    return request;
}

std::shared_ptr<WebRequest> WebRequest::Head(std::string url) {
    return std::shared_ptr<WebRequest>(new WebRequest("HEAD", std::move(url)));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, const WebForm& form) {
    auto request = std::shared_ptr<WebRequest>(new WebRequest("POST", std::move(url)));
    // Encoded now, so later changes to the form do not reach this request.
    request->postBody_ = form.Encode();
    request->requestHeaders_.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    return request;
}

bool WebRequest::SetRequestHeader(std::string_view name, std::string_view value) {
    const auto breaksHeader = [](std::string_view text) {
        return text.find_first_of("\r\n") != std::string_view::npos ||
               text.find('\0') != std::string_view::npos;
    };
    // A line break would end the header early and let the rest pass as another header, and a zero
    // byte would cut the C string given to curl. After Send the headers are already in curl's
    // list, so a change would have no effect.
    if (sent_ || disposed_ || name.empty() || name.find(':') != std::string_view::npos ||
        breaksHeader(name) || breaksHeader(value)) {
        Log::Warning("Request header refused: " + std::string(name));
        return false;
    }
    const auto same = std::find_if(requestHeaders_.begin(), requestHeaders_.end(), [&](const Header& header) {
        return EqualsIgnoreCase(header.first, name);
    });
    if (same != requestHeaders_.end()) {
        // Replaces the value and keeps the first spelling of the name. Setting "content-type" on a
        // POST thus overrides the form type instead of sending two headers.
        same->second = value;
    } else {
        requestHeaders_.emplace_back(name, value);
    }
    return true;
}

void WebRequest::Send(CompletionHandler onComplete) {
    if (sent_ || done_ || disposed_) {
        Log::Warning("A web request can be sent only once");
        return;
    }
    sent_ = true;
    onComplete_ = std::move(onComplete);
    // Reaching the pump takes a shared pointer: the active map or the completion list holds it
    // from then on, so the caller may let go.
    const std::shared_ptr<WebRequest> self = shared_from_this();
    if (std::optional<std::string> refusal = AddressRefusal(url_))
        Fail(WebRequestResult::ConnectionError, std::move(*refusal));
    else if (BeginTransfer() && WebPump::Start(self))
        return;
    // BeginTransfer may have recorded a more exact reason, such as a folder that cannot be
    // created; that one is kept.
    if (!done_)
        Fail(WebRequestResult::ConnectionError, "Cannot start the web transfer");
    ReleaseHandle();
    DiscardFile();
    // A request that fails to start reports through a later Poll, so the handler does not run
    // inside Send.
    if (onComplete_)
        WebPump::QueueCompletion(self);
}

void WebRequest::Abort() {
    if (done_ || disposed_)
        return;
    // Stop drops the pump's reference, which may be the last, while members are still used below.
    // The lock gives null when called from the destructor, and then no completion is queued.
    const std::shared_ptr<WebRequest> self = weak_from_this().lock();
    if (sent_) {
        // The handle has to leave the multi handle before ReleaseHandle frees it.
        WebPump::Stop(*this);
        ReleaseHandle();
        DiscardFile();
    }
    // Marks an unsent request as done as well, so a later Send is refused.
    Fail(WebRequestResult::ConnectionError, "Request aborted");
    if (sent_ && onComplete_ && self)
        WebPump::QueueCompletion(self);
}

void WebRequest::Dispose() {
    if (disposed_)
        return;
    // The handler is cleared before Abort, which would otherwise queue it, and the disposed flag
    // is set after, because Abort does nothing once it is set.
    onComplete_ = nullptr;
    Abort();
    disposed_ = true;
    ReleaseHandle();
    body_ = {};
    postBody_ = {};
    requestHeaders_ = {};
    responseHeaders_ = {};
}

std::optional<std::string> WebRequest::GetResponseHeader(std::string_view name) const {
    for (const auto& [headerName, value] : responseHeaders_) {
        if (EqualsIgnoreCase(headerName, name))
            return value;
    }
    return std::nullopt;
}

float WebRequest::DownloadProgress() const {
    // A success counts as complete even when the server gave no length or the body was empty.
    if (done_ && result_ == WebRequestResult::Success)
        return 1.0F;
    if (!expectedBytes_ || *expectedBytes_ == 0)
        return 0.0F;
    // 512 bytes of an expected 2048 give 0.25. The cap covers a body longer than its announced
    // length.
    return std::min(1.0F, static_cast<float>(static_cast<double>(downloadedBytes_) /
                                             static_cast<double>(*expectedBytes_)));
}

bool WebRequest::BeginTransfer() {
    CURL* easy = curl_easy_init();
    if (easy == nullptr)
        return false;
    // Stored before anything else can fail, so that ReleaseHandle in Send frees it.
    easy_ = easy;
    if (!destination_.empty() && !OpenTemporaryFile())
        return false;

    curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
    // curl writes into this member for as long as the handle lives, so the request must outlive
    // the handle.
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer_);
    // Keeps curl from using signals for timeouts, which do not mix with a program that has several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    // Send refused other schemes already; curl is held to the same. A server's redirect never
    // leads off the web, even where file addresses are allowed.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, fileAddressesAllowed ? "http,https,file" : "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connectTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequest::OnBody);
    // curl hands this plain pointer back to OnBody; the pump's shared pointer keeps it valid
    // during the transfer.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &WebRequest::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    if (method_ == "HEAD")
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    if (method_ == "POST") {
        // curl does not copy these bytes, so postBody_ must stay unchanged until the transfer is
        // over. Dispose aborts before it empties the body.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, postBody_.c_str());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(postBody_.size()));
    }

    curl_slist* list = nullptr;
    for (const auto& [name, value] : requestHeaders_) {
        // "Name;" is curl's form for a header with an empty value.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        // The text is copied into the list, so the local line may go. On failure the old list is
        // left intact and has to be freed here.
        curl_slist* longer = curl_slist_append(list, line.c_str());
        if (longer == nullptr) {
            curl_slist_free_all(list);
            return false;
        }
        list = longer;
    }
    // curl uses this list without copying it, so it is kept until ReleaseHandle.
    headerList_ = list;
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, list);
    return true;
}

void WebRequest::EndTransfer(int curlCode) {
    auto* easy = static_cast<CURL*>(easy_);
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &responseCode_);
    const auto code = static_cast<CURLcode>(curlCode);
    // True when the transfer failed before any status line arrived and the cause was not a local
    // write.
    neverReachedServer_ = code != CURLE_OK && writeError_.empty() && statusLine_.empty();
    if (code != CURLE_OK) {
        // A failed write makes curl report an error too; the saved text tells it apart from a
        // network failure.
        if (!writeError_.empty()) {
            Fail(WebRequestResult::DataProcessingError, writeError_);
        } else {
            Fail(WebRequestResult::ConnectionError,
                 errorBuffer_[0] != '\0' ? errorBuffer_ : curl_easy_strerror(code));
        }
        DiscardFile();
    } else if (responseCode_ >= 400) {
        // curl treats a 404 as a completed transfer, so the status is judged here. In file mode
        // the part file holds the error page and is dropped; in memory mode the body stays
        // readable.
        Fail(WebRequestResult::ProtocolError,
             statusLine_.empty() ? "HTTP " + std::to_string(responseCode_) : statusLine_);
        DiscardFile();
    } else if (!destination_.empty() && !CommitFile()) {
        Fail(WebRequestResult::DataProcessingError, writeError_);
    } else {
        result_ = WebRequestResult::Success;
        done_ = true;
    }
    // Comes last because the response code is read from the handle.
    ReleaseHandle();
}

// Records the outcome without queueing the completion handler; Send, Abort and the pump's Poll
// each do that themselves.
void WebRequest::Fail(WebRequestResult result, std::string error) {
    result_ = result;
    error_ = std::move(error);
    done_ = true;
}

// Both curl calls accept null and the fields are reset, so calling this again does nothing. The
// handle must already be off the multi handle.
void WebRequest::ReleaseHandle() {
    curl_slist_free_all(static_cast<curl_slist*>(headerList_));
    headerList_ = nullptr;
    curl_easy_cleanup(static_cast<CURL*>(easy_));
    easy_ = nullptr;
}

bool WebRequest::OpenTemporaryFile() {
    const std::filesystem::path folder = destination_.parent_path();
    std::error_code ec;
    if (!folder.empty())
        std::filesystem::create_directories(folder, ec);
    if (ec) {
        Fail(WebRequestResult::DataProcessingError,
             FileError("Cannot create the folder of", destination_, ec.value()));
        return false;
    }
    // A hidden name in the same folder, so that the final rename stays on one file system.
    const std::string stem = "." + destination_.filename().string() + ".";
    for (int attempt = 0; attempt < 8; ++attempt) {
        const std::filesystem::path candidate = folder / (stem + RandomSuffix() + std::string(kPartSuffix));
        // The "x" mode fails when the name exists, so another download's part file is not
        // overwritten. That case alone is retried with a new suffix.
        file_ = std::fopen(candidate.c_str(), "wbx");
        if (file_ != nullptr) {
            temporaryPath_ = candidate;
            // Listed as soon as it exists, so a sweep of the folder does not take it for a
            // leftover.
            TrackTemporaryFile(this, file_);
            return true;
        }
        if (errno != EEXIST)
            break;
    }
    Fail(WebRequestResult::DataProcessingError, FileError("Cannot write", destination_, errno));
    return false;
}

bool WebRequest::CommitFile() {
    // Emptying file_ first keeps DiscardFile from closing the same stream twice.
    std::FILE* file = std::exchange(file_, nullptr);
    // The data is forced to disk before the rename, so that a power loss does not leave the
    // destination's name on a partly written file.
    const bool flushed = std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
    // Saved at once because fclose may overwrite errno.
    const int flushError = errno;
    if (std::fclose(file) != 0 || !flushed) {
        writeError_ = FileError("Cannot write", destination_, flushed ? errno : flushError);
        DiscardFile();
        return false;
    }
    std::error_code ec;
    // Replaces an existing destination in one step: a reader sees the old file or the full new
    // one.
    std::filesystem::rename(temporaryPath_, destination_, ec);
    if (ec) {
        writeError_ = FileError("Cannot move the download to", destination_, ec.value());
        DiscardFile();
        return false;
    }
    UntrackTemporaryFile(this);
    // With no path left, a later DiscardFile has nothing to remove.
    temporaryPath_.clear();
    return true;
}

// Closes before removing and does nothing when there is no file, so failure paths can call it more
// than once and in-memory requests can too.
void WebRequest::DiscardFile() {
    if (file_ != nullptr)
        std::fclose(std::exchange(file_, nullptr));
    if (temporaryPath_.empty())
        return;
    std::error_code ec;
    std::filesystem::remove(temporaryPath_, ec);
    UntrackTemporaryFile(this);
    temporaryPath_.clear();
}

std::size_t WebRequest::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto& request = *static_cast<WebRequest*>(self);
    const std::size_t length = size * count;
    if (request.file_ != nullptr) {
        if (std::fwrite(data, 1, length, request.file_) != length) {
            request.writeError_ = FileError("Cannot write", request.destination_, errno);
            return 0;  // anything short of length makes curl end the transfer
        }
    } else {
        request.body_.append(data, length);
    }
    request.downloadedBytes_ += length;
    return length;
}

std::size_t WebRequest::OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
    const std::size_t length = size * count;
    // The buffer is not zero-terminated, so its length is passed along; trimming removes the line
    // ending.
    static_cast<WebRequest*>(self)->OnHeaderLine(Trim(std::string_view(data, length)));
    return length;
}

void WebRequest::OnHeaderLine(std::string_view line) {
    // Each response (a redirect, an interim 100, the final one) opens with its status line; only
    // the last response's headers are kept.
    if (line.starts_with("HTTP/")) {
        statusLine_ = line;
        responseHeaders_.clear();
        // Without the reset, progress could be measured against the length of a redirect's own
        // body.
        expectedBytes_.reset();
        return;
    }
    // Splits at the first colon, so "X: a:b" gives "X" and "a:b". The blank line that ends the
    // headers has none and is skipped.
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos)
        return;
    const std::string_view name = Trim(line.substr(0, colon));
    const std::string_view value = Trim(line.substr(colon + 1));
    responseHeaders_.emplace_back(name, value);
    if (EqualsIgnoreCase(name, "Content-Length")) {
        std::uint64_t length = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
        // The whole value must be a number that fits: "12x" or an overflow leaves the length
        // unknown, and progress stays 0 until success.
        if (error == std::errc() && end == value.data() + value.size())
            expectedBytes_ = length;
    }
}

}  // namespace engine
