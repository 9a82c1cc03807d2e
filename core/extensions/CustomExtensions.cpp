/*
 * Collects helpers for scene hierarchies and for text. The hierarchy part offers depth-first
 * searches, a breadth-first walk that layer setting relies on, and scaling by bounds. The text
 * part turns JSON with embedded, quoted JSON into plain nested JSON by way of an escape decoder,
 * and splits text into sentences or paragraphs by regular expression. The functions share no
 * changing state; the two patterns are built once and then only read.
 */
#include "core/extensions/CustomExtensions.h"

#include <cmath>
#include <optional>
#include <regex>

#include "engine/text/Utf8.h"
#include "engine/web/WebRequest.h"

namespace velmora::CustomExtensions {
namespace {

// Asks about one node's own level before descending, then takes the children in order. A match on
// the first level thus beats a deeper one, but below that a deep match under the first child beats
// a shallow one under the second. Null means no level had a match.
engine::SceneObject* FindDeepChildBy(
    const engine::SceneObject& node,
    const std::function<engine::SceneObject*(const engine::SceneObject&)>& direct) {
    if (engine::SceneObject* hit = direct(node))
        return hit;
    for (std::size_t i = 0; i < node.childCount(); ++i) {
        if (engine::SceneObject* hit = FindDeepChildBy(*node.GetChild(i), direct))
            return hit;
    }
    return nullptr;
}

void CollectPreOrder(engine::SceneObject& node, const NodeTest& test,
                     std::vector<engine::SceneObject*>& out) {
    // The starting node is tested too, and a parent lands in the list before its descendants.
    if (test(node))
        out.push_back(&node);
    for (std::size_t i = 0; i < node.childCount(); ++i)
        CollectPreOrder(*node.GetChild(i), test, out);
}

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<char32_t> ReadHex(std::string_view text, std::size_t at, std::size_t digits) {
    // Too few characters or a non-hex digit gives no value, which makes ResolveEscape leave the
    // escape as written.
    if (at + digits > text.size())
        return std::nullopt;
    char32_t value = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        const int digit = HexValue(text[at + i]);
        if (digit < 0)
            return std::nullopt;
        value = value * 16 + static_cast<char32_t>(digit);
    }
    return value;
}

bool IsAsciiWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Resolves one escape whose backslash stands at text[at]; returns the length consumed, or 0 when
// the escape is not one a regular-expression unescape knows (the caller then keeps it as it is).
std::size_t ResolveEscape(std::string_view text, std::size_t at, std::string& out) {
    // A backslash at the very end has nothing to escape and is kept.
    if (at + 1 >= text.size())
        return 0;
    const char c = text[at + 1];
    switch (c) {
        case 't':
            out += '\t';
            return 2;
        case 'n':
            out += '\n';
            return 2;
        case 'r':
            out += '\r';
            return 2;
        case 'f':
            out += '\f';
            return 2;
        case 'v':
            out += '\v';
            return 2;
        case 'a':
            out += '\a';
            return 2;
        case 'e':
            out += '\x1B';
            return 2;
        // Means the backspace character here, not the word boundary it stands for in a pattern.
        case 'b':
            out += '\b';
            return 2;
        default:
            break;
    }
    if (c == 'u' || c == 'x') {
        const std::size_t digits = c == 'u' ? 4 : 2;
        std::optional<char32_t> code = ReadHex(text, at + 2, digits);
        if (!code)
            return 0;
        std::size_t used = 2 + digits;
        if (*code >= 0xD800 && *code <= 0xDBFF && text.substr(at + used, 2) == "\\u") {
            if (std::optional<char32_t> low = ReadHex(text, at + used + 2, 4);
                low && *low >= 0xDC00 && *low <= 0xDFFF) {
                code = 0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00);
                used += 6;
            }
        }
        // Surrogates have no valid UTF-8 form, so one without its partner becomes the replacement
        // character.
        if (*code >= 0xD800 && *code <= 0xDFFF)
            code = 0xFFFD;  // a lone surrogate
        engine::AppendUtf8(out, *code);
        return used;
    }
    if (c >= '0' && c <= '7') {
        char32_t value = 0;
        std::size_t used = 1;
        while (used <= 3 && at + used < text.size() && text[at + used] >= '0' && text[at + used] <= '7') {
            const char32_t next = value * 8 + static_cast<char32_t>(text[at + used] - '0');
            // Takes up to three octal digits but stops before exceeding 255: \101 gives 65, while
            // \400 gives \40, a space, followed by a plain 0.
            if (next > 0377)
                break;
            value = next;
            ++used;
        }
        engine::AppendUtf8(out, value);
        return used;
    }
    if (c == 'c' && at + 2 < text.size()) {
        const char letter = text[at + 2];
        if ((letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z')) {
            // Keeps the low five bits, so \cA and \ca both give 1.
            out += static_cast<char>(letter & 0x1F);
            return 3;
        }
        return 0;
    }
    // Unknown letters, the digits 8 and 9, the underscore and non-ASCII bytes keep their
    // backslash; other characters, such as a quote or a second backslash, just lose it.
    if (IsAsciiWordChar(c) || static_cast<unsigned char>(c) >= 0x80)
        return 0;
    out += c;
    return 2;
}

// Works in one pass and never rescans its output: two backslashes followed by n become one
// backslash and n, not a line break.
std::string Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '\\') {
            if (const std::size_t used = ResolveEscape(text, i, out)) {
                i += used;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n\f\v");
    return text.substr(first, last - first + 1);
}

const std::regex& SentencePattern() {
    // Matches lazily up to the first end mark that has white space after it, so the point in "3.5"
    // does not end a sentence. The lookahead leaves that white space out of the match.
    static const std::regex pattern(R"(\S.*?[.?!](?=\s))");
    return pattern;
}

const std::regex& ParagraphPattern() {
    // The dot does not match line breaks, so a match stays within one line and ends at its last
    // non-blank character; blank lines yield nothing.
    static const std::regex pattern(R"(.+\S)");
    return pattern;
}

}  // namespace

