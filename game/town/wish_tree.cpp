#include "game/town/wish_tree.hpp"

#include "engine/audio.hpp"
#include "engine/nav/nav_agent.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/scene.hpp"
#include "game/core/tags.hpp"
#include "game/events/pohonOwol.hpp"
#include "game/events/vespa.hpp"
#include "game/store/SaveSystem.hpp"
#include "game/town/labels.hpp"
#include "game/town/look_kit.hpp"
#include "game/town/town_layout.hpp"

namespace game {

namespace {
using eng::Shape;
using eng::Vec3;
namespace L = layout;

// The tree stands west of the spot where its gifts fall.
const Vec3 kTreeFoot{L::kWishingTree.x - 3.5f, L::kGroundTop, L::kWishingTree.z};
const Vec3 kTreeCatch{3.6f, 4.0f, 3.6f};   ///< the crown's trigger volume
constexpr float kCatchHeight = 4.6f;       ///< its centre above the foot

// The scooter rides along the street to the parking place south of the shop's door.
const Vec3 kScooterStart{-352.0f, L::kGroundTop, -463.5f};
const Vec3 kParkingFoot{-416.5f, L::kGroundTop, -469.5f};
// Larger than the agent's arrival distance, so the scooter always ends inside it.
const Vec3 kParkingSize{4.0f, 2.0f, 4.0f};
constexpr float kScooterSpeed = 4.0f;

void buildTree(eng::Scene& scene) {
    eng::SceneObject* tree = scene.create("PohonOwol");
    tree->setPosition(kTreeFoot);
    // The hand's rays look through the crown, so goods can be aimed into it.
    tree->layer = scene.layerByName("Ignore Raycast");
    const auto bark = looks::material("KulitPohonOwol", {0.42f, 0.29f, 0.18f, 1});
    const auto leaves = looks::material("DaunPohonOwol", {0.32f, 0.62f, 0.36f, 1}, nullptr, 0, 0.15f);
    looks::addPart(scene, *tree, "Batang", {nullptr, Shape::Cylinder, {0, 1.6f, 0}, {0.9f, 3.2f, 0.9f}}, bark);
    looks::addPart(scene, *tree, "Daun", {nullptr, Shape::Sphere, {0, kCatchHeight, 0}, {4.2f, 3.6f, 4.2f}}, leaves);
    looks::addPart(scene, *tree, "Daun2", {nullptr, Shape::Sphere, {0.6f, 6.0f, -0.4f}, {2.6f, 2.2f, 2.6f}}, leaves);
    addName(*tree, "Pohon Owol");

    // The trunk is solid; the crown catches what is thrown in.
    eng::SceneObject* trunk = scene.create("BatangPohonOwol", tree);
    trunk->setLocalPosition({0, 1.6f, 0});
    trunk->add<eng::BoxCollider>()->size = {0.8f, 3.2f, 0.8f};
    auto* crown = tree->add<eng::BoxCollider>();
    crown->isTrigger = true;
    crown->size = kTreeCatch;
    crown->center = {0, kCatchHeight, 0};

    auto* burst = tree->add<eng::ParticleSystem>();
    SaveSystem* store = scene.findFirst<SaveSystem>();
    tree->addWired<pohonOwol>([&](pohonOwol& p) {
        p.duar = burst;
        if (store) {
            p.dekor = store->laptop1;
            p.obj3D = store->DekorFoto1;
        }
    });
}

void buildParking(eng::Scene& scene) {
    eng::SceneObject* place = scene.create("ParkirVespa");
    place->tag = tags::parkir;
    place->setPosition({kParkingFoot.x, kParkingFoot.y + kParkingSize.y / 2, kParkingFoot.z});
    auto* volume = place->add<eng::BoxCollider>();
    volume->isTrigger = true;
    volume->size = kParkingSize;
    // A painted bay on the ground.
    auto* paint = scene.create("GarisParkir", place);
    paint->setLocalPosition({0, -kParkingSize.y / 2 + 0.01f, 0});
    auto* mesh = paint->add<eng::MeshRenderer>();
    mesh->shape = Shape::Plane;
    mesh->size = {kParkingSize.x - 1.2f, 1, kParkingSize.z};
    mesh->material = looks::material("GarisParkir", {0.85f, 0.82f, 0.35f, 1});
}

void buildScooter(eng::Scene& scene) {
    eng::SceneObject* scooter = scene.create("Vespa");
    scooter->setPosition(kScooterStart);
    scooter->setEulerAngles({0, -90, 0});
    scooter->layer = scene.layerByName("Ignore Raycast");
    const auto paint = looks::material("CatVespa", {0.45f, 0.75f, 0.72f, 1});
    const auto dark = looks::material("HitamVespa", {0.12f, 0.12f, 0.13f, 1});
    looks::addPart(scene, *scooter, "Badan", {nullptr, Shape::Capsule, {0, 0.62f, -0.15f}, {0.5f, 0.6f, 1.3f}, {90, 0, 0}}, paint);
    looks::addPart(scene, *scooter, "Jok", {nullptr, Shape::Box, {0, 0.95f, -0.35f}, {0.36f, 0.1f, 0.6f}}, dark);
    looks::addPart(scene, *scooter, "Setang", {nullptr, Shape::Cylinder, {0, 1.05f, 0.55f}, {0.1f, 0.8f, 0.1f}}, paint);
    looks::addPart(scene, *scooter, "Stang", {nullptr, Shape::Cylinder, {0, 1.45f, 0.55f}, {0.06f, 0.7f, 0.06f}, {0, 0, 90}}, dark);

    // Each wheel is its own object, turned about its own x axis; a spoke shows the turn.
    std::vector<eng::Ref<eng::SceneObject>> wheels;
    for (float z : {0.6f, -0.7f}) {
        eng::SceneObject* wheel = scene.create(z > 0 ? "RodaDepan" : "RodaBelakang", scooter);
        wheel->setLocalPosition({0, 0.25f, z});
        // A cylinder stands on y: laid on its side, its axle is the wheel's x axis.
        looks::addPart(scene, *wheel, "Ban", {nullptr, Shape::Cylinder, {0, 0, 0}, {0.5f, 0.16f, 0.5f}, {0, 0, 90}}, dark);
        looks::addPart(scene, *wheel, "Jari", {nullptr, Shape::Box, {0, 0, 0}, {0.18f, 0.46f, 0.06f}}, paint);
        wheels.emplace_back(wheel);
    }
    // A kinematic body: the volume moves with the agent and meets the parking place.
    auto* body = scooter->add<eng::RigidBody>();
    body->isKinematic = true;
    body->useGravity = false;
    auto* volume = scooter->add<eng::BoxCollider>();
    volume->isTrigger = true;
    volume->size = {0.6f, 1.2f, 1.8f};
    volume->center = {0, 0.6f, 0};
    auto* agent = scooter->add<eng::NavAgent>();
    agent->speed = kScooterSpeed;
    agent->radius = 0.5f;
    scooter->addWired<vespa>([&](vespa& v) { v.roda = wheels; });
}

} // namespace

void buildWishTreeAndScooter(eng::Scene& scene) {
    buildTree(scene);
    // The parking place comes first: the scooter looks for it as it is made.
    buildParking(scene);
    buildScooter(scene);
}

} // namespace game
