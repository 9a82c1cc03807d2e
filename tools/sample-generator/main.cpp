// velmora-sample-generator OUTDIR: writes the sample content that velmora-content-service serves.
#include "tools/sample-generator/MediaWriter.h"
#include "tools/sample-generator/ReplyWriter.h"
#include "tools/sample-generator/SampleOutput.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: velmora-sample-generator OUTDIR\n";
        return 2;
    }
    try {
        const velmora::sample::SampleOutput output(argv[1]);
        output.Clear();
        velmora::sample::ReplyWriter(output).WriteAll();
        velmora::sample::MediaWriter(output).WriteAll();
    } catch (const std::exception& error) {
        std::cerr << "velmora-sample-generator: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
