/*
 * Picks the folder for the game's data and claims it with a file lock held through an open
 * descriptor. A folder that cannot be used leaves a message in problem_, while a lock held
 * elsewhere throws.
 */
#include "engine/data_folder.hpp"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace eng {

namespace fs = std::filesystem;

fs::path defaultDataFolder(const std::string& app) {
    // A variable that is set but empty counts as unset. This one is used as it stands, without the
    // app name added.
    if (const char* d = std::getenv("LAPAKRIA_DATA_DIR"); d && *d) return d;
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return fs::path(x) / app;
    if (const char* h = std::getenv("HOME"); h && *h) return fs::path(h) / ".local" / "share" / app;
    return fs::current_path() / ("." + app);
}

DataFolderLock::DataFolderLock(const fs::path& folder) : folder_(folder) {
    std::error_code ec;
    if (!fs::is_directory(folder_, ec)) {
        if (fs::exists(folder_, ec)) {
            problem_ = folder_.string() + " is not a folder";
            return;
        }
        fs::create_directories(folder_, ec);
        if (ec) {
            problem_ = "cannot create the folder " + folder_.string() + ": " + ec.message();
            return;
        }
    }
    const fs::path lockFile = folder_ / ".lock";
    // O_CLOEXEC keeps the descriptor out of programs started later, which would otherwise hold the
    // lock after this process ends.
    fd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd_ < 0) {
        problem_ = "cannot create files in " + folder_.string() + ": " + std::strerror(errno);
        return;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        // Saved at once, since close may overwrite errno.
        const int err = errno;
        ::close(fd_);
        // The destructor does not run when the constructor throws, so the descriptor is closed by
        // hand first.
        fd_ = -1;
        if (err == EWOULDBLOCK)
            throw DataFolderInUse("another game is already running on the data folder " + folder_.string() +
                                  "; close it first, or give this one its own folder with --data-dir");
        problem_ = "cannot lock " + lockFile.string() + ": " + std::strerror(err);
        return;
    }
    // The lock file may have been there from before; the folder itself must take new files.
    if (::access(folder_.c_str(), W_OK | X_OK) != 0)
        problem_ = "cannot write in " + folder_.string() + ": " + std::strerror(errno);
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);   // closing releases the lock
}

} // namespace eng
