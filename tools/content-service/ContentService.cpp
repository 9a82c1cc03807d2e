/*
 * Answers the content service's HTTP requests on the loopback address: JSON calls under /api,
 * media files under /storage and /images, and a status check. The constructor registers the
 * handlers with server_; after that Bind must come before Listen, which blocks until Stop is
 * called from another thread. A request first meets the configured delay and injected failure,
 * then HandleApi splits its address and picks a row of routes_. The chosen handler checks ids and
 * access itself and returns an ApiReply, which Send writes out with the configured bandwidth or
 * cut. Worker threads run handlers side by side, so the private-session set and counters are
 * touched only under sessionsMutex_.
 */
#include "tools/content-service/ContentService.h"

#include "tools/content-service/ContentLayout.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

// Who may call what. "token" is the value after "&token=" (or "?token="); a valid token is one this
// process issued (sign-in, side-load). Media endpoints and the status check are open, as their
// addresses carry no token at all.
//
// | Address                                                        | Token                              |
// |----------------------------------------------------------------|------------------------------------|
// | POST /user/loginWithOtpOrPassword                              | none: e-mail and password/code     |
// | GET  /user/getUserIDForDeviceLogin?token=                      | the token itself (or a device-     |
// |                                                                | login token of a sample user)      |
// | GET  /device/login                                             | none (a page for the browser)      |
// | GET  /version/checkVersionAvailability/{v}                     | none                               |
// | GET  /project/projectDetailsbyprojectid/{p}/v1?                | member of p, unless p is public    |
// | GET  /project/getProjectsForUser/{u}/v1?                       | the token of user u                |
// | GET  /project/getAllPublicProjects/v1?                         | none                               |
// | GET  /project/getsideloadedproject/v1?projectKey=              | none: the project key; the reply   |
// |                                                                | carries a token for that project   |
// | GET  /project/{o}/getSectionObjectDetails?                     | member of o's project, unless public|
// | GET  /project/getGalleryDataForProject/{p}/{s}?                | member of p, unless p is public    |
// | GET  /project/getContactDataForProject/{p}/{s}?                | member of p, unless p is public    |
// | GET  /project/getAssetDataForProject3DSpace/{p}/{s}?           | member of p, unless p is public    |
// | GET  /project/getVideoDataForProject/{p}/{s}&token=            | member of p, unless p is public    |
// | GET  /training/getTrainingSectionByProductID/{id}?             | member of the product's project,   |
// | GET  /training/product/{t}/getRolePlaySectionObjects?          |   unless that project is public    |
// | GET  /training/getSectionObjectsBySectionID/{t}?platformID=2   |                                    |
// | GET  /training/getTrainingSectionByProductUniqueID/{g}?...     |                                    |
// | GET  /privateSession/{t}/getQuestionsByTrainingSectionID&token=| signed in, and member of t's project|
// | POST /privateSession/... (create, add user, section info,      | signed in                          |
// |      end time, form responses)&token=                          |                                    |
// | GET  /PersistentStorage/GetLocationRecord?projectId=...        | member of the project, unless public|
// | POST /PersistentStorage/CreateLocationRecord&token=            | member of the record's project,    |
// |                                                                |   unless public                    |
// | GET/HEAD /storage/..., /images/..., GET /checkServerStatus     | none                               |
//
// Refusals: 401 without a valid token, 403 with a token of a user who is not a member.

