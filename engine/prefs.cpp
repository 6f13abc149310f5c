#include "engine/prefs.hpp"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unistd.h>

namespace eng {

namespace fs = std::filesystem;
using nlohmann::json;

PreferenceStore::PreferenceStore(fs::path file, Logger log) : file_(std::move(file)), log_(std::move(log)) {
    load();
}

void PreferenceStore::load() {
    std::error_code ec;
    if (file_.empty() || !fs::exists(file_, ec)) return;
    std::ifstream in(file_, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    try {
        json j = json::parse(ss.str());
        if (!j.is_object()) throw std::runtime_error("not an object");
        std::map<std::string, Value> loaded;
        for (auto& [key, entry] : j.items()) {
            const std::string kind = entry.at("kind").get<std::string>();
            if (kind == "float") loaded[key] = entry.at("value").get<float>();
            else if (kind == "int") loaded[key] = entry.at("value").get<int>();
            else if (kind == "string") loaded[key] = entry.at("value").get<std::string>();
            else throw std::runtime_error("unknown kind " + kind);
        }
        values_ = std::move(loaded);
    } catch (const std::exception& e) {
        auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch()).count();
        fs::path aside = file_;
        aside += ".corrupt-" + std::to_string(stamp);
        fs::rename(file_, aside, ec);
        if (log_)
            log_("preferences: " + file_.string() + " is unreadable (" + e.what() + "); moved to " +
                 aside.string() + ", starting with fresh preferences");
        values_.clear();
    }
}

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

void PreferenceStore::set(const std::string& key, Value v) {
    auto it = values_.find(key);
    if (it != values_.end() && it->second == v) return;
    values_[key] = std::move(v);
    dirty_ = true;
}

void PreferenceStore::tick(double realSeconds, double minGapSeconds) {
    if (!dirty_ || realSeconds - lastWrite_ < minGapSeconds) return;
    lastWrite_ = realSeconds;
    flush();
}

bool PreferenceStore::flush() {
    if (!dirty_ || file_.empty()) return true;
    json j = json::object();
    for (auto& [key, v] : values_) {
        if (auto* f = std::get_if<float>(&v)) j[key] = {{"kind", "float"}, {"value", *f}};
        else if (auto* i = std::get_if<int>(&v)) j[key] = {{"kind", "int"}, {"value", *i}};
        else j[key] = {{"kind", "string"}, {"value", std::get<std::string>(v)}};
    }
    std::error_code ec;
    fs::create_directories(file_.parent_path(), ec);
    fs::path tmp = file_;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << j.dump(1);
        out.flush();
        if (!out) {
            if (log_) log_("preferences: could not write " + tmp.string());
            return false;
        }
    }
    // Make the bytes durable before the rename makes them the store.
    if (FILE* f = std::fopen(tmp.c_str(), "rb")) { ::fsync(fileno(f)); std::fclose(f); }
    fs::rename(tmp, file_, ec);
    if (ec) {
        if (log_) log_("preferences: could not replace " + file_.string() + ": " + ec.message());
        return false;
    }
    dirty_ = false;
    return true;
}

} // namespace eng
