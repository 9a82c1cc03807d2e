/*
 * Parses the options and runs the application, whose result is the exit code; bad options exit
 * with 2, help with 0.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
    std::string error;
    // Starts at argv + 1 to leave out the program name.
    const auto options =
        velmora::app::CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "velmora: " << error << "\n\n" << velmora::app::CommandLine::Usage();
        return 2;
    }
    if (options->help) {
        std::cout << velmora::app::CommandLine::Usage();
        return 0;
    }
    velmora::app::Application application(*options);
    return application.Run();
}
