#pragma once
// A behaviour's text id that tells its behaviour when it changes: it reads
// like the text it holds, and a write of a different text calls the
// behaviour's onSettingChanged, so that the steps keeping looks and labels in
// step with the id learn of the change instead of reading every id every
// frame. Like eng::Setting it finds its component by its own distance from
// it, which a copy of the component shares.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/component.hpp"

namespace game {

class IdText {
public:
    /// An id of `owner`, a member of it (of the behaviour itself or of a derived part).
    explicit IdText(eng::Component* owner, std::string v = {})
        : value_(std::move(v)), offset_(static_cast<uint32_t>(reinterpret_cast<const char*>(this) -
                                                              reinterpret_cast<const char*>(owner))) {}
    IdText(const IdText&) = default;
    IdText& operator=(const IdText& o) { return *this = std::string_view(o.value_); }
    IdText& operator=(std::string_view v) {
        if (std::string_view(value_) == v) return *this;
        value_.assign(v);
        eng::noteSettingChanged(*reinterpret_cast<eng::Component*>(reinterpret_cast<char*>(this) - offset_));
        return *this;
    }
    IdText& operator=(const std::string& v) { return *this = std::string_view(v); }
    IdText& operator=(const char* v) { return *this = std::string_view(v); }

    operator const std::string&() const { return value_; }
    operator std::string_view() const { return value_; }
    const std::string& get() const { return value_; }
    const char* c_str() const { return value_.c_str(); }
    bool empty() const { return value_.empty(); }
    size_t size() const { return value_.size(); }
    friend bool operator==(const IdText& a, std::string_view b) { return std::string_view(a.value_) == b; }
    friend bool operator==(const IdText& a, const std::string& b) { return a.value_ == b; }
    friend bool operator==(const IdText& a, const char* b) { return std::string_view(a.value_) == b; }

private:
    std::string value_;
    uint32_t offset_;   ///< from the component's start to this id
};

} // namespace game
