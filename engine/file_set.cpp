#include "engine/file_set.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace eng {

namespace fs = std::filesystem;

namespace {

std::string lastError(const std::string& what) { return what + ": " + std::strerror(errno); }

/// An open folder: files are made and moved by name relative to it, which
/// spares the kernel a walk of the whole path per file.
class FolderHandle {
public:
    explicit FolderHandle(const fs::path& path) : fd_(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
    ~FolderHandle() {
        if (fd_ >= 0) ::close(fd_);
    }
    FolderHandle(const FolderHandle&) = delete;
    FolderHandle& operator=(const FolderHandle&) = delete;
    int fd() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    /// Makes the names inside the folder (creations, renames) durable.
    void sync() const {
        if (fd_ >= 0) ::fsync(fd_);
    }

private:
    int fd_;
};

bool writeFile(const FolderHandle& folder, const std::string& name, const std::vector<std::uint8_t>& bytes,
               std::string& error) {
    const int fd = ::openat(folder.fd(), name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = lastError("cannot create " + name);
        return false;
    }
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = lastError("cannot write " + name);
            ::close(fd);
            return false;
        }
        done += static_cast<size_t>(n);
    }
#ifndef __linux__
    ::fsync(fd);
#endif
    ::close(fd);
    return true;
}

/// Makes every file written so far durable: one filesystem sync on Linux
/// (far cheaper than a sync per file for thousands of small files).
bool syncContents(const FolderHandle& folder) {
#ifdef __linux__
    return ::syncfs(folder.fd()) == 0;
#else
    return ::fsync(folder.fd()) == 0;
#endif
}

/// Moves every file of `from` into `to`, over what is there, then drops `from`.
bool moveAll(const fs::path& from, const fs::path& to, std::string& error) {
    FolderHandle source(from), target(to);
    if (!source || !target) {
        error = lastError("cannot open " + from.string());
        return false;
    }
    std::error_code ec;
    for (fs::directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (::renameat(source.fd(), name.c_str(), target.fd(), name.c_str()) != 0) {
            error = lastError("cannot move " + it->path().string());
            return false;
        }
    }
    if (ec) {
        error = "cannot list " + from.string() + ": " + ec.message();
        return false;
    }
    target.sync();
    fs::remove(from, ec);
    target.sync();
    return true;
}

} // namespace

bool readSmallFile(const fs::path& path, size_t maxBytes, std::vector<std::uint8_t>& bytes, std::string& error) {
    bytes.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    // Read up to one byte past the bound, so that a larger file is told apart.
    bytes.resize(std::min<size_t>(maxBytes + 1, 4096));
    size_t done = 0;
    for (;;) {
        if (done == bytes.size()) {
            if (bytes.size() > maxBytes) break;
            bytes.resize(std::min(maxBytes + 1, bytes.size() * 2));
        }
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = std::strerror(errno);
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    ::close(fd);
    if (done > maxBytes) {
        error = "larger than " + std::to_string(maxBytes) + " bytes";
        return false;
    }
    bytes.resize(done);
    return true;
}

FileSet::FileSet(fs::path folder, std::string tag)
    : folder_(std::move(folder)), staging_(folder_ / ("." + tag + ".staging")), ready_(folder_ / ("." + tag + ".ready")) {}

bool FileSet::commit(const std::vector<FileSetEntry>& files, std::string& error) const {
    std::error_code ec;
    recover();   // a set left by an earlier cut is finished (or dropped) first
    fs::create_directories(folder_, ec);
    fs::remove_all(staging_, ec);
    if (!fs::create_directory(staging_, ec)) {
        error = "cannot create " + staging_.string() + ": " + ec.message();
        return false;
    }
    {
        FolderHandle folder(folder_), staging(staging_);
        if (!folder || !staging) {
            error = lastError("cannot open " + staging_.string());
            fs::remove_all(staging_, ec);
            return false;
        }
        for (const FileSetEntry& f : files) {
            if (!writeFile(f.inPlace ? folder : staging, f.name, f.bytes, error)) {
                fs::remove_all(staging_, ec);
                return false;
            }
        }
        // One sync makes the staged and the in-place files durable before the commit.
        if (!syncContents(staging)) {
            error = lastError("cannot sync " + staging_.string());
            fs::remove_all(staging_, ec);
            return false;
        }
        staging.sync();
        folder.sync();
    }
    // The commit point: from here on the new set wins, even after a crash.
    if (::rename(staging_.c_str(), ready_.c_str()) != 0) {
        error = lastError("cannot complete " + staging_.string());
        fs::remove_all(staging_, ec);
        return false;
    }
    FolderHandle(folder_).sync();
    return moveAll(ready_, folder_, error);
}

std::string FileSet::recover() const {
    std::error_code ec;
    std::string line;
    if (fs::exists(ready_, ec)) {
        std::string error;
        line = moveAll(ready_, folder_, error) ? "completed an interrupted save in " + folder_.string()
                                               : "could not complete an interrupted save: " + error;
    }
    if (fs::exists(staging_, ec)) {
        fs::remove_all(staging_, ec);
        if (line.empty()) line = "dropped an unfinished save in " + folder_.string() + "; the previous one stands";
    }
    return line;
}

} // namespace eng
