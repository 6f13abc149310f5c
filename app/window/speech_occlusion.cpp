/*
 * Casts a ray from the camera towards each speech label that could be seen, and erases those whose
 * ray meets a collider outside the label's own character. The tests on text, range and screen
 * position come first, so physics is queried only for labels that pass them. The world's trigger
 * setting is shared state: it is turned off for the rays and put back afterwards.
 */
#include "app/window/speech_occlusion.hpp"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/physics/physics_world.hpp"
#include "engine/ui.hpp"

namespace frontend {

namespace {

/// A hit this close before the anchor is the character's own head or hat.
constexpr float kAnchorSlack = 0.3f;

bool within(const eng::SceneObject* o, const eng::SceneObject* root) {
    for (; o; o = o->parent())
        if (o == root) return true;
    return false;
}

bool worthARay(const SpeechLabel& s, const CameraView& camera) {
    if (s.label->text.empty()) return false;
    const float distance = glm::distance(s.position, camera.position);
    if (distance > camera.farClip || (s.label->worldRange > 0 && distance > s.label->worldRange)) return false;
    // On a screen of size 1 by 1 the result is a fraction of the view, so a visible anchor lies
    // within 0 to 1 on both axes.
    const auto at = camera.toScreen(s.position, {1, 1});
    return at && at->x >= 0 && at->x <= 1 && at->y >= 0 && at->y <= 1;
}

bool hidden(eng::PhysicsWorld& physics, const SpeechLabel& s, const CameraView& camera) {
    const glm::vec3 toAnchor = s.position - camera.position;
    const float distance = glm::length(toAnchor);
    // This also keeps the division below away from zero. At a distance of 5 the ray is 4.7 long.
    if (distance <= kAnchorSlack) return false;
    const auto hit = physics.raycast(camera.position, toAnchor / distance, distance - kAnchorSlack);
    if (!hit) return false;
    const eng::SceneObject* character = s.label->object()->parent();
    return !within(hit->object, character ? character : s.label->object());
}

} // namespace

void dropHiddenSpeech(eng::Scene& scene, FrameView& view) {
    if (view.camera.fallback) return;
    eng::PhysicsWorld& physics = scene.physics();
    const bool triggers = physics.queriesHitTriggers;
    physics.queriesHitTriggers = false;
    std::erase_if(view.speech, [&](const SpeechLabel& s) { return worthARay(s, view.camera) && hidden(physics, s, view.camera); });
    physics.queriesHitTriggers = triggers;
}

} // namespace frontend
