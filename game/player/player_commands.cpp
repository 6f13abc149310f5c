#include "game/player/player_commands.hpp"

#include <string>

#include "engine/console.hpp"
#include "engine/scene.hpp"
#include "engine/text.hpp"
#include "game/core/tags.hpp"
#include "game/player/CharacterControl.hpp"
#include "game/player/Player.hpp"
#include "game/player/Player2.hpp"
#include "game/player/PlayerRayCast.hpp"

namespace game {

namespace {
using Args = eng::Console::Args;

std::string vec(const eng::Vec3& v) {
    return eng::plainDecimal(v.x) + " " + eng::plainDecimal(v.y) + " " + eng::plainDecimal(v.z);
}

std::string nameOf(const eng::Ref<eng::SceneObject>& o) {
    return o ? o->name + " (" + o->tag + ")" : std::string("none");
}

// The player waits hidden before Play: the commands reach it all the same.
template <class T>
T* anyInstance(eng::Scene& scene) {
    auto all = scene.findAll<T>(true);
    return all.empty() ? nullptr : all.front();
}

eng::SceneObject& body(eng::Scene& scene) {
    eng::SceneObject* found = nullptr;
    scene.forEachObject([&](eng::SceneObject& o) {
        if (!found && o.tag == tags::Player) found = &o;
    });
    if (!found) throw eng::ConsoleError("no player in the scene");
    return *found;
}

/// Runs `fn` on whichever first-person controller the scene carries.
template <class Fn>
bool withController(eng::Scene& scene, Fn&& fn) {
    if (auto* c = anyInstance<Player>(scene)) { fn(*c); return true; }
    if (auto* c = anyInstance<CharacterControl>(scene)) { fn(*c); return true; }
    if (auto* c = anyInstance<Player2>(scene)) { fn(*c); return true; }
    return false;
}

std::string where(eng::Scene& scene) {
    eng::SceneObject& b = body(scene);
    std::string s = "pos=" + vec(b.position()) + " yaw=" + eng::plainDecimal(b.eulerAngles().y);
    if (!b.activeInHierarchy()) s += " hidden";
    withController(scene, [&](auto& c) {
        s += " pitch=" + eng::plainDecimal(FirstPersonMotion::pitch(c));
        s += std::string(" grounded=") + (FirstPersonMotion::onGround(c) ? "1" : "0");
    });
    return s;
}

std::string hand(eng::Scene& scene) {
    auto* h = anyInstance<PlayerRayCast>(scene);
    if (!h) throw eng::ConsoleError("no hand in the scene");
    std::string mode = !h->apakahBawaBarang ? "empty" : h->apakahtaruhditangan ? "hand" : "placement";
    return mode + " carried=" + nameOf(h->barangYangSedangDiPegang) + " pickup=" + nameOf(h->barangYangDidepanKita) +
           " counter=" + nameOf(h->interaksiDidepanKita);
}
} // namespace

void addPlayerCommands(eng::Console& console, eng::Scene& scene) {
    console.add("player", "pos X Y Z | aim YAW PITCH | where | hand", [&scene](const Args& a) {
        if (a.empty()) throw eng::ConsoleError("missing argument");
        if (a[0] == "pos") {
            if (a.size() < 4) throw eng::ConsoleError("missing argument");
            const eng::Vec3 p{eng::Console::toFloat(a[1]), eng::Console::toFloat(a[2]), eng::Console::toFloat(a[3])};
            body(scene).setPosition(p);
            return where(scene);
        }
        if (a[0] == "aim") {
            if (a.size() < 3) throw eng::ConsoleError("missing argument");
            const float yaw = eng::Console::toFloat(a[1]);
            const float pitch = eng::Console::toFloat(a[2]);
            body(scene);   // fails before anything changes when there is no player
            if (!withController(scene, [&](auto& c) { FirstPersonMotion::aim(c, yaw, pitch); }))
                throw eng::ConsoleError("no first-person controller in the scene");
            return where(scene);
        }
        if (a[0] == "where") return where(scene);
        if (a[0] == "hand") return hand(scene);
        throw eng::ConsoleError("expected pos, aim, where or hand");
    });
}

} // namespace game
