#pragma once
// A component setting that systems keep their own copy of (the physics
// world's shapes and bodies): it reads like the value it holds, and a write
// that changes its bits tells the component that carries it
// (Component::onSettingChanged), so that a system learns which settings
// changed without comparing them all. It finds its component by its own
// distance from it, which a copy of the component shares.
#include <cstdint>
#include <cstring>
#include <utility>

namespace eng {

class Component;
/// Calls the component's onSettingChanged (defined with Component).
void noteSettingChanged(Component& owner);

template <class T>
class Setting;

namespace detail {
template <class U>
inline constexpr bool isSetting = false;
template <class U>
inline constexpr bool isSetting<Setting<U>> = true;
} // namespace detail

template <class T>
class Setting {
public:
    /// A setting of `owner`, a member of it (of the component itself or of a derived part).
    Setting(Component* owner, const T& v)
        : value_(v), offset_(static_cast<uint32_t>(reinterpret_cast<const char*>(this) -
                                                   reinterpret_cast<const char*>(owner))) {}
    Setting(const Setting&) = default;
    Setting& operator=(const Setting& o) { return *this = o.value_; }
    Setting& operator=(const T& v) {
        // Bit for bit, as the systems compare: 0 and -0 differ.
        const bool changed = std::memcmp(&value_, &v, sizeof(T)) != 0;
        value_ = v;
        if (changed) noteSettingChanged(*reinterpret_cast<Component*>(reinterpret_cast<char*>(this) - offset_));
        return *this;
    }

    operator const T&() const { return value_; }
    const T& get() const { return value_; }
    const T* operator->() const { return &value_; }
    friend bool operator==(const Setting& a, const T& b) { return a.value_ == b; }

    // Arithmetic reads as on the value (the vector types' operators are
    // templates, which look through no conversion).
#define ENG_SETTING_OPERATOR(op)                                                                              \
    template <class U>                                                                                        \
        requires(!detail::isSetting<U>)                                                                       \
    friend auto operator op(const Setting& a, const U& b) -> decltype(std::declval<const T&>() op b) {        \
        return a.value_ op b;                                                                                 \
    }                                                                                                         \
    template <class U>                                                                                        \
        requires(!detail::isSetting<U>)                                                                       \
    friend auto operator op(const U& a, const Setting& b) -> decltype(a op std::declval<const T&>()) {        \
        return a op b.value_;                                                                                 \
    }                                                                                                         \
    friend auto operator op(const Setting& a, const Setting& b) { return a.value_ op b.value_; }
    ENG_SETTING_OPERATOR(+)
    ENG_SETTING_OPERATOR(-)
    ENG_SETTING_OPERATOR(*)
    ENG_SETTING_OPERATOR(/)
#undef ENG_SETTING_OPERATOR

private:
    T value_;
    uint32_t offset_;   ///< from the component's start to this setting
};

} // namespace eng
