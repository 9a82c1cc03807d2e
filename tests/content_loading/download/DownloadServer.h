/*
 * Runs an HTTP server on the loopback interface whose routes act out good, failing, broken and
 * slow transfers, and keeps a log of what was asked of it. The constructor registers the routes
 * and then starts the server, so a test only builds the object, sets up replies and asks Url for
 * addresses. Handlers write the log and the counters on server threads while the test reads them
 * from its own, which is why the containers sit behind one mutex and the single values are atomic.
 * Each handler records its request before anything else, so refused and failed requests are
 * counted as well.
 */
#pragma once

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/LoopbackServer.h"

namespace download_test {

// A loopback server with the shapes the fetch tests need. Every request is recorded as
// "METHOD /path?query".
//   /media/<name>      the bytes set with SetMedia (else "media:<name>"); HEAD gives the length
//   /reply/<name>      a JSON reply whose "v" counts the GETs of that name
//   /fail/<name>       404 with a body
//   /nohead/<name>     GET serves bytes, HEAD is refused with 405
//   /cut/<name>        announces 100000 bytes, sends 1000, then drops the connection
//   /slow/<name>       400 KiB in 4 KiB chunks, 5 ms apart
//   /post              echoes the "name" field and the "X-Test" header
//   /api/...           training replies "training:<path>", 500 while FailApi(true)
class DownloadServer {
public:
    // The /cut/ route promises kCutLength bytes but stops after kCutAfter, so a client that trusts
    // the announced length is left 99000 bytes short.
    static constexpr std::size_t kCutLength = 100000;
    static constexpr std::size_t kCutAfter = 1000;
    // 400 KiB in 4 KiB chunks makes 100 chunks, so at 5 ms each a /slow/ transfer lasts at least
    // half a second, long enough to act on while it is running.
    static constexpr std::size_t kSlowLength = 400 * 1024;
    static constexpr std::size_t kSlowChunk = 4 * 1024;

