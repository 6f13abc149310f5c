#pragma once
// The key-value preference store: text keys to a float, an integer or a text.
// A missing key reads 0 or the empty text. Kept in one small JSON file in the
// data folder. A writer thread puts every change on disk within a quarter of a
// second of wall-clock time (more between writes when writing is slow), whether
// frames run or not; each write goes through a temporary file, an atomic
// rename and a sync of the folder, so the file is always whole.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <variant>

namespace eng {

class DataFolderLock;
struct DataFolderLockDeleter { void operator()(DataFolderLock*) const; };

class PreferenceStore {
public:
    using Value = std::variant<float, int, std::string>;
    using Values = std::map<std::string, Value>;
    using Logger = std::function<void(const std::string&)>;
    enum class Kind { Float, Int, String };

    /// Files bigger than this are not loaded (kept aside instead), and the
    /// store refuses values that would make its file bigger.
    static constexpr size_t kMaxFileBytes = 4u << 20;

    /// A store in memory only.
    PreferenceStore() = default;
    /// A store kept in `file`. A damaged file is kept aside under a new name
    /// and the store starts fresh; bad entries are skipped one by one. A file
    /// that cannot be read is left alone and nothing is written over it.
    explicit PreferenceStore(std::filesystem::path file, Logger log = {});
    /// The game's store: claims `folder` for this process (throws
    /// DataFolderInUse when another game holds it) and keeps "prefs.json" in
    /// it. A folder that cannot keep files gives a store that keeps nothing
    /// and says so once, then at most once a minute.
    static std::unique_ptr<PreferenceStore> openInFolder(const std::filesystem::path& folder, Logger log = {});
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    float getFloat(const std::string& key, float fallback = 0) const;
    int getInt(const std::string& key, int fallback = 0) const;
    std::string getString(const std::string& key, const std::string& fallback = "") const;
    /// Setters return false when the value is refused (see `refusal`). A
    /// non-finite float is kept finite (NaN as 0, infinities as the largest
    /// float); text that is not UTF-8 keeps its good bytes, the rest as U+FFFD.
    bool setFloat(const std::string& key, float v);
    bool setInt(const std::string& key, int v) { return set(key, v); }
    bool setString(const std::string& key, const std::string& v);
    bool has(const std::string& key) const { return values_.count(key) != 0; }
    const Values& all() const { return values_; }
    /// Moves whenever a value changes (main thread only), so that a step
    /// polling a key every frame can keep what it read while this holds.
    uint64_t changeCount() const { return changes_; }

    /// Gives `key` a fixed kind: values of another kind are refused.
    void declareKind(const std::string& key, Kind kind) { declared_[key] = kind; }
    std::optional<Kind> declaredKind(const std::string& key) const;
    /// Why setting `key` to `v` would be refused (kind, size), or empty.
    std::string refusal(const std::string& key, const Value& v) const;

    /// Writes now if anything changed. Returns false if it could not.
    bool flush();
    const std::filesystem::path& file() const { return file_; }
    /// Whether values reach the disk at all, and why not.
    bool keeping() const { return problem_.empty(); }
    const std::string& problem() const { return problem_; }

    /// The entries of a store file's text. Bad entries are skipped, each
    /// with one line to `log`; a text that is no store at all throws.
    static Values parse(std::string_view text, const Logger& log);
    /// The file text of `values`.
    static std::string serialize(const Values& values);

private:
    bool set(const std::string& key, Value v);
    /// An upper bound of what an entry adds to the file.
    static size_t entryCost(const std::string& key, const Value& v);
    void load();
    void keepAside(const char* why, bool move);
    void stopKeeping(const std::string& why);
    void report(const std::string& line, bool reminder);
    void startWriter();
    void writerLoop();
    /// Writes the values of `version` (the caller holds no lock).
    bool write(const Values& values, uint64_t version);
    void reportWriteProblems();

    std::filesystem::path file_;
    Logger log_;
    Values values_;
    std::map<std::string, Kind> declared_;
    size_t bytes_ = 0;              ///< upper bound of the file size of `values_`
    uint64_t changes_ = 1;          ///< see changeCount(); never 0, so 0 can mean "never read"
    std::string problem_;           ///< why nothing is kept, or empty
    std::unique_ptr<DataFolderLock, DataFolderLockDeleter> folderLock_;

    // Shared with the writer thread, under `mutex_`.
    std::mutex mutex_;
    std::condition_variable wake_;
    uint64_t version_ = 0, writtenVersion_ = 0;
    bool stop_ = false;
    bool writerIdle_ = false;       ///< the writer waits for a change (not for its pace)
    std::string writeError_;        ///< the last failed write, until reported
    std::mutex fileMutex_;          ///< one write at a time (writer thread or flush)
    std::thread writer_;

    // Main thread only: pacing of the complaint lines.
    std::optional<std::chrono::steady_clock::time_point> lastReport_;
};

} // namespace eng
