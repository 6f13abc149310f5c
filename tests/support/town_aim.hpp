#pragma once
// Aiming the player at a thing of the running town through the console, as
// a player would walk up to it and look at it.
#include <cmath>
#include <string>

#include "engine/physics/box_collider.hpp"
#include "engine/text.hpp"
#include "game/session.hpp"
#include "game/town/town_layout.hpp"
#include "tests/support/test_session.hpp"

namespace testing_support {

/// Stands the player `distance` from the middle of `thing`, on the side
/// towards `from`, looking at it, and gives the hand and the label box two frames.
inline void lookAtInTown(game::Session& session, const eng::SceneObject& thing, eng::Vec3 from, float distance = 1.5f) {
    auto* box = thing.get<eng::BoxCollider>();
    const eng::Vec3 target = box ? thing.transformPoint(box->center) : thing.position();
    eng::Vec3 away = from - target;
    away.y = 0;
    const eng::Vec3 body = target + glm::normalize(away) * distance;
    const float bodyY = game::layout::kGroundTop + 1.0f;
    const eng::Vec3 d = target - eng::Vec3(body.x, bodyY + 0.7f, body.z);
    const float yaw = std::atan2(d.x, d.z) * 57.29578f;
    const float pitch = -std::asin(d.y / glm::length(d)) * 57.29578f;
    runLine(session, "player aim " + eng::plainDecimal(yaw) + " -60", 2);   // the sky between two looks
    runLine(session, "player pos " + eng::plainDecimal(body.x) + " " + eng::plainDecimal(bodyY) + " " + eng::plainDecimal(body.z), 0);
    runLine(session, "player aim " + eng::plainDecimal(yaw) + " " + eng::plainDecimal(pitch), 2);
}

} // namespace testing_support