namespace velmora::content {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kJson = "application/json";
// A limited body goes out in this many pieces a second, so progress moves smoothly.
constexpr std::size_t kBandwidthSlices = 20;

// The HTTP status and the "code" field inside the body are independent: SignIn and VersionCheck
// send HTTP 200 while "code" says something else.
ApiReply JsonReply(int status, const Json& body) {
    return {status, body.dump(), kJson};
}

// Refusals share this envelope: the HTTP status is repeated in "code" and "data" is null. For
// example, Error(404, "Not found") sends status 404 with code 404, so a client may read either
// one.
ApiReply Error(int status, const std::string& message) {
    Json body;
    body["code"] = status;
    body["data"] = nullptr;
    body["message"] = message;
    return JsonReply(status, body);
}

// Private-session and training replies carry capitalised envelope keys.
ApiReply SessionReply(Json data, const std::string& message) {
    // These keys must stay capitalised, unlike those in Error, so a refused private-session call
    // comes back with lower-case keys and a successful one with capitalised keys.
    Json body;
    body["Code"] = 200;
    body["Data"] = std::move(data);
    body["Message"] = message;
    return JsonReply(200, body);
}

// A decimal 32-bit id, optionally negative; nothing else (no sign "+", no spaces, no suffix).
bool ParseId(const std::string& text, int* out) {
    // Eleven characters are enough for the longest 32-bit value, "-2147483648". A longer text is
    // refused before parsing, and so is an empty one.
    if (text.empty() || text.size() > 11) {
        return false;
    }
    // from_chars stops at the first character that does not fit, so success alone is not enough:
    // "12a" parses as 12 with the end pointer on "a" and is refused. "2147483648" passes the
    // length test but is out of range, which shows in ec.
    const auto result = std::from_chars(text.data(), text.data() + text.size(), *out);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// Works like ParseId, with the whole text having to be consumed. from_chars ignores the locale, so
// the decimal separator is a point on every machine: "1.5" gives 1.5, "1,5" stops at the comma and
// is refused.
bool ParseNumber(const std::string& text, double* out) {
    if (text.empty() || text.size() > 32) {
        return false;
    }
    const auto result = std::from_chars(text.data(), text.data() + text.size(), *out);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// Project keys and training GUIDs name reply files: letters, digits, "-" and "_" only.
bool IsPlainName(const std::string& text) {
    // Without "." and "/" in the set, a name can neither climb to another folder nor bring its own
    // extension. The parameter is unsigned char because isalnum has undefined behaviour for
    // negative char values, which bytes above 127 can be. An empty text must be refused
    // explicitly, as all_of is true for it.
    return !text.empty() && text.size() <= 64 && std::all_of(text.begin(), text.end(), [](unsigned char c) {
        return std::isalnum(c) != 0 || c == '-' || c == '_';
    });
}

// The extension is lower-cased first, so "A.PNG" and "a.png" get the same type. A file with no
// extension or an unlisted one falls through to the generic binary type. The returned pointers are
// string constants and stay valid for the whole run.
const char* ContentTypeOf(const std::filesystem::path& path) {
    std::string ext = path.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == ".glb")
        return "model/gltf-binary";
    if (ext == ".png")
        return "image/png";
    if (ext == ".jpg" || ext == ".jpeg")
        return "image/jpeg";
    if (ext == ".mp4")
        return "video/mp4";
    if (ext == ".wav")
        return "audio/wav";
    if (ext == ".json")
        return kJson;
    if (ext == ".txt")
        return "text/plain";
    return "application/octet-stream";
}

// The search resumes behind the inserted text, so a replacement that itself contains the searched
// text is not expanded again. The searched text must not be empty: it would be found at every
// position and the loop would not end.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// Joins two address segments as the generator names its paired files: segments "3" and "7" give
// "3_7.json". Callers validate both segments with ParseId first, so they hold digits and at most a
// leading minus.
std::string PairName(const ApiCall& call, std::size_t first, std::size_t second) {
    return call.segments[first] + "_" + call.segments[second] + ".json";
}

// Only the start of the header is compared, because a client may append a parameter such as ";
// charset=UTF-8".
bool IsForm(const httplib::Request& request) {
    return request.method == "POST" &&
           request.get_header_value("Content-Type").rfind("application/x-www-form-urlencoded", 0) == 0;
}

// The --request-log file, shared by httplib's worker threads.
struct RequestLog {
    // Guards file: responses finish on several threads, and without the lock their lines could
    // mix.
    std::mutex mutex;
    std::ofstream file;
};

// "METHOD TARGET", and " token=VALUE" when the query, a "&token=" straight after the path or a form
// field carries a non-empty token.
std::string RequestLine(const httplib::Request& request) {
    // Collects the three places a token can come from in one copy, leaving the request untouched.
    // For "GET /api/project/getVideoDataForProject/3/7&token=abc" httplib sees no query, so the
    // part behind "&" is parsed here and the logged line ends in " token=abc".
    httplib::Params fields = request.params;
    if (const auto amp = request.path.find('&'); amp != std::string::npos) {
        httplib::detail::parse_query_text(request.path.substr(amp + 1), fields);
    }
    if (IsForm(request)) {
        httplib::detail::parse_query_text(request.body, fields);
    }
    std::string line = request.method + " " + request.target;
    const auto token = fields.find("token");
    if (token != fields.end() && !token->second.empty()) {
        line += " token=" + token->second;
    }
    return line;
}

}  // namespace

// A missing key and an empty value both come back as an empty string. Callers that must tell them
// apart have to ask for presence instead.
std::string ApiCall::Query(const std::string& key) const {
    const auto found = query.find(key);
    return found == query.end() ? std::string() : found->second;
}

std::string ApiCall::Form(const std::string& key) const {
    const auto found = form.find(key);
    return found == form.end() ? std::string() : found->second;
}

ContentService::ContentService(ContentCatalog catalog, const ServiceOptions& options)
    : catalog_(std::move(catalog)), faults_(options), panels_(options.dataDir) {
    if (!options.requestLog.empty()) {
        // httplib calls this once for every response, after the request body was read and before
        // anything is sent: a client that has its reply finds its line in the file. A request
        // answered by an injected failure is logged without its form, which is never read.
        auto log = std::make_shared<RequestLog>();
        log->file.open(options.requestLog, std::ios::app);
        // The log is held by shared_ptr because the server keeps the handler for its own lifetime,
        // and because a handler must be copyable while a mutex is not. The line is built before
        // the lock is taken, so threads wait only for the write.
        server_.set_post_routing_handler([log](const httplib::Request& request, httplib::Response&) {
            const std::string line = RequestLine(request);
            std::lock_guard lock(log->mutex);
            log->file << line << '\n' << std::flush;
        });
    }
    // Each row is method, pattern and handler; "{}" matches any one segment. Handlers read
    // segments by fixed index, counted from the first word after /api, so for {"project", "{}",
    // "getSectionObjectDetails"} the id is segments[1]. Changing a pattern's shape means changing
    // those indexes too. No address fits two rows at present, so their order does not matter; a
    // new row that overlaps another would make it matter. The table grants no access by itself: a
    // handler that needs a token or membership must check it.
    routes_ = {
        {"POST", {"user", "loginWithOtpOrPassword"}, &ContentService::SignIn},
        {"GET", {"user", "getUserIDForDeviceLogin"}, &ContentService::TokenSignIn},
        {"GET", {"device", "login"}, &ContentService::DeviceLoginPage},
        {"GET", {"version", "checkVersionAvailability", "{}"}, &ContentService::VersionCheck},
        {"GET", {"project", "projectDetailsbyprojectid", "{}", "v1"}, &ContentService::ProjectDetails},
        {"GET", {"project", "getProjectsForUser", "{}", "v1"}, &ContentService::ProjectsForUser},
        {"GET", {"project", "getAllPublicProjects", "v1"}, &ContentService::PublicProjects},
        {"GET", {"project", "getsideloadedproject", "v1"}, &ContentService::SideLoadedProject},
        {"GET", {"project", "getGalleryDataForProject", "{}", "{}"}, &ContentService::GalleryData},
        {"GET", {"project", "getContactDataForProject", "{}", "{}"}, &ContentService::ContactData},
        {"GET", {"project", "getAssetDataForProject3DSpace", "{}", "{}"}, &ContentService::SpaceData},
        {"GET", {"project", "getVideoDataForProject", "{}", "{}"}, &ContentService::VideoData},
        {"GET", {"project", "{}", "getSectionObjectDetails"}, &ContentService::SectionObjectDetails},
        {"GET", {"training", "getTrainingSectionByProductID", "{}"}, &ContentService::TrainingMenuByProduct},
        {"GET",
         {"training", "product", "{}", "getRolePlaySectionObjects"},
         &ContentService::RolePlaySectionObjects},
        {"GET", {"training", "getSectionObjectsBySectionID", "{}"}, &ContentService::SectionObjectsBySection},
        {"GET",
         {"training", "getTrainingSectionByProductUniqueID", "{}"},
         &ContentService::TrainingMenuByGuid},
        {"GET",
         {"privateSession", "{}", "getQuestionsByTrainingSectionID"},
         &ContentService::FeedbackQuestions},
        {"POST", {"privateSession", "addTrainingFormResponses"}, &ContentService::AddTrainingFormResponses},
        {"POST",
         {"privateSession", "addPrivateSessionTrainingSectionInfo"},
         &ContentService::AddTrainingSectionInfo},
        {"POST",
         {"privateSession", "{}", "updatePrivateTrainingSectionEndTime"},
         &ContentService::UpdateTrainingSectionEndTime},
        {"GET", {"PersistentStorage", "GetLocationRecord"}, &ContentService::GetLocationRecord},
        {"POST", {"PersistentStorage", "CreateLocationRecord"}, &ContentService::CreateLocationRecord},
        {"POST", {"privateSession", "createPrivateSession"}, &ContentService::CreatePrivateSession},
        {"POST", {"privateSession", "addUserToPrivateSession"}, &ContentService::AddUserToPrivateSession},
    };

    // Runs before any route is chosen, so delay and failure also reach media, the status check and
    // unknown addresses. The delay comes first and therefore slows injected failures as well.
    // Handled ends the request here, Unhandled lets normal routing go on. The lambdas registered
    // here capture this, so the service must stay at the same memory address once constructed.
    server_.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        faults_.Delay();
        if (faults_.ShouldFail(request.path)) {
            Send(Error(500, "Injected failure"), response);
            return httplib::Server::HandlerResponse::Handled;
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });
    // Turns an exception that escapes a handler into the usual JSON error body, without passing
    // its text to the client.
    server_.set_exception_handler(
        [this](const httplib::Request&, httplib::Response& response, std::exception_ptr) {
            Send(Error(500, "Internal error"), response);
        });
    auto api = [this](const httplib::Request& request, httplib::Response& response) {
        HandleApi(request, response);
    };
    // httplib also sends HEAD requests through the Get handlers, which is why HandleApi and
    // HandleMedia deal with HEAD themselves. The pattern accepts a bare "/api" too, which
    // HandleApi then answers with 404.
    server_.Get(R"(/api(/.*)?)", api);
    server_.Post(R"(/api(/.*)?)", api);
    // The address word here and the folder constant must stay equal: HandleMedia builds the prefix
    // it strips from the constant, and ExpandMarkers writes the same word into replies. If one
    // changes alone, media addresses end in 404. The same holds for images below.
    server_.Get(R"(/storage(/.*)?)", [this](const httplib::Request& request, httplib::Response& response) {
        HandleMedia(kStorageDir, request, response);
    });
    server_.Get(R"(/images(/.*)?)", [this](const httplib::Request& request, httplib::Response& response) {
        HandleMedia(kImagesDir, request, response);
    });
    server_.Get("/checkServerStatus", [this](const httplib::Request&, httplib::Response& response) {
        Json body;
        body["code"] = 200;
        body["data"] = "Success";
        body["message"] = "Service is up";
        Send(JsonReply(200, body), response);
    });
    auto unknown = [this](const httplib::Request&, httplib::Response& response) {
        Send(Error(404, "Unknown address"), response);
    };
    // httplib tries patterns in the order they were registered, so these catch-alls must stay last
    // or they would swallow the addresses above.
    server_.Get(".*", unknown);
    server_.Post(".*", unknown);
}

