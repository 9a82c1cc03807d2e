/*
 * Turns a link into a map of decoded query pairs and hands it to the registered handlers. All
 * calls but Parse share one process-wide receiver. Receive parses first, then delivers at once or
 * parks the map; the next Register picks up a parked map.
 */
#include "engine/device/DeepLink.h"

#include <set>
#include <utility>
#include <vector>

#include "engine/log/Log.h"

namespace engine {
namespace {

struct Receiver {
    std::vector<std::pair<DeepLink::HandlerId, DeepLink::Handler>> handlers;
    // Filled when a link arrives with no handler registered. It holds one map, so a second such
    // link replaces the first.
    std::optional<DeepLinkQuery> waiting;
    DeepLink::HandlerId nextId = 1;
};

Receiver& State() {
    static Receiver receiver;
    return receiver;
}

int HexValue(char digit) {
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + 10;
    return -1;
}

// Percent-decoding with "+" as a space; none when a "%" is not followed by two hex digits or the
// text decodes to a NUL.
std::optional<std::string> Decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out.push_back(' ');
        } else if (c == '%') {
            // A missing digit counts as -1, so text ending in "%" or "%4" is refused without
            // reading past the end. "%41" gives (4 << 4) | 1 = 65, the letter "A".
            const int high = i + 1 < text.size() ? HexValue(text[i + 1]) : -1;
            const int low = i + 2 < text.size() ? HexValue(text[i + 2]) : -1;
            if (high < 0 || low < 0)
                return std::nullopt;
            const char decoded = static_cast<char>((high << 4) | low);
            if (decoded == '\0')
                return std::nullopt;
            out.push_back(decoded);
            i += 2;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

std::string KeysOf(const DeepLinkQuery& query) {
    std::string keys;
    for (const auto& entry : query)
        keys += (keys.empty() ? "" : ", ") + entry.first;
    return keys;
}

// Since the copy is walked, a handler unregistered during delivery still gets this link, and one
// registered meanwhile does not get it from this walk.
void Deliver(const DeepLinkQuery& query) {
    // A handler may register or unregister others: walk a copy.
    const auto handlers = State().handlers;
    for (const auto& entry : handlers)
        entry.second(query);
}

}  // namespace

std::optional<DeepLinkQuery> DeepLink::Parse(std::string_view link) {
    if (link.size() > kMaxLinkLength || link.substr(0, kScheme.size()) != kScheme)
        return std::nullopt;
    const std::size_t question = link.find('?');
    if (question == std::string_view::npos)
        return std::nullopt;
    std::string_view query = link.substr(question + 1);
    query = query.substr(0, query.find('#'));
    DeepLinkQuery map;
    std::set<std::string, std::less<>> repeated;
    while (!query.empty()) {
        const std::size_t amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        const std::size_t equals = pair.find('=');
        // A pair without "=" keeps its whole text as the key and gets an empty value.
        const std::optional<std::string> key = Decode(pair.substr(0, equals));
        const std::optional<std::string> value =
            Decode(equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1));
        if (!key || !value || key->empty())
            continue;
        // Keys are compared after decoding. With a=1&%61=2&a=3 the second pair erases the first
        // and marks "a" as repeated; without that mark the third would be taken as new.
        if (repeated.contains(*key))
            continue;
        if (map.contains(*key)) {
            map.erase(*key);
            repeated.insert(*key);
            continue;
        }
        map.emplace(*key, *value);
    }
    return map;
}

DeepLink::HandlerId DeepLink::Register(Handler handler) {
    Receiver& receiver = State();
    const HandlerId id = receiver.nextId++;
    receiver.handlers.emplace_back(id, std::move(handler));
    // The handler is already listed, so it receives the waiting map itself, before its caller has
    // the id. Clearing the slot before delivery keeps a handler that registers another from
    // delivering the same map again.
    if (receiver.waiting) {
        const DeepLinkQuery query = std::move(*receiver.waiting);
        receiver.waiting.reset();
        Deliver(query);
    }
    return id;
}

void DeepLink::Unregister(HandlerId id) {
    std::erase_if(State().handlers, [id](const auto& entry) { return entry.first == id; });
}

void DeepLink::Receive(std::string_view link) {
    std::optional<DeepLinkQuery> query = Parse(link);
    if (!query) {
        Log::Warning("A deep link of " + std::to_string(link.size()) + " characters was refused");
        return;
    }
    Log::Info("Deep link received with the keys: " + KeysOf(*query));
    if (State().handlers.empty()) {
        State().waiting = std::move(query);
        return;
    }
    Deliver(*query);
}

void DeepLink::Reset() {
    // Numbering starts at 1 again, so an id from before the reset can be handed out anew and must
    // not be kept.
    State() = Receiver{};
}

std::size_t DeepLink::HandlerCount() {
    return State().handlers.size();
}

}  // namespace engine
