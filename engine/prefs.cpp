/*
 * Holds the preferences in memory and decides when they go to disk. Setters end in set(), which
 * checks kind and size, changes the map under mutex_ and raises version_. writerLoop() sees
 * version_ differ from writtenVersion_, copies the map and calls write() with the mutex released.
 * Getters read the map without the lock, so reads and sets belong on one thread. Failed writes
 * come back through writeError_, which the next set() or flush() logs.
 */
#include "engine/prefs.hpp"

#include <cfloat>
#include <cmath>
#include <csignal>
#include <pthread.h>

#include "engine/data_folder.hpp"
#include "engine/safe_text.hpp"

namespace eng {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {
constexpr auto kMinGap = std::chrono::milliseconds(250);
constexpr auto kReminderGap = std::chrono::minutes(1);
/// Writes take at most this share of wall-clock time, however big the file.
constexpr int kWriteShareInverse = 10;

const char* kindName(PreferenceStore::Kind k) {
    switch (k) {
    case PreferenceStore::Kind::Float: return "float";
    case PreferenceStore::Kind::Int: return "int";
    case PreferenceStore::Kind::String: return "string";
    }
    return "?";
}

/// The length of `text` as a JSON string, quotes included.
size_t jsonLength(const std::string& text) {
    size_t n = 2;
    for (char c : text) {
        const auto b = static_cast<unsigned char>(c);
        n += b == '"' || b == '\\' || b == '\n' || b == '\t' || b == '\r' || b == '\b' || b == '\f' ? 2 : b < 0x20 ? 6 : 1;
    }
    return n;
}
} // namespace

// Defined here because the header only forward-declares DataFolderLock, and delete needs the
// complete type.
void DataFolderLockDeleter::operator()(DataFolderLock* lock) const { delete lock; }

size_t PreferenceStore::entryCost(const std::string& key, const Value& v) {
    // The entry's layout in the file, with room for the longest number.
    const auto* s = std::get_if<std::string>(&v);
    // The key ab with an int costs 48 + 4 + 16 = 68.
    return 48 + jsonLength(key) + (s ? jsonLength(*s) : 16);
}

PreferenceStore::PreferenceStore(fs::path file, Logger log) : file_(std::move(file)), log_(std::move(log)) {
    load();
    startWriter();
}

std::unique_ptr<PreferenceStore> PreferenceStore::openInFolder(const fs::path& folder, Logger log) {
    auto lock = std::make_unique<DataFolderLock>(folder);
    std::unique_ptr<PreferenceStore> store;
    if (lock->usable()) {
        // Holding the folder, a temporary file left there is from a game that died mid-write.
        std::error_code ec;
        fs::remove(folder / "prefs.json.tmp", ec);
        store = std::make_unique<PreferenceStore>(folder / "prefs.json", std::move(log));
    } else {
        store = std::make_unique<PreferenceStore>();
        // Set before stopKeeping(), whose message goes out through log_.
        store->log_ = std::move(log);
        store->stopKeeping(lock->problem());
    }
    // The store owns the lock from here on, so the folder stays claimed until after the
    // destructor's last flush.
    store->folderLock_.reset(lock.release());
    return store;
}

PreferenceStore::~PreferenceStore() {
    if (writer_.joinable()) {
        {
            std::lock_guard lock(mutex_);
            // Changed under the mutex so that the writer cannot miss it between testing its
            // condition and going to sleep.
            stop_ = true;
        }
        wake_.notify_all();
        writer_.join();
    }
    // The writer leaves on stop_ without writing pending changes, so they are written here once it
    // has been joined.
    flush();
}

// A value of another kind is not converted: an int 3 read as a float gives the fallback.
float PreferenceStore::getFloat(const std::string& key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    return fallback;
}

int PreferenceStore::getInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    return fallback;
}

std::string PreferenceStore::getString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return fallback;
}

bool PreferenceStore::setFloat(const std::string& key, float v) {
    // JSON has no NaN or infinity, and a NaN never equals itself, so set() would count each repeat
    // as a change.
    if (std::isnan(v)) v = 0;
    else if (std::isinf(v)) v = v > 0 ? FLT_MAX : -FLT_MAX;
    return set(key, v);
}

bool PreferenceStore::setString(const std::string& key, const std::string& v) {
    return validUtf8(v) ? set(key, v) : set(key, repairUtf8(v));
}

std::optional<PreferenceStore::Kind> PreferenceStore::declaredKind(const std::string& key) const {
    auto it = declared_.find(key);
    if (it == declared_.end()) return std::nullopt;
    return it->second;
}

