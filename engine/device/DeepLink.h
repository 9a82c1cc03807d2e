#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The query of a deep link that opened the app: decoded keys to decoded values.
using DeepLinkQuery = std::map<std::string, std::string, std::less<>>;

// The platform's deep-link receiver on the desktop: a "velmora://" link given on the command line
// (--link) is parsed once and its query map delivered to every handler registered at that moment;
// a link that arrives before any handler is registered waits for the first registration. Parsing
// is safe on any input: a link that is not "velmora://", longer than kMaxLinkLength or
// without a query gives no map; a pair whose key or value does not decode, or whose key is empty,
// is dropped, and a key given more than once (also through percent-encoding) is dropped with all
// its values, so no caller can be handed a value chosen by the second copy. Values are never
// logged: only the keys are. Main thread only.
class DeepLink {
public:
    using Handler = std::function<void(const DeepLinkQuery&)>;
    using HandlerId = std::size_t;

    static constexpr std::string_view kScheme = "velmora://";
    static constexpr std::size_t kMaxLinkLength = 2048;

    // The query map of a link; none when the link is refused as a whole.
    static std::optional<DeepLinkQuery> Parse(std::string_view link);

    // Registers a handler (a component does so while enabled); a waiting link is delivered to it
    // at once. The id removes it again.
    static HandlerId Register(Handler handler);
    static void Unregister(HandlerId id);
    // A link opened the app: its map goes to every registered handler, or waits for the first.
    // Refused links are logged by their length only and dropped.
    static void Receive(std::string_view link);
    // Forgets the handlers and any waiting link (tests).
    static void Reset();
    static std::size_t HandlerCount();
};

}  // namespace engine
