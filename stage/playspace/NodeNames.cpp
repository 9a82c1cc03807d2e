/*
 * Breaks node names apart at '#', '@' and '$' and turns the pieces into numbers, keys and small
 * records. The parsers are stateless and build on Split and ParseDecimal. Bad input is reported
 * through the returned value, as an error text, an empty optional or a default field.
 */
#include "stage/playspace/NodeNames.h"

#include <cctype>
#include <charconv>

namespace velmora::NodeNames {
namespace {

// The casts matter: isspace is undefined for negative char values, which non-ASCII bytes can have.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

}  // namespace

// Keeps empty pieces, so "a##b" gives "a", "", "b", and even empty text gives one piece. Callers
// rely on this when they read piece 0 unchecked. The pieces are views into the caller's text and
// must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::optional<std::int32_t> ParseDecimal(std::string_view text) {
    text = Trim(text);
    // from_chars takes a minus but no plus, so the plus is removed first; without the next check
    // "+-5" would pass as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-')
            return std::nullopt;  // one sign only
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Requiring the whole text to be consumed rejects "12a"; a value outside 32 bits sets the
    // error.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

Interactable ParseInteractable(std::string_view name) {
    Interactable result;
    const std::vector<std::string_view> hashPieces = Split(name, '#');
    if (hashPieces.size() != 2) {
        result.error = kNoIdError;
        return result;
    }
    const std::vector<std::string_view> atPieces = Split(hashPieces[1], '@');
    const std::optional<std::int32_t> number = ParseDecimal(atPieces[0]);
    // A parsed -1 is refused with the same error as text that is no number.
    if (!number || *number == -1) {
        result.error = kNotIntegerError;
        return result;
    }
    result.number = *number;
    // "Lamp#12@red" gives 12 and "red". With a second '@' the number stands but the family stays
    // empty.
    if (atPieces.size() == 2)
        result.family = std::string(atPieces[1]);
    return result;
}

std::string_view TwinName(std::string_view name) {
    return name.substr(0, name.find('@'));
}

std::int32_t InteractableId(std::int32_t spaceId, std::int32_t number) {
    // Unsigned arithmetic makes overflow wrap, where signed overflow would be undefined. Space 7,
    // number 12 gives 712.
    const std::uint32_t wrapped =
        static_cast<std::uint32_t>(spaceId) * 100u + static_cast<std::uint32_t>(number);
    return static_cast<std::int32_t>(wrapped);
}

std::optional<std::int32_t> HashNumber(std::string_view name) {
    const std::vector<std::string_view> pieces = Split(name, '#');
    if (pieces.size() < 2)
        return std::nullopt;
    return ParseDecimal(pieces[1]);
}

// "$door$Ref" gives "door"; a name without '$' is its own key.
std::string ReferenceKey(std::string_view name) {
    const std::size_t first = name.find('$');
    if (first == std::string_view::npos)
        return std::string(name);
    const std::string_view rest = name.substr(first + 1);
    return std::string(rest.substr(0, rest.find('$')));
}

Trainable ParseTrainable(std::string_view name) {
    Trainable result;
    const std::vector<std::string_view> hashPieces = Split(name, '#');
    if (hashPieces.size() != 2)
        return result;
    result.wellFormed = true;
    const std::vector<std::string_view> atPieces = Split(hashPieces[1], '@');
    // "$trainable#7@31" gives 7 and 31, while "$trainable#7" leaves trainableId at -1.
    result.id = ParseDecimal(atPieces[0]).value_or(0);
    if (atPieces.size() == 2)
        result.trainableId = ParseDecimal(atPieces[1]).value_or(0);
    return result;
}

}  // namespace velmora::NodeNames
