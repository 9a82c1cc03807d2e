/*
 * Turns free text from a contact into addresses that the device can open. Mail encodes what it
 * does not keep, Phone reduces the text to its digits, and Web checks the text piece by piece and
 * refuses it as a whole when one piece does not fit. The small checks at the top build on each
 * other: labels and numbers make up a host, a port is a bounded number, and one character scan
 * serves both path and query. Nothing here keeps state, and the string views point into the
 * caller's text, which must outlive the call.
 */
#include "viewers/contacts/ContactAddress.h"

#include <cctype>
#include <cstddef>

namespace velmora::ContactAddress {

namespace {

constexpr std::string_view kMailScheme = "mailto:";
constexpr std::string_view kMailTail = "?subject=&body=";
constexpr std::string_view kPhonePrefix = "tel://+";
constexpr std::string_view kDefaultWebScheme = "http://";
// The usual DNS limits: 253 characters for a whole name and 63 for one label.
constexpr std::size_t kMaxHostLength = 253;
constexpr std::size_t kMaxHostLabel = 63;
constexpr unsigned long kMaxPort = 65535;

bool IsBlank(char c) {
    // The cast is needed because isspace is undefined for negative values, which a plain char can
    // hold for bytes above 127.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
// Plain ASCII ranges, so the answer does not depend on the locale and the bytes of accented
// letters count as neither letter nor digit.
bool IsAlnum(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsHex(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

// Writes one byte as a percent sign and two hex digits: "#" is 0x23, so its halves 2 and 3 give
// "%23". A character of several UTF-8 bytes is encoded byte by byte.
void AppendEncoded(std::string& out, char c) {
    constexpr char kHex[] = "0123456789ABCDEF";
    const auto byte = static_cast<unsigned char>(c);
    out += '%';
    out += kHex[byte >> 4];
    out += kHex[byte & 0x0F];
}

// Only the text is lowered, so the prefix must be passed in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    return true;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// One dot-separated name of a host: letters, digits and inner dashes.
bool IsHostLabel(std::string_view label) {
    if (label.empty() || label.size() > kMaxHostLabel || label.front() == '-' || label.back() == '-')
        return false;
    for (const char c : label)
        if (!IsAlnum(c) && c != '-')
            return false;
    return true;
}

bool IsNumber(std::string_view text) {
    if (text.empty())
        return false;
    for (const char c : text)
        if (!IsDigit(c))
            return false;
    return true;
}

// Dotted names; when every name is a number it must be an IPv4 address.
bool IsHost(std::string_view host) {
    if (host.empty() || host.size() > kMaxHostLength)
        return false;
    std::size_t labels = 0;
    std::size_t numeric = 0;
    bool numbersInRange = true;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = host.find('.', start);
        const std::string_view label = host.substr(start, dot == std::string_view::npos ? dot : dot - start);
        if (!IsHostLabel(label))
            return false;
        ++labels;
        if (IsNumber(label)) {
            ++numeric;
            // The length test comes before stoul, so a long run of digits cannot overflow and
            // throw.
            numbersInRange = numbersInRange && label.size() <= 3 && std::stoul(std::string(label)) <= 255;
        }
        if (dot == std::string_view::npos)
            break;
        start = dot + 1;
    }
    return numeric != labels || (labels == 4 && numbersInRange);
}

bool IsPort(std::string_view port) {
    // At most five digits reach stoul, which therefore cannot throw. "65535" passes; "0", "65536"
    // and an empty port do not.
    return IsNumber(port) && port.size() <= 5 && std::stoul(std::string(port)) >= 1 &&
           std::stoul(std::string(port)) <= kMaxPort;
}

// A path segment character or "/" (and "?" inside a query), with well-formed percent escapes.
bool IsPathOrQuery(std::string_view text, bool query) {
    constexpr std::string_view kAllowed = "-._~!$&'()*+,;=:@/";
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%') {
            // Both hex digits must lie inside the text: "%2F" passes, while "%2" at the end is
            // refused before it is read past.
            if (i + 2 >= text.size() || !IsHex(text[i + 1]) || !IsHex(text[i + 2]))
                return false;
            i += 2;
            continue;
        }
        if (IsAlnum(c) || kAllowed.find(c) != std::string_view::npos || (query && c == '?'))
            continue;
        return false;
    }
    return true;
}

}  // namespace

std::string Mail(std::string_view email) {
    constexpr std::string_view kKept = "@.-_+~";
    std::string address(kMailScheme);
    for (const char c : email) {
        if (IsBlank(c))
            continue;
        if (IsAlnum(c) || kKept.find(c) != std::string_view::npos)
            address += c;
        else
            AppendEncoded(address, c);
    }
    address += kMailTail;
    return address;
}

std::optional<std::string> Phone(std::string_view phoneNumber) {
    std::string address(kPhonePrefix);
    for (const char c : phoneNumber)
        if (IsDigit(c))
            address += c;
    // An unchanged length means that no digit was added, so there is no number to call.
    if (address.size() == kPhonePrefix.size())
        return std::nullopt;
    return address;
}

std::optional<std::string> Web(std::string_view label) {
    const std::string_view text = Trimmed(label);
    std::string_view scheme = kDefaultWebScheme;
    std::string_view rest = text;
    // At most one of the two can match, since they differ at the fifth character. Any other scheme
    // stays in rest and fails the host or port check.
    for (const std::string_view own : {std::string_view("http://"), std::string_view("https://")}) {
        if (StartsWithNoCase(text, own)) {
            scheme = text.substr(0, own.size());
            rest = text.substr(own.size());
        }
    }
    // The authority ends at the first "/" or "?", so a query may follow the host directly. A "#"
    // is not split off; it stays in its part and is refused there.
    const std::size_t pathStart = rest.find_first_of("/?");
    const std::string_view authority = rest.substr(0, pathStart);
    const std::string_view tail =
        pathStart == std::string_view::npos ? std::string_view() : rest.substr(pathStart);
    const std::size_t colon = authority.find(':');
    const std::string_view host = authority.substr(0, colon);
    // In "user:pw@host" the text after the first colon is "pw@host", which is no port, so user
    // info is refused. "example.com:" fails as well, because its port is empty.
    if (!IsHost(host) || (colon != std::string_view::npos && !IsPort(authority.substr(colon + 1))))
        return std::nullopt;
    // Only the first "?" separates path from query; later ones belong to the query, where they are
    // allowed.
    const std::size_t queryStart = tail.find('?');
    if (!IsPathOrQuery(tail.substr(0, queryStart), false) ||
        (queryStart != std::string_view::npos && !IsPathOrQuery(tail.substr(queryStart + 1), true)))
        return std::nullopt;
    std::string address;
    for (const char c : scheme)
        address += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    address += rest;
    return address;
}

}  // namespace velmora::ContactAddress
