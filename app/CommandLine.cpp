/*
 * Turns the program's arguments into a CommandLine value, or into an error text when one of them
 * is wrong. Parse walks the list once, fetching option values through a small helper and checking
 * numbers with ParseCount.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cstdint>

namespace velmora::app {
namespace {

// Accepts a whole, non-negative decimal number and nothing else. "30" gives 30 and "0" gives 0;
// "30x" fails because parsing stops before the end, "-3" by its sign, and empty or overflowing
// text by the error code.
std::optional<long> ParseCount(const std::string& text) {
    long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

}  // namespace

// Written by hand apart from Parse, so a new option has to be added in both places.
std::string CommandLine::Usage() {
    return "Usage: velmora [options]\n"
           "  --headless         run without a window or audio device\n"
           "  --frames N         run N frames, then exit\n"
           "  --data-dir DIR     keep settings, save file and cache under DIR\n"
           "  --screenshot FILE  write the last frame to FILE as a PNG (with --frames N)\n"
           "  --open-project ID  open project ID at start, print what it loaded; headless\n"
           "                     and without --frames N, exit once the load has ended\n"
           "  --tablet           report a tablet: landscape tablet widget set\n"
           "  --link URL         open the app with a velmora:// deep link\n"
           "  --help             show this text\n";
}

// Stops at the first bad argument and sets `error` only then. If an option is repeated, the last
// value wins.
std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Steps `i` onto the value, so the loop's own increment then skips it: with "--frames 30",
        // `i` goes from 0 to 1 here and to 2 in the loop. The next argument is taken as it stands,
        // even if it begins with dashes.
        auto value = [&]() -> const std::string* {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (arg == "--headless") {
            line.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            line.help = true;
        } else if (arg == "--frames") {
            const std::string* text = value();
            if (!text)
                return std::nullopt;
            line.frames = ParseCount(*text);
            if (!line.frames) {
                error = "--frames takes a whole number of frames, not \"" + *text + "\"";
                return std::nullopt;
            }
        } else if (arg == "--data-dir") {
            const std::string* text = value();
            if (!text)
                return std::nullopt;
            line.dataDir = *text;
        } else if (arg == "--open-project") {
            const std::string* text = value();
            if (!text)
                return std::nullopt;
            const std::optional<long> id = ParseCount(*text);
            // Refuses the 0 that ParseCount lets through, and keeps the cast to int below within
            // range where long has 64 bits.
            if (!id || *id < 1 || *id > INT32_MAX) {
                error = "--open-project takes a project id, not \"" + *text + "\"";
                return std::nullopt;
            }
            line.openProject = static_cast<int>(*id);
        } else if (arg == "--tablet") {
            line.tablet = true;
        } else if (arg == "--link") {
            const std::string* text = value();
            if (!text)
                return std::nullopt;
            line.link = *text;
        } else if (arg == "--screenshot") {
            const std::string* text = value();
            if (!text)
                return std::nullopt;
            line.screenshot = *text;
        } else {
            error = "unknown option " + arg;
            return std::nullopt;
        }
    }
    return line;
}

}  // namespace velmora::app
