#include "game/minigames/JudiPlay.hpp"

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/core/tags.hpp"
#include "game/minigames/SpinJudi.hpp"
#include "game/player/Player.hpp"

namespace game {

static const bool registered =
    eng::registerBehaviour<JudiPlay>("JudiPlay", {LAPAK_OP(JudiPlay, klikButtonJudi)});

void JudiPlay::onTriggerEnter(eng::SceneObject& other) {
    if (other.tag != tags::Player) return;
    showButton(true);
    if (auto* p = world().findFirst<Player>()) p->CursorOn();
}

void JudiPlay::onTriggerLeave(eng::SceneObject& other) {
    if (other.tag != tags::Player) return;
    showButton(false);
    if (auto* p = world().findFirst<Player>()) p->CursorOff();
}

void JudiPlay::klikButtonJudi() {
    if (auto* wheel = world().findFirst<SpinJudi>()) wheel->klikPlayJKudi();
    startSequence(cooldown());
}

// Shown again at the end even when the player has left meanwhile: the page
// around it is hidden then anyway.
eng::Sequence JudiPlay::cooldown() {
    showButton(false);
    co_await eng::waitSeconds(kCooldownSeconds);
    showButton(true);
}

void JudiPlay::showButton(bool shown) {
    if (buttonPlayJudi) buttonPlayJudi->setActive(shown);
}

} // namespace game