// Port 0 lets the system pick a free port. Returns the port in use, or -1 when binding failed. It
// must be called before Listen, and port_ must be set before the first reply, since ExpandMarkers
// writes it into media addresses.
int ContentService::Bind(int port) {
    // Idle keep-alive connections hold a stop up for their whole timeout; keep that short.
    server_.set_keep_alive_timeout(1);
    const int bound = port == 0 ? server_.bind_to_any_port("127.0.0.1")
                                : (server_.bind_to_port("127.0.0.1", port) ? port : -1);
    port_ = bound;
    return bound;
}

bool ContentService::Listen() {
    const bool served = server_.listen_after_bind();
    // Set after the loop has returned for whatever reason, including a loop that never got going.
    // Stop would otherwise keep waiting for a running server.
    listenEnded_ = true;
    return served;
}

// The server ignores a stop that comes before its listening loop has begun (a SIGTERM right after
// the "listening" line), which would leave it serving for good: wait for the loop first.
void ContentService::Stop() {
    // Ends when the loop runs or Listen has already returned. It relies on another thread having
    // called Listen or being about to; if nobody does, neither condition comes true.
    while (!server_.is_running() && !listenEnded_)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    server_.stop();
}

// Chooses between a plain body and a paced or shortened one. A limit of 0 means no cut, and a body
// exactly as long as the limit is sent whole. With a limit of 1000, a 5000-byte body is announced
// as 5000 bytes, 1000 are written, and the next call finds offset 1000 at end and returns false,
// so the client sees the connection break early.
void ContentService::Send(const ApiReply& reply, httplib::Response& response) const {
    response.status = reply.status;
    const std::size_t limit = faults_.DropAfterBytes();
    const bool cut = limit != 0 && reply.body.size() > limit;
    const std::size_t bandwidth = faults_.Bandwidth();
    // An empty body takes the plain way even with a bandwidth set, as there is nothing to pace.
    if (!cut && (bandwidth == 0 || reply.body.empty())) {
        response.set_content(reply.body, reply.contentType.c_str());
        return;
    }
    // Announce the whole body and send it piece by piece: no faster than the bandwidth, and, when
    // cut, only its first bytes before the write fails and the connection closes.
    auto body = std::make_shared<const std::string>(reply.body);
    const std::size_t end = cut ? limit : body->size();
    // At 100000 bytes a second a piece is 5000 bytes and the sleep before it is 50 ms, which makes
    // twenty pieces a second. Below 20 bytes a second the division gives 0, so the piece is raised
    // to 1 byte; otherwise no call would ever make progress.
    const std::size_t piece = bandwidth == 0 ? end : std::max<std::size_t>(1, bandwidth / kBandwidthSlices);
    // httplib calls the provider after Send has returned, when the caller's reply is already gone.
    // The lambda therefore shares ownership of a copy of the body and takes the other values by
    // copy.
    response.set_content_provider(
        body->size(), reply.contentType.c_str(),
        [body, end, piece, bandwidth](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
            if (offset >= end) {
                return false;
            }
            // The smallest of three bounds: what the server still wants, what is left before the
            // cut or the end, and one piece. The subtraction cannot wrap, as offset is below end
            // here.
            const std::size_t count = std::min({length, end - offset, piece});
            if (bandwidth != 0) {
                std::this_thread::sleep_for(std::chrono::microseconds(count * 1000000 / bandwidth));
            }
            sink.write(body->data() + offset, count);
            return true;
        });
}

