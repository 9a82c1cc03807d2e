#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velmora::app {

// The client's options, parsed from the command line.
struct CommandLine {
    bool headless = false;
    std::optional<long> frames;      // run this many frames, then stop
    std::string dataDir;             // moves the persistent and cache directories under one root
    std::string screenshot;          // after the last frame, write it to this PNG file
    std::optional<int> openProject;  // open this project at start and print what was loaded
    bool tablet = false;             // the device reports a tablet: the tablet widget set
    std::string link;                // a "velmora://" deep link that opened the app
    bool help = false;

    static std::string Usage();
    // Parses argv; on a bad option returns nothing and fills `error`.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
};

}  // namespace velmora::app
