// The preference store's file: reading and checking it at start, writing it
// whole, and keeping damaged files aside.
#include <cerrno>
#include <cfloat>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/prefs.hpp"
#include "engine/safe_text.hpp"

namespace eng {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
/// Deeper than any store file: a deeper text is an attack on the parser.
constexpr int kMaxDepth = 8;

// Marks one entry as unusable; parse() catches it per entry, so the others still load.
struct BadEntry : std::runtime_error {
    using std::runtime_error::runtime_error;
};

PreferenceStore::Value entryValue(const json& entry) {
    if (!entry.is_object()) throw BadEntry("not an object");
    auto kind = entry.find("kind");
    auto value = entry.find("value");
    if (kind == entry.end() || !kind->is_string()) throw BadEntry("no kind");
    if (value == entry.end()) throw BadEntry("no value");
    const std::string& k = kind->get_ref<const std::string&>();
    if (k == "float") {
        // Whole numbers pass too: a stored 3 loads as 3.0.
        if (!value->is_number()) throw BadEntry("the float is not a number");
        const double d = value->get<double>();
        // Checked while still a double, because converting a value beyond the float range is
        // undefined.
        if (!std::isfinite(d) || std::fabs(d) > FLT_MAX) throw BadEntry("the float is out of range");
        return static_cast<float>(d);
    }
    if (k == "int") {
        // The parser stores non-negative whole numbers as unsigned, so 7 is handled here and -7
        // below. 3000000000 is refused because it exceeds INT_MAX, 2147483647.
        if (value->is_number_unsigned()) {
            if (value->get<uint64_t>() > static_cast<uint64_t>(INT_MAX)) throw BadEntry("the int is out of range");
            return static_cast<int>(value->get<uint64_t>());
        }
        // A number written as 2.0 is parsed as floating point and is refused here, even though its
        // value is whole.
        if (!value->is_number_integer()) throw BadEntry("the int is not a whole number");
        const int64_t i = value->get<int64_t>();
        if (i < INT_MIN || i > INT_MAX) throw BadEntry("the int is out of range");
        return static_cast<int>(i);
    }
    if (k == "string") {
        if (!value->is_string()) throw BadEntry("the string is not a text");
        return value->get<std::string>();
    }
    throw BadEntry("unknown kind " + k);
}

std::string errorText(int err) { return std::strerror(err); }

/// Reads the whole file; empty optional and `error` set when it cannot.
std::optional<std::string> readFile(const fs::path& file, size_t limit, std::string& error, bool& tooBig) {
    tooBig = false;
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = errorText(errno);
        return std::nullopt;
    }
    struct stat st {};
    // Only a regular file has a size that can be trusted to set the buffer below, so folders and
    // devices are turned away.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = "not a regular file";
        ::close(fd);
        return std::nullopt;
    }
    if (static_cast<uint64_t>(st.st_size) > limit) {
        tooBig = true;
        error = std::to_string(st.st_size) + " bytes, more than the " + std::to_string(limit) + " a store may hold";
        ::close(fd);
        return std::nullopt;
    }
    std::string text(static_cast<size_t>(st.st_size), '\0');
    size_t got = 0;
    while (got < text.size()) {
        const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = errorText(errno);
            ::close(fd);
            return std::nullopt;
        }
        // The file ended before the size fstat gave; the resize below cuts off the unread zero
        // bytes.
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    text.resize(got);
    ::close(fd);
    return text;
}

// One write may take only part of the text: if 4 of 10 bytes go out, the next call starts at byte
// 4. A result of 0 counts as failure, since the loop might otherwise never end.
bool writeAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}
} // namespace

PreferenceStore::Values PreferenceStore::parse(std::string_view text, const Logger& log) {
    // Throwing from the callback ends the parse at once, and load() then treats the file as
    // damaged. A file from serialize() nests only two objects deep: the store and its entries.
    json::parser_callback_t depthGuard = [](int depth, json::parse_event_t, json&) {
        if (depth > kMaxDepth) throw std::runtime_error("nested deeper than a store file");
        return true;
    };
    json j = json::parse(text.begin(), text.end(), depthGuard);
    if (!j.is_object()) throw std::runtime_error("not a JSON object");
    Values out;
    for (auto& [key, entry] : j.items()) {
        try {
            // The right side is evaluated first, so an entry that throws leaves no key in the
            // result.
            out[key] = entryValue(entry);
        } catch (const std::exception& e) {
            if (log) log("preferences: skipped the entry " + printable(key) + ": " + e.what());
        }
    }
    return out;
}

std::string PreferenceStore::serialize(const Values& values) {
    json j = json::object();
    for (auto& [key, v] : values) {
        // The float is stored as a double and printed with enough digits to come back unchanged:
        // 0.1f is written as 0.10000000149011612.
        if (auto* f = std::get_if<float>(&v)) j[key] = {{"kind", "float"}, {"value", *f}};
        else if (auto* i = std::get_if<int>(&v)) j[key] = {{"kind", "int"}, {"value", *i}};
        else j[key] = {{"kind", "string"}, {"value", std::get<std::string>(v)}};
    }
    // Setters keep texts UTF-8; replacing is only the last guard against a throw.
    return j.dump(1, ' ', false, json::error_handler_t::replace);
}

