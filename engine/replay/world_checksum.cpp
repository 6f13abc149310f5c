/*
 * Boils a scene down to its frame number and four hashes, for time, random source, preferences and
 * objects, so that a mismatch can be told by part. The order in which values are fed is part of
 * the result: adding or moving one makes checksums already recorded differ.
 */
#include "engine/replay/world_checksum.hpp"

#include <cstring>
#include <string_view>

#include "engine/scene.hpp"

namespace eng {

namespace {
/// FNV-1a over what it is fed, 64 bits.
class Hash {
public:
    void bytes(const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h_ = (h_ ^ b[i]) * 0x100000001b3ull;
    }
    // Feeds the raw bytes of v, so T must have no padding, and 0.0f and -0.0f hash differently.
    template <class T>
    void value(const T& v) { bytes(&v, sizeof v); }
    void text(std::string_view s) {
        // The length goes first to mark the border: "ab" then "c" would otherwise feed the same
        // bytes as "a" then "bc".
        value(s.size());
        bytes(s.data(), s.size());
    }
    void vec(const Vec3& v) { value(v.x); value(v.y); value(v.z); }
    uint64_t result() const { return h_; }

private:
    uint64_t h_ = 0xcbf29ce484222325ull;
};
} // namespace

WorldChecksum worldChecksum(Scene& scene) {
    WorldChecksum c;
    c.frame = scene.time().frameCount();

    Hash time;
    time.value(scene.time().nowTicks());
    time.value(scene.time().timeScale);
    c.time = time.result();

    Hash random;
    random.value(scene.random().startSeed());
    random.value(scene.random().draws());
    c.random = random.result();

    Hash prefs;
    for (const auto& [key, v] : scene.prefs().all()) {
        prefs.text(key);
        // The type is fed too, since float 0 and int 0 consist of the same zero bytes.
        prefs.value(v.index());
        if (const auto* f = std::get_if<float>(&v)) prefs.value(*f);
        else if (const auto* i = std::get_if<int>(&v)) prefs.value(*i);
        else prefs.text(std::get<std::string>(v));
    }
    c.prefs = prefs.result();

    Hash objects;
    // Hidden objects are visited too, and parents come before their children, so the order of
    // siblings counts.
    scene.forEachObject([&](SceneObject& o) {
        objects.text(o.name);
        objects.text(o.tag);
        objects.value(o.layer);
        objects.value(o.activeSelf());
        objects.vec(o.localPosition());
        objects.value(o.localRotation().w);
        objects.value(o.localRotation().x);
        objects.value(o.localRotation().y);
        objects.value(o.localRotation().z);
        objects.vec(o.localScale());
        if (const auto* label = o.get<TextLabel>()) objects.text(label->text);
    });
    c.objects = objects.result();
    return c;
}

} // namespace eng
