/*
 * Starts a spin when the wheel is free, the player is in its zone and the camera's ray hits it. A
 * spin marks the wheel busy, turns it by half sections with growing waits, matches the final angle
 * to a section, pays, and frees the wheel again.
 */
#include "game/minigames/SpiningManager.hpp"

#include <algorithm>
#include <cmath>

#include "engine/input.hpp"
#include "engine/operations.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/random.hpp"
#include "engine/scene.hpp"
#include "engine/text.hpp"
#include "engine/time.hpp"
#include "game/core/tags.hpp"
#include "game/core/uangSystem.hpp"
#include "game/minigames/wheel_angle.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<SpiningManager>("SpiningManager");

void SpiningManager::onFirstFrame() {
    // Fewer than one section, or more than 360 (a section of 0 degrees), has
    // no angle to stop on: such a wheel never turns.
    totalAngle = section >= 1 ? static_cast<float>(360 / section) : 0;
    // 8 sections give 45 degrees each; 7 give 51, the fraction being dropped.
    isCoroutine = totalAngle >= 1;
}

void SpiningManager::onFrame() {
    // Reads the button as held, so keeping it down starts another spin once the last has ended.
    // The ray is cast only when these checks pass.
    if (!isCoroutine || !diZona || !input().held(eng::Key::Mouse0)) return;
    if (aimedAt()) startSequence(Spin());
}

eng::Sequence SpiningManager::Spin() {
    isCoroutine = false;
    randVal = random().range(200, 299);
    timeInterval = time().deltaTime() * 0.0001f * 2;
    for (int i = 0; i < randVal; ++i) {
        object()->rotate({0, 0, totalAngle / 2});
        // The shares rise, so the last one passed wins: of 200 steps, step 150 is past 0.7 (140)
        // but not 0.8 (160) and waits 1.5 frame lengths.
        for (const Slowdown& s : kSlowdown)
            if (i > eng::roundToInt(static_cast<float>(randVal) * s.share)) timeInterval = time().deltaTime() * s.frames;
        co_await eng::waitSeconds(timeInterval);
    }
    stopAndPay();
    isCoroutine = true;
}

void SpiningManager::stopAndPay() {
    if (totalAngle < 1) return;
    // With 45-degree sections, 201 half steps make 4522.5 degrees; one more gives 4545, or 101
    // times 45.
    if (std::fmod(static_cast<float>(wheelAngle(*object())), totalAngle) != 0) object()->rotate({0, 0, totalAngle / 2});
    finalAngle = wheelAngle(*object());
    // Bounded by the prize list too, so a section without a prize pays nothing.
    const int sections = std::min(section, static_cast<int32_t>(PrizeName.size()));
    for (int j = 0; j < sections; ++j) {
        // Both sides are whole degrees, so exact comparison works: at 90 degrees, 45-degree
        // sections give index 2.
        if (totalAngle * static_cast<float>(j) != static_cast<float>(finalAngle)) continue;
        const float prize = PrizeName[static_cast<size_t>(j)];
        if (winText) winText->text = eng::plainDecimal(prize);
        addMoney(world(), prize);
    }
}

bool SpiningManager::aimedAt() {
    eng::SceneObject* cam = world().findFirstWithTag(tags::MainCamera);
    if (!cam) return false;
    auto hit = world().physics().raycast(cam->position(), cam->forward(), jangkauan, eng::kDefaultRaycastLayers);
    return hit && hit->object == object();
}

} // namespace game