// Runs in the constructor before startWriter(), so it needs no lock, and a problem set here keeps
// the writer from starting. version_ stays equal to writtenVersion_, so loading alone causes no
// write.
void PreferenceStore::load() {
    if (file_.empty()) return;
    std::error_code ec;
    // Looks at the link itself, so a link to nowhere counts as present and ends as a file that
    // cannot be read, not as an absent one.
    if (!fs::exists(fs::symlink_status(file_, ec))) return;
    std::string error;
    bool tooBig = false;
    auto text = readFile(file_, kMaxFileBytes, error, tooBig);
    if (!text && tooBig) {
        keepAside(("it is too big (" + error + ")").c_str(), true);
        return;
    }
    if (!text) {
        stopKeeping("cannot read " + file_.string() + " (" + error + "); it is left as it is and nothing is written over it");
        return;
    }
    bool skipped = false;
    try {
        values_ = parse(*text, [&](const std::string& line) {
            skipped = true;
            if (log_) log_(line);
        });
    } catch (const std::exception& e) {
        keepAside(("it is damaged: " + printable(e.what())).c_str(), true);
        return;
    }
    // refusal() and set() adjust this total from here on, so it must cover every loaded entry.
    for (auto& [key, v] : values_) bytes_ += entryCost(key, v);
    ++changes_;
    // The next write holds only the good entries, so the file is copied before the bad ones are
    // lost from it.
    if (skipped) keepAside("some entries were bad", false);
}

// With move the file leaves its name and the store starts empty; without it the file stays and
// only a copy is made. If neither can be done, the store stops keeping, so no later write replaces
// the file.
void PreferenceStore::keepAside(const char* why, bool move) {
    const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch()).count();
    const std::string base = file_.string() + ".corrupt-" + std::to_string(stamp);
    std::string aside;
    bool kept = false;
    for (int n = 1; n < 1000 && !kept; ++n) {
        // With a stamp of 100 the names tried end in .corrupt-100, then .corrupt-100-2,
        // .corrupt-100-3 and so on.
        aside = n == 1 ? base : base + "-" + std::to_string(n);
        std::error_code ec;
        // Neither way overwrites an earlier copy: link and copy fail on an existing name.
        if (move) {
            kept = ::link(file_.c_str(), aside.c_str()) == 0 && ::unlink(file_.c_str()) == 0;
            // A folder without hard links (some removable drives) still takes a rename.
            if (!kept && errno != EEXIST && !fs::exists(aside, ec)) kept = ::rename(file_.c_str(), aside.c_str()) == 0;
        } else {
            kept = fs::copy_file(file_, aside, fs::copy_options::none, ec);
        }
        // Only a taken name is worth another number; any other error would come back for each
        // name.
        if (!kept && (move ? errno != EEXIST : ec != std::errc::file_exists)) break;
    }
    if (!kept) {
        // Whatever is in memory plays on, but the player's file is not written over.
        stopKeeping(printable(file_.string()) + " could not be kept aside (" + why + ")");
        if (move) { values_.clear(); ++changes_; }
        return;
    }
    if (move) { values_.clear(); ++changes_; }
    if (log_)
        log_("preferences: " + printable(file_.string()) + ": " + why + "; a copy is kept as " + printable(aside) +
             (move ? ", starting with fresh preferences" : ", the good entries are kept"));
}

// Callers must not hold mutex_, which is locked again inside. The order is fileMutex_ first, then
// mutex_ briefly, so setters are not blocked during disk work.
bool PreferenceStore::write(const Values& values, uint64_t version) {
    std::lock_guard fileLock(fileMutex_);
    {
        std::lock_guard lock(mutex_);
        // If flush() wrote version 7 while the writer waited here with version 5, writing 5 would
        // bring back old values.
        if (version <= writtenVersion_) return true;   // a newer write came first
    }
    std::string error;
    const std::string text = serialize(values);
    const fs::path tmp = fs::path(file_.string() + ".tmp");
    // Created new, never through a link planted in its place.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    // A leftover temporary file is removed and creation is tried once more, still refusing an
    // existing name.
    if (fd < 0 && errno == EEXIST) {
        ::unlink(tmp.c_str());
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    }
    if (fd < 0) error = "could not create " + tmp.string() + ": " + errorText(errno);
    else {
        // The data must be on disk before the rename, or a power loss could leave the real name on
        // an incomplete file.
        const bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
        // Saved because close() may change errno.
        const int err = errno;
        ::close(fd);
        if (!ok) error = "could not write " + tmp.string() + ": " + errorText(err);
        else if (::rename(tmp.c_str(), file_.c_str()) != 0)
            error = "could not replace " + file_.string() + ": " + errorText(errno);
    }
    // The real file still holds its earlier content, and writtenVersion_ is not moved, so the
    // change remains pending.
    if (!error.empty()) {
        ::unlink(tmp.c_str());
        std::lock_guard lock(mutex_);
        writeError_ = "preferences: " + printable(error);
        return false;
    }
    // The rename is durable once the folder is synced.
    const fs::path dir = file_.has_parent_path() ? file_.parent_path() : fs::path(".");
    if (int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    std::lock_guard lock(mutex_);
    // Records the version of the copy, not the current one: if a setter reached 9 while 8 was
    // written, 9 still counts as unwritten.
    writtenVersion_ = version;
    return true;
}

} // namespace eng
