/*
 * Copies a folder tree into memory and writes such a copy back to disk. readDataFolder lists files
 * in whatever order the directory walk yields them, under relative paths with forward slashes, and
 * layDataFolder joins those paths to its target. layDataFolder does not ask folderIsFresh itself
 * and replaces files of the same name, so that test is the caller's to make first.
 */
#include "engine/replay/data_snapshot.hpp"

#include <fstream>
#include <iterator>

namespace eng {

namespace fs = std::filesystem;

namespace {
/// The lock says who holds the folder now; it is no part of the game's state.
constexpr const char* kLockFile = ".lock";
}

bool readDataFolder(const fs::path& folder, std::vector<DataFile>& files, std::string& error) {
    files.clear();
    std::error_code ec;
    if (!fs::exists(folder, ec)) return true;
    uintmax_t total = 0;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        // is_regular_file follows links, so a link to a file needs the second test to be left out.
        if (!it->is_regular_file(ec) || it->is_symlink(ec)) continue;
        const fs::path inside = fs::relative(it->path(), folder, ec);
        // Matches the lock at the top of the folder only; a file such as sub/.lock is kept.
        if (ec || inside == kLockFile) continue;
        std::ifstream in(it->path(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!in && !in.eof()) {
            error = "cannot read " + it->path().string();
            return false;
        }
        total += bytes.size();
        // Half the limit, 512 MiB of contents, leaves room for paths, framing and the play itself,
        // since load refuses a file above kMostBytes.
        if (total > Recording::kMostBytes / 2) {
            error = "the data folder holds more than a recording keeps";
            return false;
        }
        files.push_back({inside.generic_string(), std::move(bytes)});
    }
    if (ec) {
        error = "cannot list " + folder.string() + ": " + ec.message();
        return false;
    }
    return true;
}

bool folderIsFresh(const fs::path& folder) {
    std::error_code ec;
    if (!fs::exists(folder, ec)) return !ec;
    return fs::is_directory(folder, ec) && fs::is_empty(folder, ec) && !ec;
}

bool layDataFolder(const fs::path& folder, const std::vector<DataFile>& files, std::string& error) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    for (const auto& f : files) {
        const fs::path to = folder / fs::path(f.path);
        fs::create_directories(to.parent_path(), ec);
        std::ofstream out(to, std::ios::binary | std::ios::trunc);
        out.write(f.bytes.data(), static_cast<std::streamsize>(f.bytes.size()));
        // A failed open or write shows here too, because the stream keeps its error state.
        if (!out.flush()) {
            error = "cannot write " + to.string();
            return false;
        }
    }
    return true;
}

} // namespace eng
