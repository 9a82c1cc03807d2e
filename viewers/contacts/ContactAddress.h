#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// The external addresses a contact card opens, built from texts that come from downloaded content
// and so are never trusted. Each builder returns none when the text gives nothing that can be
// opened; what it returns never carries a blank, a control character or an unescaped delimiter.
namespace ContactAddress {

// "mailto:" + the address without blanks, everything but letters, digits, "@" and ".-_+~"
// percent-encoded (so "?", "&", "#" and "%" cannot start a header or a fragment), then the empty
// subject and body: the address always ends "?subject=&body=".
std::string Mail(std::string_view email);

// "tel://+" followed by the digits of the number; none when it has no digit. Blanks, dashes,
// brackets and any "+" of the stored number are dropped, so exactly one "+" leads.
std::optional<std::string> Phone(std::string_view phoneNumber);

// The label as a web address: its own "http://" or "https://" kept (any case), else "http://" in
// front. Only a host (dotted names or an IPv4 address), an optional port, an optional path and
// an optional query are accepted: user info, other schemes, fragments, blanks and characters
// outside those parts give none, and so does an empty label.
std::optional<std::string> Web(std::string_view label);

}  // namespace ContactAddress

}  // namespace velmora
