#include "engine/application.hpp"

#include <cstdio>
#include <cstdlib>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace eng {

namespace {
bool safeAddress(const std::string& url) {
    auto starts = [&](const char* p) { return url.rfind(p, 0) == 0; };
    if (!starts("http://") && !starts("https://")) return false;
    for (unsigned char c : url)
        if (c < 0x21 || c == 0x7f) return false;   // no spaces or control characters
    return true;
}
}

bool Application::openURL(const std::string& url) {
    if (!safeAddress(url)) {
        log("refused to open address: " + url);
        return false;
    }
    opened_.push_back(url);
    if (!launchBrowser) return true;
    // xdg-open runs as its own process; the argument never passes a shell.
    pid_t pid;
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) {
        log("could not start xdg-open for " + url);
        return false;
    }
    // Reap browsers started earlier that have ended, without blocking the frame.
    while (waitpid(-1, nullptr, WNOHANG) > 0) {}
    return true;
}

void Application::log(const std::string& line) {
    if (logSink) logSink(line);
    else if (!quietLog) std::fprintf(stderr, "%s\n", line.c_str());
}

bool Application::debugAsked() {
    const char* v = std::getenv("LAPAKRIA_DEBUG");
    return v && std::string(v) == "1";
}

void Application::debug(const std::string& line) {
    if (logSink || showDebug) log(line);
}

} // namespace eng
