#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "engine/json/Codec.h"
#include "engine/json/Record.h"

// Reading and writing records (and any value type of engine/json/Codec.h) as JSON text. Nothing
// here throws: malformed text, a null or a value of the wrong kind is reported or kept at the
// default as each function says.
namespace engine::json {

// The deepest nesting of arrays and objects ParseDocument accepts.
inline constexpr std::size_t kMaxNesting = 128;

// Whether no array or object in the JSON text lies deeper than `limit`; brackets inside strings do
// not count. Copying and writing a document (and tinygltf's reading of extras) recurse once a
// level, so text nested thousands deep would overflow the stack: this scan runs before any parse.
bool WithinNestingLimit(std::string_view text, std::size_t limit = kMaxNesting);

// The document in the text; a discarded value (is_discarded()) when the text is not JSON or nests
// arrays and objects deeper than kMaxNesting. Every text from outside the process is parsed here.
Json ParseDocument(std::string_view text);

// The compact text of a document. Invalid UTF-8 inside strings is replaced, never thrown on.
std::string Dump(const Json& document);

// Fills `out` from a JSON value. When the value is not of T's kind (an object for a record, an
// array for a list, ...) it returns false and leaves `out` untouched; otherwise `out` becomes a
// fresh T read from the value, so keys that are missing hold T's defaults.
template <typename T>
bool FromJson(const Json& json, T& out) {
    T value{};
    if (!Read(json, value))
        return false;
    out = std::move(value);
    return true;
}

template <typename T>
Json ToJson(const T& value) {
    Json json;
    Write(json, value);
    return json;
}

// Parses text into `out`: false, with `out` untouched, when the text is not JSON or its top
// value is not of T's kind; otherwise as FromJson.
template <typename T>
bool Parse(std::string_view text, T& out) {
    const Json document = ParseDocument(text);
    if (document.is_discarded())
        return false;
    return FromJson(document, out);
}

template <typename T>
std::string ToString(const T& value) {
    return Dump(ToJson(value));
}

}  // namespace engine::json