// Done when a reply is sent rather than when files are written, because the port may be chosen
// only in Bind. Given port 8080, a storage marker followed by "/a.glb" becomes this service's own
// base address with "/storage/a.glb" behind it.
std::string ContentService::ExpandMarkers(std::string text) const {
    const std::string base = "http://127.0.0.1:" + std::to_string(port_.load());
    ReplaceAll(text, kStorageMarker, base + "/storage");
    ReplaceAll(text, kImagesMarker, base + "/images");
    return text;
}

void ContentService::HandleApi(const httplib::Request& request, httplib::Response& response) {
    ApiCall call;
    call.query = request.params;
    // The route pattern guarantees at least the four characters of "/api", so substr cannot throw;
    // for a bare "/api" the rest is empty.
    std::string path = request.path.substr(4);  // after "/api"
    // Some addresses put "&token=" straight after the path, with no "?".
    if (const auto amp = path.find('&'); amp != std::string::npos) {
        // These fields go into the same map as the ordinary query, so handlers need not know which
        // form the client used. The path is cut afterwards, or the token text would become part of
        // the last segment.
        httplib::detail::parse_query_text(path.substr(amp + 1), call.query);
        path.resize(amp);
    }
    call.token = call.Query("token");
    if (IsForm(request)) {
        httplib::detail::parse_query_text(request.body, call.form);
    }
    // Starts behind the leading slash: "/project/12/getSectionObjectDetails" gives "project", "12"
    // and "getSectionObjectDetails". The "<=" is deliberate: with "/a/" start reaches 3, the size,
    // and one empty segment is added, so a trailing slash is noticed.
    for (std::size_t start = 1; start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        call.segments.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    // Empty segments, from "//" or a trailing slash, make the address unknown instead of being
    // dropped. The test for an empty path is needed as well, since none_of is true when there are
    // no segments.
    const bool wellFormed = !path.empty() && path[0] == '/' &&
                            std::none_of(call.segments.begin(), call.segments.end(),
                                         [](const std::string& s) { return s.empty(); });
    bool pathKnown = false;
    if (wellFormed) {
        for (const auto& route : routes_) {
            if (route.pattern.size() != call.segments.size()) {
                continue;
            }
            bool match = true;
            for (std::size_t i = 0; i < route.pattern.size() && match; ++i) {
                match = route.pattern[i] == "{}" || route.pattern[i] == call.segments[i];
            }
            if (!match) {
                continue;
            }
            // Remembers that the address exists while the search continues, because another row
            // may have the same pattern with a different method. Only when none fits does the
            // reply become 405 instead of 404.
            pathKnown = true;
            if (route.method == request.method || (route.method == "GET" && request.method == "HEAD")) {
                Send((this->*route.handler)(call), response);
                return;
            }
        }
    }
    Send(pathKnown ? Error(405, "Method not allowed") : Error(404, "Unknown address"), response);
}

void ContentService::HandleMedia(const char* endpointDir, const httplib::Request& request,
                                 httplib::Response& response) {
    // With the folder "storage" the prefix is "/storage/". A request for "/storage" alone matches
    // the route but not this prefix and gets 404.
    const std::string prefix = std::string("/") + endpointDir + "/";
    if (request.path.rfind(prefix, 0) != 0) {
        Send(Error(404, "No media path"), response);
        return;
    }
    // request.path holds no query, so a size suffix never reaches the file lookup. The lookup
    // comes before the HEAD branch, so a size check on a missing file is refused just like a GET.
    const MediaFile file = catalog_.ResolveMedia(endpointDir, request.path.substr(prefix.size()));
    if (file.status != 200) {
        Send(Error(file.status, file.status == 400 ? "Malformed media path" : "No such media file"),
             response);
        return;
    }
    // Size suffixes such as "?w=128" or "?h=180" are accepted; the file is served at its own size.
    if (request.method == "HEAD") {
        SendSize(file.path, response);
        return;
    }
    // The whole file is read into memory so that media passes through Send and is subject to the
    // same bandwidth and cut as JSON replies.
    std::ifstream in(file.path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    Send({200, bytes.str(), ContentTypeOf(file.path)}, response);
}

// A size check is answered from the file's size: its body is never read. The server announces the
// provider's length and, for HEAD, never asks it for bytes.
void ContentService::SendSize(const std::filesystem::path& path, httplib::Response& response) const {
    std::error_code ec;
    // The error_code overload does not throw, so a file that disappears after ResolveMedia found
    // it gives 404 instead of an internal error.
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) {
        Send(Error(404, "No such media file"), response);
        return;
    }
    // A zero length leaves nothing for a provider to announce, so the empty body goes through
    // Send.
    if (size == 0) {
        Send({200, "", ContentTypeOf(path)}, response);
        return;
    }
    response.status = 200;
    response.set_content_provider(static_cast<std::size_t>(size), ContentTypeOf(path),
                                  [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
}

// Returns a refusal to pass on, or nothing when the token is valid. *userId is written only in the
// second case, so callers must test the result before using it.
std::optional<ApiReply> ContentService::RequireUser(const ApiCall& call, int* userId) const {
    const auto user = tokens_.UserOf(call.token);
    if (!user) {
        return Error(401, "A valid token is required");
    }
    *userId = *user;
    return std::nullopt;
}

// The order decides what the client learns: an unknown project is 404 even without a token, a
// public one passes with no look at the token, then come 401 for a bad token and 403 for a user
// who is not a member. Handlers must call this before they read a project's reply file.
std::optional<ApiReply> ContentService::RequireProjectAccess(const ApiCall& call, int projectId) const {
    if (!catalog_.ProjectExists(projectId)) {
        return Error(404, "No such project");
    }
    if (catalog_.IsPublic(projectId)) {
        return std::nullopt;
    }
    int userId = 0;
    if (auto refused = RequireUser(call, &userId)) {
        return refused;
    }
    if (!catalog_.IsMember(projectId, userId)) {
        return Error(403, "Not a member of this project");
    }
    return std::nullopt;
}

// Checks no access; the caller must have done so. An id the catalog knows still gives 404 when its
// reply file does not exist.
ApiReply ContentService::ReplyFile(const std::string& folder, const std::string& name) const {
    const auto text = catalog_.ReadReply(folder, name);
    if (!text) {
        return Error(404, "Not found");
    }
    return {200, ExpandMarkers(*text), kJson};
}

// ---- Sign-in -----------------------------------------------------------------------------------

ApiReply ContentService::SignIn(const ApiCall& call) {
    // One form field carries either the password or the one-time code, and the secret is compared
    // with both.
    const std::string secret = call.Form("password");
    const SampleUser* user = catalog_.FindUserByEmail(call.Form("email"));
    // The test for an empty stored value is essential: a user without a password would otherwise
    // be signed in by a request whose secret is empty or missing. The same goes for the code
    // below.
    const bool byPassword = user != nullptr && !user->password.empty() && secret == user->password;
    const bool byCode = user != nullptr && !user->otp.empty() && secret == user->otp;
    Json data;
    // A failed sign-in keeps HTTP 200 and the full data shape, with userID -1 and code 401 in the
    // body. An unknown e-mail and a wrong secret give the same reply.
    if (!byPassword && !byCode) {
        data["token"] = "";
        data["projectID"] = 0;
        data["otpLogin"] = false;
        data["userID"] = -1;
        data["userName"] = "";
        Json body;
        body["code"] = 401;
        body["data"] = data;
        body["message"] = "Invalid e-mail, password or code";
        return JsonReply(200, body);
    }
    // At least one match is true here, so user cannot be null.
    data["token"] = tokens_.Issue(user->id);
    data["projectID"] = user->defaultProjectId;
    data["otpLogin"] = byCode;
    data["userID"] = user->id;
    data["userName"] = user->name;
    Json body;
    body["code"] = 200;
    body["data"] = data;
    body["message"] = byCode ? "Signed in with a one-time code" : "Signed in";
    return JsonReply(200, body);
}

ApiReply ContentService::TokenSignIn(const ApiCall& call) {
    // A device-login token is tried first and then a token issued by this process. The second way
    // gives only an id, which must still lead to a user in the catalog. No new token is issued
    // here.
    const SampleUser* user = catalog_.FindUserByDeviceToken(call.token);
    if (user == nullptr) {
        if (const auto id = tokens_.UserOf(call.token)) {
            user = catalog_.FindUser(*id);
        }
    }
    if (user == nullptr) {
        return Error(401, "Unknown or expired token");
    }
    const auto now = static_cast<int>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
    Json data;
    data["UserID"] = user->id;
    data["UserName"] = user->name;
    data["Created"] = user->created;
    data["UserRole"] = user->role;
    data["Email"] = user->email;
    data["ProjectCreateLimit"] = 5;
    data["InviteUserLimit"] = 10;
    data["ForgotPassToken"] = "";
    data["UserActiveStatus"] = 1;
    data["iat"] = now;
    // One day after iat, in seconds since the epoch. The value goes only into the reply; nothing
    // is scheduled or stored from it.
    data["exp"] = now + 24 * 3600;
    Json body;
    body["code"] = 200;
    body["data"] = data;
    body["message"] = "User found";
    return JsonReply(200, body);
}

ApiReply ContentService::DeviceLoginPage(const ApiCall&) {
    return {200,
            "<!DOCTYPE html><html><head><title>Device sign-in</title></head><body>"
            "<p>Sign in on this device with the link sent to your e-mail address.</p></body></html>",
            "text/html"};
}

ApiReply ContentService::VersionCheck(const ApiCall& call) {
    double version = 0.0;
    if (!ParseNumber(call.segments[2], &version)) {
        return Error(400, "Malformed version number");
    }
    const bool available = catalog_.VersionAvailable(version);
    Json body;
    // An unavailable version is a normal answer and not an error: the HTTP status stays 200 and
    // the client must look at "code". Only text that is no number gets HTTP 400.
    body["code"] = available ? 200 : 198;
    body["message"] = available ? "Version " + call.segments[2] + " is available"
                                : "Version " + call.segments[2] + " is not available";
    return JsonReply(200, body);
}

// ---- Projects ----------------------------------------------------------------------------------

ApiReply ContentService::ProjectDetails(const ApiCall& call) {
    int projectId = 0;
    if (!ParseId(call.segments[2], &projectId)) {
        return Error(400, "Malformed project id");
    }
    if (auto refused = RequireProjectAccess(call, projectId)) {
        return *refused;
    }
    // The raw segment can be used as a file name because ParseId accepted it, which leaves only
    // digits and perhaps a leading minus.
    return ReplyFile(replies::kProject, call.segments[2] + ".json");
}

ApiReply ContentService::ProjectsForUser(const ApiCall& call) {
    int userId = 0;
    if (!ParseId(call.segments[2], &userId)) {
        return Error(400, "Malformed user id");
    }
    int tokenUser = 0;
    if (auto refused = RequireUser(call, &tokenUser)) {
        return *refused;
    }
    // Membership plays no part here: the list belongs to one user, so the token must be that
    // user's own. With a token of user 2, a request for user 1 gets 403.
    if (tokenUser != userId) {
        return Error(403, "The token belongs to another user");
    }
    // Reads the file directly instead of through ReplyFile, because a user without a file is not
    // an error: the reply is then an empty list with HTTP 200, still carrying the user's name.
    const auto text = catalog_.ReadReply(replies::kProjectsForUser, call.segments[2] + ".json");
    if (text) {
        return {200, ExpandMarkers(*text), kJson};
    }
    Json body;
    body["code"] = 200;
    body["data"] = Json::array();
    body["message"] = "Projects";
    const SampleUser* user = catalog_.FindUser(userId);
    body["UserName"] = user != nullptr ? user->name : "";
    return JsonReply(200, body);
}

ApiReply ContentService::PublicProjects(const ApiCall&) {
    // The public list is one file and not one per id, so the constant already holds the full file
    // name. No token is looked at.
    return ReplyFile("", replies::kPublicProjects);
}

ApiReply ContentService::SideLoadedProject(const ApiCall& call) {
    const std::string key = call.Query("projectKey");
    // The key becomes a file name below, so it is checked before any lookup.
    if (!IsPlainName(key)) {
        return Error(400, "Malformed project key");
    }
    const auto entry = catalog_.FindSideLoad(key);
    const auto text = catalog_.ReadReply(replies::kSideLoad, key + ".json");
    // Both the catalog entry and the reply file are needed: the entry says which user the token is
    // for, the file supplies the body.
    if (!entry || !text) {
        return Error(404, "Unknown project key");
    }
    // The reply must be parsed, unlike in ReplyFile, because a token is added to it. With
    // exceptions turned off a syntax error yields a discarded value, which is tested next. The
    // ordered JSON type keeps the file's key order.
    Json reply = Json::parse(ExpandMarkers(*text), nullptr, false);
    if (reply.is_discarded()) {
        return Error(500, "Malformed side-load reply");
    }
    // Issued last, so a refused or failed request leaves no token behind. The token stands for the
    // entry's user, so what it opens follows from that user's memberships in RequireProjectAccess.
    reply["token"] = tokens_.Issue(entry->userId);
    return JsonReply(200, reply);
}

// ---- Sections ----------------------------------------------------------------------------------

ApiReply ContentService::SectionObjectDetails(const ApiCall& call) {
    int id = 0;
    if (!ParseId(call.segments[1], &id)) {
        return Error(400, "Malformed section object id");
    }
    // The address names only the object, so its project has to be found first; access is decided
    // on that project. An unknown object is 404 before any token is looked at.
    const auto project = catalog_.ProjectOfSectionObject(id);
    if (!project) {
        return Error(404, "No such section object");
    }
    if (auto refused = RequireProjectAccess(call, *project)) {
        return *refused;
    }
    return ReplyFile(replies::kSectionObject, call.segments[1] + ".json");
}

// Shared by the four section calls, which differ only in their folder. Access depends on the
// project alone; the section number is checked for its form and then selects the file, so a
// section that has no file under this project gives 404.
ApiReply ContentService::SectionReply(const ApiCall& call, const char* folder) {
    int projectId = 0;
    int sectionId = 0;
    if (!ParseId(call.segments[2], &projectId) || !ParseId(call.segments[3], &sectionId)) {
        return Error(400, "Malformed project or section id");
    }
    if (auto refused = RequireProjectAccess(call, projectId)) {
        return *refused;
    }
    return ReplyFile(folder, PairName(call, 2, 3));
}

ApiReply ContentService::GalleryData(const ApiCall& call) {
    return SectionReply(call, replies::kGallery);
}
ApiReply ContentService::ContactData(const ApiCall& call) {
    return SectionReply(call, replies::kContact);
}
ApiReply ContentService::SpaceData(const ApiCall& call) {
    return SectionReply(call, replies::kSpace);
}
ApiReply ContentService::VideoData(const ApiCall& call) {
    return SectionReply(call, replies::kVideo);
}

// ---- Training ----------------------------------------------------------------------------------

ApiReply ContentService::TrainingMenuByProduct(const ApiCall& call) {
    int productId = 0;
    if (!ParseId(call.segments[2], &productId)) {
        return Error(400, "Malformed product id");
    }
    const auto project = catalog_.ProjectOfTrainingProduct(productId);
    if (!project) {
        return Error(404, "No such training product");
    }
    if (auto refused = RequireProjectAccess(call, *project)) {
        return *refused;
    }
    return ReplyFile(replies::kTrainingMenu, call.segments[2] + ".json");
}

ApiReply ContentService::TrainingMenuByGuid(const ApiCall& call) {
    if (!IsPlainName(call.segments[2])) {
        return Error(400, "Malformed training id");
    }
    const auto productId = catalog_.ProductOfGuid(call.segments[2]);
    // Two steps: the GUID leads to a product and the product to its project. A failure in either
    // leaves project empty and gives one 404, so productId surely has a value when it is read
    // further down.
    const auto project = productId ? catalog_.ProjectOfTrainingProduct(*productId) : std::nullopt;
    if (!project) {
        return Error(404, "No such training product");
    }
    if (auto refused = RequireProjectAccess(call, *project)) {
        return *refused;
    }
    // Menu files are named by product number, so both ways of asking share one file: a GUID of
    // product 12 reads "12.json", just as TrainingMenuByProduct does for 12.
    return ReplyFile(replies::kTrainingMenu, std::to_string(*productId) + ".json");
}

// index says which segment holds the id: 2 behind "training/...", 1 in "privateSession/{}/...".
// signedInOnly demands a valid token even when the project is public, which RequireProjectAccess
// alone would let through.
ApiReply ContentService::TrainingSectionReply(const ApiCall& call, std::size_t index, const char* folder,
                                              bool signedInOnly) {
    int sectionId = 0;
    if (!ParseId(call.segments[index], &sectionId)) {
        return Error(400, "Malformed training section id");
    }
    int userId = 0;
    // Comes before the lookup, so a caller without a token gets 401 even for a section that does
    // not exist. userId is only an output slot here; the access check finds the user again from
    // the token.
    if (signedInOnly) {
        if (auto refused = RequireUser(call, &userId)) {
            return *refused;
        }
    }
    const auto project = catalog_.ProjectOfTrainingSection(sectionId);
    if (!project) {
        return Error(404, "No such training section");
    }
    if (auto refused = RequireProjectAccess(call, *project)) {
        return *refused;
    }
    return ReplyFile(folder, call.segments[index] + ".json");
}

ApiReply ContentService::RolePlaySectionObjects(const ApiCall& call) {
    return TrainingSectionReply(call, 2, replies::kRolePlay, false);
}

ApiReply ContentService::SectionObjectsBySection(const ApiCall& call) {
    return TrainingSectionReply(call, 2, replies::kMixedMedia, false);
}

ApiReply ContentService::FeedbackQuestions(const ApiCall& call) {
    return TrainingSectionReply(call, 1, replies::kFeedbackQuestions, true);
}

// ---- Private sessions --------------------------------------------------------------------------

ApiReply ContentService::CreatePrivateSession(const ApiCall& call) {
    int userId = 0;
    if (auto refused = RequireUser(call, &userId)) {
        return *refused;
    }
    int organisation = 0;
    // VirtualUser is tested for presence, since Form gives an empty string for both a missing and
    // an empty field. OrganizationID only has to parse as a number.
    if (call.Form("PrivateSessionName").empty() || !call.HasForm("VirtualUser") ||
        !ParseId(call.Form("OrganizationID"), &organisation)) {
        return Error(400, "PrivateSessionName, VirtualUser and OrganizationID are required");
    }
    // Taken after validation and held over both the numbering and the insert, so two simultaneous
    // requests cannot get the same id and each id is known before its reply goes out.
    std::lock_guard lock(sessionsMutex_);
    const int id = nextPrivateSession_++;
    privateSessions_.insert(id);
    // The double braces matter: the outer pair builds an object from name and value pairs. With a
    // single pair the library would build an array of two elements.
    return SessionReply(Json{{"PrivateSessionID", id}}, "Private session created");
}

ApiReply ContentService::AddUserToPrivateSession(const ApiCall& call) {
    int userId = 0;
    if (auto refused = RequireUser(call, &userId)) {
        return *refused;
    }
    int member = 0;
    int session = 0;
    int role = 0;
    if (!ParseId(call.Form("UserID"), &member) || !ParseId(call.Form("PrivateSessionID"), &session) ||
        !ParseId(call.Form("AssignedRoleID"), &role)) {
        return Error(400, "UserID, PrivateSessionID and AssignedRoleID must be numbers");
    }
    // The lookup needs the lock as well, because CreatePrivateSession may be inserting on another
    // thread at this moment.
    std::lock_guard lock(sessionsMutex_);
    if (privateSessions_.count(session) == 0) {
        return Error(404, "No such private session");
    }
    return SessionReply(nullptr, "User added to the private session");
}

ApiReply ContentService::AddTrainingSectionInfo(const ApiCall& call) {
    int userId = 0;
    if (auto refused = RequireUser(call, &userId)) {
        return *refused;
    }
    int session = 0;
    int section = 0;
    if (!ParseId(call.Form("PrivateSessionID"), &session) ||
        !ParseId(call.Form("TrainingSectionID"), &section)) {
        return Error(400, "PrivateSessionID and TrainingSectionID must be numbers");
    }
    std::lock_guard lock(sessionsMutex_);
    if (privateSessions_.count(session) == 0) {
        return Error(404, "No such private session");
    }
    // The counter is raised while the lock is still held, since the return value is built before
    // the guard is destroyed. Two sections registered at once therefore get different numbers.
    return SessionReply(Json{{"PSTrainingSectionID", nextSectionInfo_++}}, "Training section registered");
}

ApiReply ContentService::UpdateTrainingSectionEndTime(const ApiCall& call) {
    int userId = 0;
    if (auto refused = RequireUser(call, &userId)) {
        return *refused;
    }
    int id = 0;
    if (!ParseId(call.segments[1], &id)) {
        return Error(400, "Malformed training section id");
    }
    // nullptr becomes a JSON null, so the reply still has its "Data" key.
    return SessionReply(nullptr, "End time recorded");
}

ApiReply ContentService::AddTrainingFormResponses(const ApiCall& call) {
    int userId = 0;
    if (auto refused = RequireUser(call, &userId)) {
        return *refused;
    }
    int section = 0;
    int member = 0;
    // Data is only tested for being valid JSON. Parsing without exceptions makes bad text,
    // including a missing field, a 400 instead of an internal error.
    if (!ParseId(call.Form("PSTrainingSectionID"), &section) || !ParseId(call.Form("UserID"), &member) ||
        nlohmann::json::parse(call.Form("Data"), nullptr, false).is_discarded()) {
        return Error(400, "PSTrainingSectionID, UserID and Data (JSON) are required");
    }
    return SessionReply(nullptr, "Responses saved");
}

// ---- Panel placements --------------------------------------------------------------------------

ApiReply ContentService::GetLocationRecord(const ApiCall& call) {
    int projectId = 0;
    const std::string partition = call.Query("partitionId");
    // The query spells these names differently from the stored record, which CreateLocationRecord
    // reads as "ProjectID" and "PartitionId". The names are case-sensitive, so they must not be
    // unified on one side only.
    if (!ParseId(call.Query("projectId"), &projectId) || !IsPlainName(partition)) {
        return Error(400, "projectId and partitionId are required");
    }
    if (auto refused = RequireProjectAccess(call, projectId)) {
        return *refused;
    }
    Json body;
    body["code"] = 200;
    body["data"] = panels_.List(projectId, partition);
    body["message"] = "Location records";
    return JsonReply(200, body);
}

ApiReply ContentService::CreateLocationRecord(const ApiCall& call) {
    const auto record = nlohmann::json::parse(call.Form("data"), nullptr, false);
    // The order of these tests matters: the record is const, and reading a missing key from a
    // const JSON object is undefined behaviour, so each contains must stand before its access.
    // ProjectID must be a JSON integer; "3" in quotes and 3.0 are both refused.
    if (record.is_discarded() || !record.is_object() || !record.contains("id") || !record["id"].is_string() ||
        record["id"].get<std::string>().empty() || !record.contains("ProjectID") ||
        !record["ProjectID"].is_number_integer()) {
        return Error(400, "data must be a placement record with id and ProjectID");
    }
    // The project is taken from the record itself and the same number goes to Put, so access is
    // checked for exactly the project that is written to.
    const int projectId = record["ProjectID"].get<int>();
    if (auto refused = RequireProjectAccess(call, projectId)) {
        return *refused;
    }
    // A missing PartitionId and one that is not a string both become an empty text, which
    // IsPlainName refuses, so the two cases end in the same 400. This comes after the access
    // check, so a non-member sees 403 first.
    const std::string partition = record.contains("PartitionId") && record["PartitionId"].is_string()
                                      ? record["PartitionId"].get<std::string>()
                                      : "";
    if (!IsPlainName(partition)) {
        return Error(400, "PartitionId is required");
    }
    Json body;
    body["code"] = 200;
    body["data"] = panels_.Put(projectId, partition, record);
    body["message"] = "Location record saved";
    return JsonReply(200, body);
}

}  // namespace velmora::content
