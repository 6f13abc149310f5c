#include "game/town/walker_templates.hpp"

#include "engine/animator.hpp"
#include "engine/audio.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render.hpp"
#include "engine/scene.hpp"
#include "game/decor/WalkCycle.hpp"
#include "game/town/look_kit.hpp"
#include "game/town/town_textures.hpp"
#include "game/store/Ai.hpp"
#include "game/store/Ai1.hpp"
#include "game/store/AiSpawnSystem.hpp"
#include "game/store/aiJalanJalan.hpp"

namespace game {

namespace {

// A walker stands on its object's position: the capsule and the volume rise
// from there.
constexpr float kHeight = 1.8f;
// The volume reaches an arm's length beyond the body: a walker held off a
// shelf by the room the navigation keeps free around it still touches the
// shelf's boards and the goods on them.
const eng::Vec3 kVolumeSize{1.8f, kHeight, 1.8f};

// The role's mark: the customers' shop basket, the top-up kids' cap, the
// passers-by's bag.
const eng::Color kCustomerColour{0.85f, 0.15f, 0.15f, 1};
const eng::Color kTopUpColour{0.95f, 0.55f, 0.15f, 1};
const eng::Color kPasserByColour{0.3f, 0.4f, 0.3f, 1};

enum class Extra { Basket, Cap, Backpack };

eng::MeshRenderer* part(eng::Scene& scene, eng::SceneObject& parent, const std::string& name, const looks::Part& p,
                        std::vector<eng::Ref<eng::MeshRenderer>>* group, eng::Color colour = {1, 1, 1, 1}) {
    eng::MeshRenderer* r = looks::addPart(scene, parent, name, p, looks::material(name, colour));
    if (group) group->emplace_back(r);
    return r;
}

eng::SceneObject* pivot(eng::Scene& scene, eng::SceneObject& parent, const char* name, eng::Vec3 at) {
    eng::SceneObject* o = scene.create(name, &parent);
    o->setLocalPosition(at);
    return o;
}

/// A person of parts standing on the object's origin: legs and arms hang from
/// pivots the walk cycle swings; the role shows in what the person carries.
/// `colour` is the role's mark (the basket, the cap, the bag).
void addFigure(eng::Scene& scene, eng::SceneObject& walker, const char* name, eng::Color colour) {
    static const auto limb = eng::share(eng::roundedBox({0.13f, 0.6f, 0.14f}, 0.05f, 1));
    static const auto torso = eng::share(eng::roundedBox({0.44f, 0.6f, 0.25f}, 0.08f, 1));
    static const auto hips = eng::share(eng::roundedBox({0.4f, 0.2f, 0.24f}, 0.06f, 1));
    static const auto shoe = eng::share(eng::roundedBox({0.14f, 0.08f, 0.24f}, 0.035f, 1));
    static const auto dome = eng::share(eng::lathe({{0.0f, 1.0f}, {0.3f, 0.95f}, {0.45f, 0.8f}, {0.5f, 0.5f}, {0.5f, 0.3f}, {0.5f, 0.3f}, {0, 0.3f}}, 10));
    const std::string mark = name;
    const Extra extra = mark == "BocahEpep" ? Extra::Cap : mark == "PejalanKaki" ? Extra::Backpack : Extra::Basket;
    auto* cycle = walker.add<WalkCycle>();
    // A soft patch of shade at the feet grounds the figure where the sun's shadow does not reach.
    static const auto shade = looks::material("BayanganKaki", {0, 0, 0, 0.4f}, textures::radialFade(), 0, 1);   // black needs no light
    looks::addPart(scene, walker, "BayanganKaki", {looks::disc(), eng::Shape::Box, {0, 0.03f, 0}, {0.9f, 1, 0.9f}}, shade)
        ->castShadows = false;
    eng::SceneObject* body = scene.create("Badan", &walker);
    // Children of the top-up crowd are smaller.
    if (extra == Extra::Cap) body->setLocalScale(eng::Vec3(0.78f));
    cycle->body = body;
    using eng::Shape;
    for (float side : {-1.0f, 1.0f}) {
        eng::SceneObject* hip = pivot(scene, *body, side < 0 ? "PahaKiri" : "PahaKanan", {side * 0.11f, 0.92f, 0});
        part(scene, *hip, "Kaki", {limb, Shape::Box, {0, -0.42f, 0}, {1.15f, 1.35f, 1.15f}}, &cycle->trousers);
        part(scene, *hip, "Sepatu", {shoe, Shape::Box, {0, -0.87f, 0.04f}}, nullptr, {0.12f, 0.1f, 0.1f, 1});
        (side < 0 ? cycle->leftLeg : cycle->rightLeg) = hip;
        eng::SceneObject* shoulder = pivot(scene, *body, side < 0 ? "BahuKiri" : "BahuKanan", {side * 0.29f, 1.48f, 0});
        part(scene, *shoulder, "Lengan", {limb, Shape::Box, {0, -0.2f, 0}, {1, 0.45f, 1}}, &cycle->shirt);
        part(scene, *shoulder, "LenganBawah", {limb, Shape::Box, {0, -0.45f, 0}, {0.85f, 0.55f, 0.85f}}, &cycle->skin);
        part(scene, *shoulder, "Tangan", {nullptr, Shape::Sphere, {0, -0.66f, 0}, eng::Vec3(0.12f)}, &cycle->skin);
        (side < 0 ? cycle->leftArm : cycle->rightArm) = shoulder;
        if (side > 0 && extra == Extra::Basket) {
            const auto basket = looks::material("Keranjang", colour);
            looks::addPart(scene, *shoulder, "Keranjang", {nullptr, Shape::Box, {0.05f, -0.8f, 0.02f}, {0.26f, 0.16f, 0.36f}}, basket);
            looks::addPart(scene, *shoulder, "Pegangan", {nullptr, Shape::Box, {0.05f, -0.68f, 0.02f}, {0.03f, 0.16f, 0.03f}}, basket);
        }
    }
    part(scene, *body, "Pinggul", {hips, Shape::Box, {0, 0.95f, 0}}, &cycle->trousers);
    part(scene, *body, "Dada", {torso, Shape::Box, {0, 1.25f, 0}}, &cycle->shirt);
    part(scene, *body, "Leher", {nullptr, Shape::Cylinder, {0, 1.58f, 0}, {0.12f, 0.1f, 0.12f}}, &cycle->skin);
    part(scene, *body, "Kepala", {nullptr, Shape::Sphere, {0, 1.72f, 0}, {0.25f, 0.28f, 0.26f}}, &cycle->skin);
    part(scene, *body, "Rambut", {dome, Shape::Box, {0, 1.62f, -0.01f}, {0.27f, 0.27f, 0.28f}}, &cycle->hair);
    const auto eyes = looks::material("Mata", {0.08f, 0.08f, 0.1f, 1});
    for (float side : {-1.0f, 1.0f})
        looks::addPart(scene, *body, "Mata", {nullptr, Shape::Sphere, {side * 0.055f, 1.74f, 0.118f}, eng::Vec3(0.035f)}, eyes);
    if (extra == Extra::Cap) {
        const auto cap = looks::material("Topi", colour);
        looks::addPart(scene, *body, "Topi", {dome, Shape::Box, {0, 1.66f, 0}, {0.29f, 0.24f, 0.29f}}, cap);
        looks::addPart(scene, *body, "Pet", {nullptr, Shape::Box, {0, 1.8f, 0.15f}, {0.22f, 0.02f, 0.14f}}, cap);
    }
    if (extra == Extra::Backpack) {
        const auto bag = looks::material("Tas", colour);
        static const auto pack = eng::share(eng::roundedBox({0.34f, 0.42f, 0.16f}, 0.06f, 1));
        looks::addPart(scene, *body, "Tas", {pack, Shape::Box, {0, 1.26f, -0.2f}}, bag);
    }
}

} // namespace

eng::SceneObject* makeWalkerBody(eng::Scene& scene, const char* name, eng::Color colour) {
    eng::SceneObject* walker = scene.createTemplate(name);
    // The hand's rays look through walkers.
    walker->layer = scene.layerByName("Ignore Raycast");

    addFigure(scene, *walker, name, colour);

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
    spot->setLocalPosition(position);
    auto* spawner = spot->add<AiSpawnSystem>();
    spawner->aiPrefab.assign(templates.begin(), templates.end());
    return spawner;
}

} // namespace game
