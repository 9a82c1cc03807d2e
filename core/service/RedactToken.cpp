/*
 * Copies an address piece by piece, leaving out the values of token parameters but keeping their
 * names.
 */
#include "core/service/RedactToken.h"

namespace velmora {

std::string RedactToken(std::string_view address) {
    constexpr std::string_view kKey = "token=";
    std::string result;
    result.reserve(address.size());
    std::size_t from = 0;
    for (std::size_t at = address.find(kKey); at != std::string_view::npos; at = address.find(kKey, at + 1)) {
        // A match counts only right after "?" or "&", so "mytoken=" is left alone.
        if (at == 0 || (address[at - 1] != '?' && address[at - 1] != '&'))
            continue;
        const std::size_t valueBegin = at + kKey.size();
        result.append(address.substr(from, valueBegin - from));
        from = address.find_first_of("&#", valueBegin);
        if (from == std::string_view::npos)
            return result;
        // The loop step adds one, so the next search starts at the "&" or "#" itself;
        // "?token=abc&x=1" becomes "?token=&x=1".
        at = from - 1;
    }
    result.append(address.substr(from));
    return result;
}

}  // namespace velmora
