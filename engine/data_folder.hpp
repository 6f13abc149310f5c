#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>

namespace eng {

/// The per-user persistent data folder: $LAPAKRIA_DATA_DIR if set, else
/// $XDG_DATA_HOME/<app>, else ~/.local/share/<app>.
std::filesystem::path defaultDataFolder(const std::string& app);

/// Another running game holds the data folder: two games writing one player's
/// progress would overwrite each other, so the second one must not start.
struct DataFolderInUse : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A data folder claimed by this game for as long as the object lives (an
/// advisory lock on a ".lock" file inside it). The folder is created if need
/// be and checked: a folder that cannot hold files is not an error, the game
/// runs without keeping anything, and `problem()` says why.
class DataFolderLock {
public:
    /// Throws DataFolderInUse when another game holds the folder.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    const std::filesystem::path& folder() const { return folder_; }
    /// Files can be kept in the folder.
    bool usable() const { return problem_.empty(); }
    /// Why the folder cannot keep files, or empty.
    const std::string& problem() const { return problem_; }

private:
    std::filesystem::path folder_;
    std::string problem_;
    int fd_ = -1;
};

} // namespace eng
