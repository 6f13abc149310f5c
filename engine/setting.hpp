#pragma once
// A component setting that systems keep their own copy of (the physics
// world's shapes and bodies): it reads like the value it holds, and a write
// that changes its bits counts in settingWrites(), so that a system learns
// with one compare whether any setting anywhere changed since it last looked.
#include <cstdint>
#include <cstring>
#include <utility>

namespace eng {

namespace detail {
inline uint64_t& settingWriteCount() {
    static uint64_t count = 0;
    return count;
}
} // namespace detail

/// Grows with every write that changed a setting's value, in any scene.
inline uint64_t settingWrites() { return detail::settingWriteCount(); }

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
    Setting() = default;
    Setting(const T& v) : value_(v) {}
    Setting(const Setting&) = default;
    Setting& operator=(const Setting& o) { return *this = o.value_; }
    Setting& operator=(const T& v) {
        // Bit for bit, as the systems compare: 0 and -0 differ.
        if (std::memcmp(&value_, &v, sizeof(T)) != 0) ++detail::settingWriteCount();
        value_ = v;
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
    T value_{};
};

} // namespace eng
