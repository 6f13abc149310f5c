#include "game/player/player_commands.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/console.hpp"
#include "engine/scene.hpp"
#include "engine/text.hpp"
#include "game/core/tags.hpp"
#include "game/player/CharacterControl.hpp"
#include "game/player/Player.hpp"
#include "game/player/Player2.hpp"
#include "game/player/PlayerController.hpp"
#include "game/player/PlayerMovement.hpp"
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

// The phone's touch rigs look their own way: the touch controller pitches
// its eye camera (or its pole, in third person) and turns the body; the
// rigid-body mover turns its yaw pivot and pitches its camera, its body never
// turning. Aiming them is what a drag would have done.
constexpr float kPitchLimit = 90;

bool aimTouchRig(eng::Scene& scene, float yaw, float pitch) {
    pitch = std::clamp(pitch, -kPitchLimit, kPitchLimit);
    if (auto* c = anyInstance<PlayerController>(scene)) {
        c->object()->setEulerAngles({0, yaw, 0});
        c->cameraPitch = pitch;
        auto& pitched = c->mode == PlayerControlMode::ThirdPerson ? c->cameraPole : c->fpCameraTransform;
        if (pitched) pitched->setLocalEulerAngles({pitch, 0, 0});
        return true;
    }
    if (auto* m = anyInstance<PlayerMovement>(scene)) {
        m->_mouseLookX = yaw - m->object()->eulerAngles().y;
        m->_mouseLookY = -pitch;
        if (m->cameraTarget) m->cameraTarget->setLocalEulerAngles({0, m->_mouseLookX, 0});
        if (m->CameraAlok) m->CameraAlok->setLocalEulerAngles({pitch, 0, 0});
        return true;
    }
    return false;
}

/// The view's yaw and pitch of a touch rig, if the scene carries one.
std::optional<std::pair<float, float>> touchRigLook(eng::Scene& scene) {
    if (auto* c = anyInstance<PlayerController>(scene)) return std::make_pair(c->object()->eulerAngles().y, c->cameraPitch);
    if (auto* m = anyInstance<PlayerMovement>(scene)) {
        const float yaw = std::fmod(m->object()->eulerAngles().y + m->_mouseLookX, 360.0f);
        return std::make_pair(yaw < 0 ? yaw + 360 : yaw, -m->_mouseLookY);
    }
    return std::nullopt;
}

std::string where(eng::Scene& scene) {
    eng::SceneObject& b = body(scene);
    const auto touch = touchRigLook(scene);
    std::string s = "pos=" + vec(b.position()) + " yaw=" + eng::plainDecimal(touch ? touch->first : b.eulerAngles().y);
    if (!b.activeInHierarchy()) s += " hidden";
    withController(scene, [&](auto& c) {
        s += " pitch=" + eng::plainDecimal(FirstPersonMotion::pitch(c));
        s += std::string(" grounded=") + (FirstPersonMotion::onGround(c) ? "1" : "0");
    });
    if (touch) s += " pitch=" + eng::plainDecimal(touch->second);
    return s;
}

/// Farther than anything in the town: a body sent beyond this would fall for ever.
constexpr float kMaxCoordinate = 100000;
/// Angles are turns of the body and the camera; more than this is no aim.
constexpr float kMaxAngle = 36000;

float bounded(const std::string& text, float limit, const char* what) {
    const float v = eng::Console::toFloat(text);
    if (std::fabs(v) > limit)
        throw eng::ConsoleError(std::string(what) + " " + text + " is out of range (-" + eng::plainDecimal(limit) + " to " +
                                eng::plainDecimal(limit) + ")");
    return v;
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
            eng::Console::expectArgs(a, 4);
            const eng::Vec3 p{bounded(a[1], kMaxCoordinate, "x"), bounded(a[2], kMaxCoordinate, "y"),
                              bounded(a[3], kMaxCoordinate, "z")};
            body(scene).setPosition(p);
            return where(scene);
        }
        if (a[0] == "aim") {
            eng::Console::expectArgs(a, 3);
            const float yaw = bounded(a[1], kMaxAngle, "yaw");
            const float pitch = bounded(a[2], kMaxAngle, "pitch");
            body(scene);   // fails before anything changes when there is no player
            if (!withController(scene, [&](auto& c) { FirstPersonMotion::aim(c, yaw, pitch); }) &&
                !aimTouchRig(scene, yaw, pitch))
                throw eng::ConsoleError("no first-person controller in the scene");
            return where(scene);
        }
        if (a[0] == "where" || a[0] == "hand") eng::Console::expectArgs(a, 1);
        if (a[0] == "where") return where(scene);
        if (a[0] == "hand") return hand(scene);
        throw eng::ConsoleError("expected pos, aim, where or hand");
    });
}

} // namespace game
