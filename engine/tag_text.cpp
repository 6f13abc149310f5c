#include "engine/tag_text.hpp"

#include <deque>
#include <mutex>
#include <unordered_map>

#include "engine/scene_object.hpp"

namespace eng {

namespace {

/// Every text a tag has held, kept for the program's life: a tag holds a
/// pointer to its text, so a read needs no lock.
struct TagTable {
    std::mutex lock;
    std::deque<std::string> texts{"Untagged"};
    std::unordered_map<std::string_view, uint32_t> numbers{{texts.front(), TagText::kUntagged}};
};

TagTable& table() {
    static TagTable t;
    return t;
}

} // namespace

const std::string* TagText::untagged() {
    return &table().texts.front();
}

uint32_t TagText::find(std::string_view text) {
    TagTable& t = table();
    std::lock_guard<std::mutex> hold(t.lock);
    auto it = t.numbers.find(text);
    return it == t.numbers.end() ? kNone : it->second;
}

TagText& TagText::operator=(std::string_view v) {
    if (std::string_view(*text_) == v) return *this;
    TagTable& t = table();
    std::lock_guard<std::mutex> hold(t.lock);
    auto it = t.numbers.find(v);
    if (it == t.numbers.end()) {
        const std::string& kept = t.texts.emplace_back(v);
        it = t.numbers.emplace(kept, static_cast<uint32_t>(t.texts.size() - 1)).first;
    }
    return set(it->second, &t.texts[it->second]);
}

TagText& TagText::set(uint32_t id, const std::string* text) {
    if (id == id_) return *this;
    const uint32_t old = id_;
    id_ = id;
    text_ = text;
    owner_->noteTagChanged(old);
    return *this;
}

} // namespace eng