engine::SceneObject* FindDeepChild(const engine::SceneObject& node, std::string_view name) {
    return FindDeepChildBy(node, [name](const engine::SceneObject& level) { return level.Find(name); });
}

// Tests children only, never the starting node itself, unlike FindChildren.
engine::SceneObject* FindDeepChild(const engine::SceneObject& node, const NodeTest& test) {
    return FindDeepChildBy(node, [&test](const engine::SceneObject& level) -> engine::SceneObject* {
        for (std::size_t i = 0; i < level.childCount(); ++i) {
            if (test(*level.GetChild(i)))
                return level.GetChild(i);
        }
        return nullptr;
    });
}

std::vector<engine::SceneObject*> FindChildren(engine::SceneObject& object, const NodeTest& test) {
    std::vector<engine::SceneObject*> found;
    CollectPreOrder(object, test, found);
    return found;
}

std::vector<engine::SceneObject*> GetAllImmediateChildren(const engine::SceneObject& node) {
    std::vector<engine::SceneObject*> children;
    children.reserve(node.childCount());
    for (std::size_t i = 0; i < node.childCount(); ++i)
        children.push_back(node.GetChild(i));
    return children;
}

HierarchyWalk::HierarchyWalk(engine::SceneObject* root) {
    queue_.emplace_back(root);
}

// Nodes wait in the queue as references that may have become empty by their turn. Dropping those
// keeps the front usable or the queue empty, which ends the walk.
void HierarchyWalk::Iterator::SkipDead() {
    while (queue_ && !queue_->empty() && !queue_->front())
        queue_->pop_front();
}

HierarchyWalk::Iterator& HierarchyWalk::Iterator::operator++() {
    engine::SceneObject* current = queue_->front().Get();
    queue_->pop_front();
    // Children are queued only when the walk moves on, so the loop body's changes to the current
    // node's children count, and a node destroyed there contributes none. Appending at the back
    // makes the walk breadth-first.
    if (current) {
        for (std::size_t i = 0; i < current->childCount(); ++i)
            queue_->emplace_back(current->GetChild(i));
    }
    SkipDead();
    return *this;
}

