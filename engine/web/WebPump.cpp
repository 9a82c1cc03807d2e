/*
 * Drives the running transfers through one curl multi handle and calls the completion handlers of
 * ended requests. Start puts a request's easy handle into the multi handle and the active map,
 * Poll moves finished ones to the completion list, and Stop takes one out early. Requests that end
 * outside Poll join the list through QueueCompletion. The shared state has no lock, so all of
 * these calls belong on one thread.
 */
#include "engine/web/WebPump.h"

#include <curl/curl.h>

#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "engine/web/WebRequest.h"

namespace engine {

namespace {

struct PumpState {
    CURLM* multi = nullptr;
    std::unordered_map<CURL*, std::shared_ptr<WebRequest>> active;
    std::vector<std::shared_ptr<WebRequest>> completions;
    bool polling = false;

    ~PumpState();
};

// Set while the pump's state is being torn down at exit, so that requests released after it no
// longer reach into it.
bool pumpGone = false;

PumpState& State() {
    static PumpState state;
    return state;
}

PumpState::~PumpState() {
    pumpGone = true;
    // With pumpGone set, Stop and QueueCompletion return at once. Each easy handle is therefore
    // detached here before Abort frees it, and no completion handler runs at exit.
    auto running = std::move(active);
    for (auto& [easy, request] : running) {
        curl_multi_remove_handle(multi, easy);
        request->Abort();
    }
    running.clear();
    completions.clear();
    if (multi != nullptr) {
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }
}

// A failed multi handle undoes the global setup, so the next Start can try both again.
bool EnsureMulti(PumpState& state) {
    if (state.multi != nullptr)
        return true;
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        return false;
    state.multi = curl_multi_init();
    if (state.multi == nullptr)
        curl_global_cleanup();
    return state.multi != nullptr;
}

}  // namespace

bool WebPump::Start(const std::shared_ptr<WebRequest>& request) {
    if (pumpGone)
        return false;
    PumpState& state = State();
    if (!EnsureMulti(state))
        return false;
    auto* easy = static_cast<CURL*>(request->easy_);
    if (curl_multi_add_handle(state.multi, easy) != CURLM_OK)
        return false;
    state.active.emplace(easy, request);
    return true;
}

void WebPump::Stop(WebRequest& request) {
    if (pumpGone)
        return;
    PumpState& state = State();
    auto* easy = static_cast<CURL*>(request.easy_);
    const auto it = state.active.find(easy);
    if (it == state.active.end())
        return;
    // The map may hold the last reference. Keeping it here stops the request's destructor from
    // freeing the easy handle before it is detached below.
    const std::shared_ptr<WebRequest> keepAlive = std::move(it->second);
    state.active.erase(it);
    curl_multi_remove_handle(state.multi, easy);
}

void WebPump::QueueCompletion(std::shared_ptr<WebRequest> request) {
    if (pumpGone)
        return;
    State().completions.push_back(std::move(request));
}

std::size_t WebPump::ActiveCount() {
    return pumpGone ? 0 : State().active.size();
}

void WebPump::Poll() {
    if (pumpGone)
        return;
    PumpState& state = State();
    // A completion handler that calls Poll again must not re-enter the multi handle.
    if (state.polling)
        return;
    state.polling = true;
    struct PollingGuard {
        bool& flag;
        ~PollingGuard() { flag = false; }
    } guard{state.polling};

    if (state.multi != nullptr && !state.active.empty()) {
        int running = 0;
        const CURLMcode code = curl_multi_perform(state.multi, &running);
        if (code != CURLM_OK)
            Log::Error(std::string("Web transfers stalled: ") + curl_multi_strerror(code));

        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(state.multi, &left)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            CURL* easy = message->easy_handle;
            // The result is copied out first because removing the handle from the multi handle
            // invalidates the message.
            const CURLcode result = message->data.result;
            const auto it = state.active.find(easy);
            curl_multi_remove_handle(state.multi, easy);
            if (it == state.active.end())
                continue;
            std::shared_ptr<WebRequest> request = std::move(it->second);
            state.active.erase(it);
            // Frees the easy handle, which is why it was detached above.
            request->EndTransfer(result);
            state.completions.push_back(std::move(request));
        }
    }

    // Handlers may send, abort or dispose requests; those queue their own completions for the
    // next call.
    auto ended = std::move(state.completions);
    // A moved-from vector has no guaranteed content, and handlers append to this list while the
    // loop walks the other one.
    state.completions.clear();
    for (const auto& request : ended) {
        // Taking the handler out before the call makes it run at most once, and a handler that
        // captured its own request no longer keeps that request alive.
        WebRequest::CompletionHandler handler = std::move(request->onComplete_);
        request->onComplete_ = nullptr;
        if (handler && !request->IsDisposed())
            handler(*request);
    }
}

}  // namespace engine
