#pragma once

#include <cstddef>
#include <memory>

namespace engine {

class WebRequest;

// The process-wide pump of web transfers: one libcurl multi handle shared by every WebRequest.
// The frame loop calls WebPump::Poll() once a frame on the main thread; it moves every running
// transfer forward without blocking and without threads, then runs the completion handlers of
// the requests that ended. The pump keeps each sent request alive until it is done, so a caller
// may drop its reference to a request it only fires.
class WebPump {
public:
    static void Poll();

    // Transfers sent and not yet ended.
    static std::size_t ActiveCount();

private:
    friend class WebRequest;

    static bool Start(const std::shared_ptr<WebRequest>& request);
    static void Stop(WebRequest& request);
    static void QueueCompletion(std::shared_ptr<WebRequest> request);
};

}  // namespace engine