HierarchyWalk EnumerateHierarchy(engine::SceneObject* root) {
    if (!root)
        throw std::invalid_argument("root");
    return HierarchyWalk(root);
}

float FitInsideScaleFactor(const engine::SceneObject& object, float maxLength, bool fitX, bool fitY,
                           bool fitZ) {
    const engine::Vector3 size = CalculateBoundsWithChildren(object).size();
    // Axes left out count as 0. A size of 4, 2, 1 with a maximum of 2 gives 0.5, or 1 when x is
    // left out. A largest side of 0 gives a non-finite factor, which FitInside has to catch.
    const float largest = std::max({fitX ? size.x : 0.0f, fitY ? size.y : 0.0f, fitZ ? size.z : 0.0f});
    return maxLength / largest;
}

void FitInside(engine::SceneObject& object, float maxLength, bool fitX, bool fitY, bool fitZ) {
    const float factor = FitInsideScaleFactor(object, maxLength, fitX, fitY, fitZ);
    // An object without extent on the chosen axes keeps its scale instead of getting an infinite
    // or undefined one.
    if (!std::isfinite(factor))
        return;
    object.transform().SetLocalScale(object.transform().localScale() * factor);
}

float SquareSideLength(float diagonal) {
    // From d² = 2s²: a diagonal of 10 gives a side of about 7.07.
    return std::sqrt(diagonal * diagonal * 0.5f);
}

float Volume(const engine::Bounds& box) {
    const engine::Vector3 size = box.size();
    return size.x * size.y * size.z;
}

void SetLayerRecursively(engine::SceneObject* root, int layer) {
    if (!root)
        throw std::invalid_argument("Root transform can't be null.");
    for (engine::SceneObject& node : EnumerateHierarchy(root))
        node.SetLayer(layer);
}

// Unwraps objects stored as strings: {"a":"{\"b\":1}"} is unescaped to {"a":"{"b":1}"}, then loses
// the quote before the inner opening brace and the one after its closing brace, giving
// {"a":{"b":1}}. Unescaping comes first because the quotes are matched by their direct neighbours.
std::string SanitizeJson(std::string_view text) {
    const std::string unescaped = Unescape(text);
    std::string withoutLeft;
    withoutLeft.reserve(unescaped.size());
    for (std::size_t i = 0; i < unescaped.size(); ++i) {
        if (unescaped[i] == '"' && i + 1 < unescaped.size() && unescaped[i + 1] == '{')
            continue;
        withoutLeft += unescaped[i];
    }
    std::string withoutRight;
    withoutRight.reserve(withoutLeft.size());
    for (std::size_t i = 0; i < withoutLeft.size(); ++i) {
        if (withoutLeft[i] == '"' && i > 0 && withoutLeft[i - 1] == '}')
            continue;
        withoutRight += withoutLeft[i];
    }
    std::string result;
    result.reserve(withoutRight.size());
    for (char c : withoutRight) {
        // Runs last so that it also removes the tabs and line breaks Unescape has produced.
        if (c != '\t' && c != '\n' && c != '\r')
            result += c;
    }
    return result;
}

bool IsDisposed(const engine::WebRequest& request) {
    return request.IsDisposed();
}

std::vector<std::string> SplitBy(const std::string& text, StringSplitBy mode) {
    const std::regex* pattern = nullptr;
    if (mode == StringSplitBy::Sentence)
        pattern = &SentencePattern();
    if (mode == StringSplitBy::Paragraph)
        pattern = &ParagraphPattern();
    std::vector<std::string> pieces;
    // A mode other than the two known ones gives an empty list.
    if (!pattern)
        return pieces;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), *pattern); it != std::sregex_iterator();
         ++it) {
        // Needed for paragraphs, whose match can begin with the line's indentation.
        pieces.push_back(Trim(it->str()));
    }
    return pieces;
}

}  // namespace velmora::CustomExtensions
