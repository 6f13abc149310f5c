/*
 * Starts a character's talk when the player enters its trigger and turns its figure to face the
 * player. The entry schedules chatDimulai, which launches two independent sequences: the turn, if
 * there is a figure, and the talk from the subclass's chatUI. The turn advances once a frame until
 * it is complete.
 */
#include "game/story/StoryCharacter.hpp"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/scene.hpp"
#include "game/core/SfxManager.hpp"
#include "game/core/tags.hpp"

namespace game {

void StoryCharacter::onTriggerEnter(eng::SceneObject& other) {
    if (other.tag != tags::Player || gas) return;
    invoke("chatDimulai", kTalkDelay);
    // Set at scheduling, so entering again during the one-second delay does not start a second
    // talk.
    gas = true;
}

void StoryCharacter::chatDimulai() {
    if (badan) startSequence(turnToPlayer());
    startSequence(chatUI());
}

void StoryCharacter::say(const char* text) {
    if (eng::TextLabel* label = chat.get()) label->text = text;
}

void StoryCharacter::popUp() { playSfx(world(), &SfxManager::sfxPopUp); }

eng::Sequence StoryCharacter::turnToPlayer() {
    eng::SceneObject* player = world().findFirstWithTag(tags::Player);
    eng::SceneObject* figure = badan.get();
    if (!player || !figure) co_return;
    const eng::Vec3 toPlayer = player->position() - figure->position();
    // With the player almost straight above or below there is no usable direction, so the figure
    // keeps its pose.
    if (std::hypot(toPlayer.x, toPlayer.z) < 0.01f) co_return;
    // The short way round, from the figure's yaw to the one facing the player;
    // only its own turn changes, under whatever holds it.
    const float from = figure->eulerAngles().y;
    // remainder keeps the turn within -180 to 180: from 170 to -170 the raw difference is -340,
    // which becomes 20.
    const float turn = std::remainder(glm::degrees(std::atan2(toPlayer.x, toPlayer.z)) - from, 360.0f);
    const float heldBy = figure->parent() ? figure->parent()->eulerAngles().y : 0;
    for (float t = 0;; t += time().deltaTime()) {
        const float share = std::min(t / kTurnSeconds, 1.0f);
        const float eased = share * share * (3 - 2 * share);
        // The yaw is worked out in world degrees, so the parent's yaw is taken off to get the
        // local angle.
        figure->setLocalEulerAngles({0, from + turn * eased - heldBy, 0});
        if (share >= 1) co_return;
        co_await eng::nextFrame();
    }
}

} // namespace game
