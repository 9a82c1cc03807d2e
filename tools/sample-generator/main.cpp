// velmora-sample-generator [--size large] OUTDIR: writes the sample content that
// velmora-content-service serves; with --size large, only the benchmarks' large space archive,
// as OUTDIR/large-space.glb.
#include "tools/sample-generator/MediaWriter.h"
#include "tools/sample-generator/ReplyWriter.h"
#include "tools/sample-generator/SampleOutput.h"
#include "tools/sample-generator/SpaceArchiveBuilder.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string_view>

namespace {

// Turns a failed write into an exception, so that main reports it in the same way as failures of
// the other mode. The folder is created first because the archive is written straight into it.
void WriteLargeSpace(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    std::string error;
    if (!velmora::sample::SpaceArchiveBuilder::LargeSpace().Write(folder / "large-space.glb", &error)) {
        throw std::runtime_error(error);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The count is tested first, so argv[1] and argv[2] are read only when they exist.
    const bool large =
        argc == 4 && std::string_view(argv[1]) == "--size" && std::string_view(argv[2]) == "large";
    // Wrong usage exits with 2, which lets a calling script tell it from a failed run, which exits
    // with 1.
    if (argc != 2 && !large) {
        std::cerr << "usage: velmora-sample-generator [--size large] OUTDIR\n";
        return 2;
    }
    try {
        if (large) {
            WriteLargeSpace(argv[3]);
            return 0;
        }
        const velmora::sample::SampleOutput output(argv[1]);
        // Clearing has to come before both writers, since they fill this same output.
        output.Clear();
        velmora::sample::ReplyWriter(output).WriteAll();
        velmora::sample::MediaWriter(output).WriteAll();
    } catch (const std::exception& error) {
        std::cerr << "velmora-sample-generator: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
