// lapakria: the game command.
#include <cstdio>
#include <string>

#include "app/headless.hpp"
#include "app/options.hpp"

int main(int argc, char** argv) {
    std::string error;
    auto options = parseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "lapakria: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    if (options->help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    return runHeadless(*options);
}