std::string PreferenceStore::refusal(const std::string& key, const Value& v) const {
    // Relies on Kind and the alternatives of Value having the same order: Float 0, Int 1, String
    // 2.
    if (auto kind = declaredKind(key); kind && static_cast<size_t>(*kind) != v.index())
        return key + " holds a " + kindName(*kind) + ", not a " + kindName(static_cast<Kind>(v.index()));
    size_t before = 0;
    if (auto it = values_.find(key); it != values_.end()) before = entryCost(key, it->second);
    const size_t cost = entryCost(key, v);
    // Only growth can be refused, so shrinking a value works even in a full store. Replacing a
    // 68-byte entry with a 100-byte one needs 32 more bytes.
    if (cost > before && bytes_ - before + cost > kMaxFileBytes) return "the preference store is full (" + std::to_string(kMaxFileBytes >> 20) + " MB)";
    return {};
}

bool PreferenceStore::set(const std::string& rawKey, Value v) {
    reportWriteProblems();
    const std::string key = validUtf8(rawKey) ? rawKey : repairUtf8(rawKey);
    auto it = values_.find(key);
    // An unchanged value leaves version_ alone and so causes no write. The comparison includes the
    // kind: int 1 over float 1 is a change.
    if (it != values_.end() && it->second == v) return true;
    if (std::string why = refusal(key, v); !why.empty()) {
        report("preferences: refused " + printable(key) + ": " + why, false);
        return false;
    }
    if (!keeping()) report("preferences: progress is still not being kept: " + problem_, true);
    bool wake = false;
    {
        // The writer copies values_ under this mutex, so the map, its size and its version must
        // change together.
        std::lock_guard lock(mutex_);
        if (it != values_.end()) bytes_ -= entryCost(key, it->second);
        bytes_ += entryCost(key, v);
        values_[key] = std::move(v);
        ++version_;
        ++changes_;
        wake = writerIdle_;
    }
    // Only an idle writer needs waking: a pacing one takes the change when its wait ends.
    if (wake) wake_.notify_one();
    return true;
}

void PreferenceStore::stopKeeping(const std::string& why) {
    problem_ = why;
    report("preferences: progress will not be kept: " + why, false);
}

void PreferenceStore::report(const std::string& line, bool reminder) {
    const auto now = Clock::now();
    // Any line logged within the last minute holds a reminder back, including a refusal; lines
    // that are not reminders always go out.
    if (reminder && lastReport_ && now - *lastReport_ < kReminderGap) return;
    lastReport_ = now;
    if (log_) log_(line);
}

void PreferenceStore::reportWriteProblems() {
    std::string error;
    {
        std::lock_guard lock(mutex_);
        // Taken out under the lock but logged after it, so a slow logger does not hold up the
        // writer.
        error.swap(writeError_);
    }
    if (!error.empty()) report(error, true);
}

bool PreferenceStore::flush() {
    // A store in memory only has no file and no problem, so it returns true; one that stopped
    // keeping returns false.
    if (file_.empty() || !keeping()) return keeping();
    Values snapshot;
    uint64_t version;
    {
        std::lock_guard lock(mutex_);
        if (version_ == writtenVersion_) return true;
        // The copy lets write() work on the disk without holding mutex_.
        snapshot = values_;
        version = version_;
    }
    const bool ok = write(snapshot, version);
    reportWriteProblems();
    return ok;
}

void PreferenceStore::startWriter() {
    if (file_.empty() || !keeping()) return;
    // The writer never takes the process's signals: they belong to the main
    // thread, whose blocking reads they must interrupt.
    sigset_t all, old;
    // A new thread inherits its creator's signal mask, so everything is blocked just around the
    // creation and the caller's mask is put back afterwards.
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, &old);
    writer_ = std::thread([this] { writerLoop(); });
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
}

void PreferenceStore::writerLoop() {
    std::unique_lock lock(mutex_);
    Clock::time_point due = Clock::now();
    while (!stop_) {
        writerIdle_ = true;
        wake_.wait(lock, [&] { return stop_ || version_ != writtenVersion_; });
        writerIdle_ = false;
        if (stop_) break;
        // Too early after the last write: sleep until it is due, waking early only to stop.
        // Changes made meanwhile gather into one write, and the loop then tests everything again.
        if (Clock::now() < due) {
            wake_.wait_until(lock, due, [&] { return stop_; });
            continue;
        }
        Values snapshot = values_;
        const uint64_t version = version_;
        lock.unlock();
        const auto start = Clock::now();
        // A failed write leaves writtenVersion_ behind, so the loop tries again once the next
        // write is due.
        write(snapshot, version);
        const auto took = Clock::now() - start;
        // A write of 5 ms gives 50 ms, raised to the 250 ms minimum; one of 100 ms gives a pause
        // of a full second.
        due = Clock::now() + std::max<Clock::duration>(kMinGap, took * kWriteShareInverse);
        lock.lock();
    }
}

} // namespace eng
