#pragma once
// An object's tag: it reads like the text it holds, but each distinct text is
// kept once, in a table of the engine, and known by its number there. A
// write of a different text tells the object that carries it, so that the
// scene's lists of shown objects by tag (Scene::findWithTag) learn of it
// instead of comparing every shown object's tag on every search.
#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

class SceneObject;

class TagText {
public:
    static constexpr uint32_t kNone = UINT32_MAX;   ///< the number of a text no tag holds yet
    static constexpr uint32_t kUntagged = 0;        ///< "Untagged", every new object's tag

    explicit TagText(SceneObject* owner) : owner_(owner) {}
    TagText(const TagText&) = delete;
    TagText& operator=(const TagText& o) { return set(o.id_, o.text_); }
    TagText& operator=(std::string_view v);
    TagText& operator=(const std::string& v) { return *this = std::string_view(v); }
    TagText& operator=(const char* v) { return *this = std::string_view(v); }

    operator const std::string&() const { return *text_; }
    operator std::string_view() const { return *text_; }
    const std::string& str() const { return *text_; }
    const char* c_str() const { return text_->c_str(); }
    bool empty() const { return text_->empty(); }
    size_t size() const { return text_->size(); }
    /// The text's number in the table: equal tags, equal numbers.
    uint32_t id() const { return id_; }

    friend bool operator==(const TagText& a, const TagText& b) { return a.id_ == b.id_; }
    friend bool operator==(const TagText& a, std::string_view b) { return std::string_view(*a.text_) == b; }
    friend bool operator==(const TagText& a, const std::string& b) { return *a.text_ == b; }
    friend bool operator==(const TagText& a, const char* b) { return std::string_view(*a.text_) == b; }
    friend std::string operator+(const std::string& a, const TagText& b) { return a + *b.text_; }
    friend std::string operator+(const TagText& a, const std::string& b) { return *a.text_ + b; }
    friend std::string operator+(const char* a, const TagText& b) { return a + *b.text_; }
    friend std::string operator+(const TagText& a, const char* b) { return *a.text_ + b; }

    /// The number of a text, or kNone when no tag has held it.
    static uint32_t find(std::string_view text);

private:
    TagText& set(uint32_t id, const std::string* text);

    SceneObject* owner_;
    uint32_t id_ = kUntagged;
    const std::string* text_ = untagged();
    static const std::string* untagged();
};

} // namespace eng
