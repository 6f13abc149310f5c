#pragma once
// The key-value preference store: text keys to a float, an integer or a text.
// A missing key reads 0 or the empty text. Kept in one small file in the data
// folder, written through a temporary file and an atomic rename, at most a few
// times a second while values change, and always when asked to flush (quit).
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace eng {

class PreferenceStore {
public:
    using Value = std::variant<float, int, std::string>;
    using Logger = std::function<void(const std::string&)>;

    PreferenceStore() = default;
    /// A store kept in `file`; an unreadable or corrupt file is moved aside
    /// and the store starts fresh. Without a file the store lives in memory.
    explicit PreferenceStore(std::filesystem::path file, Logger log = {});

    float getFloat(const std::string& key, float fallback = 0) const;
    int getInt(const std::string& key, int fallback = 0) const;
    std::string getString(const std::string& key, const std::string& fallback = "") const;
    void setFloat(const std::string& key, float v) { set(key, v); }
    void setInt(const std::string& key, int v) { set(key, v); }
    void setString(const std::string& key, const std::string& v) { set(key, v); }
    bool has(const std::string& key) const { return values_.count(key) != 0; }
    const std::map<std::string, Value>& all() const { return values_; }

    /// Writes to disk if something changed and the last write is at least
    /// `minGapSeconds` of real time ago. Called once per frame.
    void tick(double realSeconds, double minGapSeconds = 0.25);
    /// Writes now if anything changed. Returns false if the write failed.
    bool flush();
    const std::filesystem::path& file() const { return file_; }

private:
    void set(const std::string& key, Value v);
    void load();

    std::filesystem::path file_;
    Logger log_;
    std::map<std::string, Value> values_;
    bool dirty_ = false;
    double lastWrite_ = -1e9;
};

} // namespace eng
