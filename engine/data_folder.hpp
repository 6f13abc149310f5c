#pragma once
#include <filesystem>
#include <string>

namespace eng {

/// The per-user persistent data folder: $LAPAKRIA_DATA_DIR if set, else
/// $XDG_DATA_HOME/<app>, else ~/.local/share/<app>.
std::filesystem::path defaultDataFolder(const std::string& app);

} // namespace eng
