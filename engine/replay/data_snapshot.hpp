#pragma once
// The data folder as a recording keeps it: every file but the folder's lock,
// by its path inside the folder. A replay lays them into a fresh folder.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/replay/recording.hpp"

namespace eng {

/// The files of `folder` (none when it does not exist); false with a reason
/// when one cannot be read.
bool readDataFolder(const std::filesystem::path& folder, std::vector<DataFile>& files, std::string& error);
/// A folder a replay may use: it does not exist yet or holds nothing.
bool folderIsFresh(const std::filesystem::path& folder);
/// Writes `files` into `folder` (made if need be); false with a reason if it cannot.
bool layDataFolder(const std::filesystem::path& folder, const std::vector<DataFile>& files, std::string& error);

} // namespace eng