    DownloadServer() {
        auto& s = server_.server();
        // httplib routes HEAD requests to the Get handlers too, so handlers that must tell a probe
        // from a transfer look at request.method.
        s.Get(R"(/media/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
            Record(request);
            // Taken before the delay, so the request counts as busy while it sleeps; a longer
            // delay makes parallel GETs overlap reliably. HEAD probes pass false and leave the
            // marks alone.
            const Busy busy(*this, request.method == "GET");
            std::this_thread::sleep_for(std::chrono::milliseconds(mediaDelayMs_.load()));
            response.set_content(Media(request.matches[1]), "application/octet-stream");
        });
        s.Get(R"(/reply/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
            Record(request);
            // A HEAD answers with v 0 and does not advance the counter, so the first GET gives v 1
            // however many probes came before it.
            int version = 0;
            if (request.method == "GET") {
                std::lock_guard lock(mutex_);
                version = ++replies_[request.matches[1]];
            }
            response.set_content("{\"v\":" + std::to_string(version) + "}", "application/json");
        });
        s.Get(R"(/fail/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
            Record(request);
            response.status = 404;
            response.set_content("{\"message\":\"not here\"}", "application/json");
        });
        s.Get(R"(/nohead/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
            Record(request);
            if (request.method == "HEAD") {
                response.status = 405;
                return;
            }
            response.set_content("no head here", "text/plain");
        });
        s.Get(R"(/cut/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
            Record(request);
            response.set_content_provider(kCutLength, "application/octet-stream",
                                          [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                              // httplib calls the provider again with the offset
                                              // reached so far. The first call, at offset 0,
                                              // writes 1000 bytes; the second, at offset 1000,
                                              // returns false, which makes httplib give up on the
                                              // response.
                                              if (offset >= kCutAfter)
                                                  return false;
                                              const std::string part(kCutAfter, 'c');
                                              return sink.write(part.data(), part.size());
                                          });
        });
        s.Get(R"(/slow/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
            Record(request);
            response.set_content_provider(kSlowLength, "application/octet-stream",
                                          [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                              std::this_thread::sleep_for(std::chrono::milliseconds(5));
                                              // The chunk never runs past the announced length,
                                              // even if the constants are changed so that the last
                                              // chunk is a partial one.
                                              const std::string chunk(
                                                  std::min(kSlowChunk, kSlowLength - offset), 's');
                                              return sink.write(chunk.data(), chunk.size());
                                          });
        });
        s.Post("/post", [this](const httplib::Request& request, httplib::Response& response) {
            Record(request);
            response.set_content(request.get_param_value("name") + "|" + request.get_header_value("X-Test"),
                                 "text/plain");
        });
        s.Get(R"(/api/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
            Record(request);
            if (failApi_) {
                response.status = 500;
                response.set_content("{\"message\":\"down\"}", "application/json");
                return;
            }
            // The number after '#' counts successful answers over all paths, not for each path.
            // The 500 branch returns before it, so failures leave no gap in the numbering.
            response.set_content(
                "training:" + std::string(request.matches[1]) + "#" + std::to_string(++apiReplies_),
                "application/json");
        });
        server_.Start();
    }

    std::string Url(const std::string& path) const { return server_.Url(path); }

    void SetMedia(const std::string& name, std::string bytes) {
        std::lock_guard lock(mutex_);
        media_[name] = std::move(bytes);
    }
    void SetMediaDelayMs(int ms) { mediaDelayMs_ = ms; }
    void FailApi(bool fail) { failApi_ = fail; }

    // Returns a copy made under the lock, so the test can walk it while handlers keep adding
    // lines.
    std::vector<std::string> Requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    // Matches by prefix: "/media/a" also counts "/media/ab" and any query after the path. The
    // method is part of the match, so HEAD probes are not mixed with GETs.
    int Count(const std::string& method, const std::string& prefix) const {
        std::lock_guard lock(mutex_);
        return static_cast<int>(std::count_if(
            requests_.begin(), requests_.end(),
            [&](const std::string& line) { return line.rfind(method + " " + prefix, 0) == 0; }));
    }
    int MaxConcurrentMedia() const { return maxBusy_; }

private:
    // Holds one place in busy_ for as long as a media handler runs and raises maxBusy_ to the
    // highest number seen together.
    struct Busy {
        Busy(DownloadServer& server, bool counted) : server_(server), counted_(counted) {
            if (!counted_)
                return;
            const int now = ++server_.busy_;
            int seen = server_.maxBusy_;
            // A failed exchange reloads seen, so the loop ends once this thread has stored its
            // number or another has stored one at least as high. With now 2 and seen 1 it stores
            // 2; if another thread got 3 in first, seen becomes 3 and nothing is written.
            while (now > seen && !server_.maxBusy_.compare_exchange_weak(seen, now)) {
            }
        }
        ~Busy() {
            if (counted_)
                --server_.busy_;
        }
        DownloadServer& server_;
        bool counted_;
    };

    void Record(const httplib::Request& request) {
        std::string line = request.method + " " + request.path;
        // Each parameter ends with '&', the last one too: a single token parameter is recorded as
        // "GET /path?token=x&".
        if (!request.params.empty()) {
            line += "?";
            for (const auto& [name, value] : request.params)
                line += name + "=" + value + "&";
        }
        std::lock_guard lock(mutex_);
        requests_.push_back(line);
    }
    std::string Media(const std::string& name) {
        std::lock_guard lock(mutex_);
        const auto found = media_.find(name);
        return found != media_.end() ? found->second : "media:" + name;
    }

    test_support::LoopbackServer server_;
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::map<std::string, std::string> media_;
    std::map<std::string, int> replies_;
    std::atomic<int> mediaDelayMs_{0};
    std::atomic<bool> failApi_{false};
    std::atomic<int> apiReplies_{0};
    std::atomic<int> busy_{0};
    std::atomic<int> maxBusy_{0};
};

}  // namespace download_test
