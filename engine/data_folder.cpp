#include "engine/data_folder.hpp"

#include <cstdlib>

namespace eng {

std::filesystem::path defaultDataFolder(const std::string& app) {
    if (const char* d = std::getenv("LAPAKRIA_DATA_DIR"); d && *d) return d;
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::filesystem::path(x) / app;
    if (const char* h = std::getenv("HOME"); h && *h) return std::filesystem::path(h) / ".local" / "share" / app;
    return std::filesystem::current_path() / ("." + app);
}

} // namespace eng
