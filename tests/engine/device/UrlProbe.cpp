// Writes each argument after the program name on its own line to the file named by
// URL_PROBE_OUT, under a temporary name first so that the reader sees all lines or none.
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    const char* out = std::getenv("URL_PROBE_OUT");
    if (out == nullptr)
        return 2;
    const std::string temporary = std::string(out) + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "w");
    if (file == nullptr)
        return 3;
    std::fprintf(file, "%d\n", argc - 1);
    for (int i = 1; i < argc; ++i)
        std::fprintf(file, "%s\n", argv[i]);
    std::fclose(file);
    return std::rename(temporary.c_str(), out) == 0 ? 0 : 4;
}
