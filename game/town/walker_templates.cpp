#include "game/town/walker_templates.hpp"

#include "engine/animator.hpp"
#include "engine/audio.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render.hpp"
#include "engine/scene.hpp"
#include "game/store/Ai.hpp"
#include "game/store/Ai1.hpp"
#include "game/store/AiSpawnSystem.hpp"
#include "game/store/aiJalanJalan.hpp"

namespace game {

namespace {

// A walker stands on its object's position: the capsule and the volume rise
// from there.
constexpr float kHeight = 1.8f;
constexpr float kRadius = 0.35f;
// The volume reaches an arm's length beyond the body: a walker held off a
// shelf by the room the navigation keeps free around it still touches the
// shelf's boards and the goods on them.
const eng::Vec3 kVolumeSize{1.8f, kHeight, 1.8f};

const eng::Color kCustomerColour{0.25f, 0.45f, 0.85f, 1};
const eng::Color kTopUpColour{0.95f, 0.55f, 0.15f, 1};
const eng::Color kPasserByColour{0.55f, 0.55f, 0.6f, 1};

/// The body every walker shares: look, volume, agent and animator.
eng::SceneObject* makeWalkerBody(eng::Scene& scene, const char* name, eng::Color colour) {
    eng::SceneObject* walker = scene.createTemplate(name);
    // The hand's rays look through walkers.
    walker->layer = scene.layerByName("Ignore Raycast");

    auto* mesh = walker->add<eng::MeshRenderer>();
    mesh->shape = eng::Shape::Capsule;
    mesh->size = {2 * kRadius, kHeight, 2 * kRadius};
    mesh->offset = {0, kHeight / 2, 0};
    mesh->material->name = name;
    mesh->material->color = colour;

    // A kinematic body: the volume moves with the agent and meets the
    // waypoints, the goods and the shelves it walks into.
    auto* body = walker->add<eng::RigidBody>();
    body->isKinematic = true;
    body->useGravity = false;
    auto* volume = walker->add<eng::BoxCollider>();
    volume->isTrigger = true;
    volume->size = kVolumeSize;
    volume->center = {0, kHeight / 2, 0};

    auto* agent = walker->add<eng::NavAgent>();
    agent->speed = kWalkerSpeed;

    auto* animator = walker->add<eng::Animator>();
    animator->states = {{"Walk", "walk", 0, ""}, {"Idle", "idle", 0, ""}};
    return walker;
}

} // namespace

eng::SceneObject* makeCustomerTemplate(eng::Scene& scene) {
    eng::SceneObject* walker = makeWalkerBody(scene, "Pembeli", kCustomerColour);
    walker->add<Ai>();
    return walker;
}

eng::SceneObject* makeTopUpCustomerTemplate(eng::Scene& scene) {
    eng::SceneObject* walker = makeWalkerBody(scene, "BocahEpep", kTopUpColour);
    auto* call = walker->add<eng::AudioSource>();
    call->clip = "panggilTopUp";
    call->length = 1.5f;
    walker->add<Ai1>();
    return walker;
}

eng::SceneObject* makePasserByTemplate(eng::Scene& scene) {
    eng::SceneObject* walker = makeWalkerBody(scene, "PejalanKaki", kPasserByColour);
    walker->add<aiJalanJalan>();
    return walker;
}

AiSpawnSystem* placeWalkerSpawner(eng::Scene& scene, const eng::Vec3& position,
                                  const std::vector<eng::SceneObject*>& templates) {
    eng::SceneObject* spot = scene.create("AiSpawnSystem");
    spot->localPosition = position;
    auto* spawner = spot->add<AiSpawnSystem>();
    spawner->aiPrefab.assign(templates.begin(), templates.end());
    return spawner;
}

} // namespace game
