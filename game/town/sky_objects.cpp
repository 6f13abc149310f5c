#include "game/town/sky_objects.hpp"

#include <cmath>
#include <cstdint>

#include "engine/mesh_kit.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render.hpp"
#include "engine/scene.hpp"
#include "game/shell/DayAndNightControl.hpp"
#include "game/shell/LampuMalam.hpp"
#include "game/shell/batuMistis.hpp"
#include "game/town/labels.hpp"
#include "game/town/look_kit.hpp"
#include "game/town/town_layout.hpp"
#include "game/town/town_scenery.hpp"

namespace game {

namespace {

namespace L = layout;
using eng::Vec3;

// Inside the fog's clear distance (30 % of the far clip), so the sky's
// bodies are not washed into the haze.
constexpr float kSkyRadius = 240;
constexpr int kStars = 260;

// Night: dark, but the moon still shows the street's shapes.
const DayColors kNight{{0.2f, 0.2f, 0.25f, 1}, {0.12f, 0.12f, 0.15f, 1}, {0.04f, 0.04f, 0.05f, 1}};
// Dawn: a pale sky over a warm haze at the horizon.
const DayColors kDawn{{0.58f, 0.63f, 0.8f, 1}, {0.7f, 0.6f, 0.52f, 1}, {0.28f, 0.22f, 0.2f, 1}};
const DayColors kDay{{0.55f, 0.67f, 0.86f, 1}, {0.58f, 0.64f, 0.7f, 1}, {0.25f, 0.22f, 0.2f, 1}};

Vec3 skyCentre() { return {(L::kTownMinX + L::kTownMaxX) / 2, L::kGroundTop, (L::kTownMinZ + L::kTownMaxZ) / 2}; }

/// Small boxes scattered over the upper half of a sphere, in one mesh: the
/// dome is one draw and one material, whose alpha the clock fades.
std::shared_ptr<const eng::Mesh> starMesh() {
    eng::Mesh stars;
    const eng::Mesh dot = eng::primitiveMesh(eng::Shape::Box);
    uint32_t seed = 20240611u;   // the sky's own draws: the game's seeded source stays untouched
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < kStars; ++i) {
        const float yaw = next() * 6.2831853f;
        const float rise = 0.15f + next() * 1.35f;   // above the horizon's haze
        const Vec3 dir{std::cos(rise) * std::sin(yaw), std::sin(rise), std::cos(rise) * std::cos(yaw)};
        // A unit dome (radius 0.5): the renderer's size makes it the sky's.
        eng::append(stars, dot, dir * 0.5f, eng::Quat(1, 0, 0, 0), Vec3((0.4f + 0.6f * next()) / (2 * kSkyRadius)));
    }
    return eng::share(std::move(stars));
}

eng::SceneObject* starDome(eng::Scene& scene) {
    eng::SceneObject* dome = scene.create("KubahBintang");
    dome->setPosition(skyCentre());
    auto* mesh = dome->add<eng::MeshRenderer>();
    mesh->mesh = starMesh();
    mesh->size = Vec3(2 * kSkyRadius);
    mesh->material = looks::material("Bintang", {1, 1, 1, 1}, nullptr, 0, 1);
    mesh->castShadows = false;
    return dome;
}

/// A glowing ball far along its parent's axis: the sun's disc or the moon.
eng::SceneObject* skyBall(eng::Scene& scene, eng::SceneObject& parent, const char* name, float along, float size,
                          eng::Color color) {
    eng::SceneObject* ball = scene.create(name, &parent);
    ball->setLocalPosition({0, 0, along});
    auto* mesh = ball->add<eng::MeshRenderer>();
    mesh->shape = eng::Shape::Sphere;
    mesh->size = Vec3(size);
    mesh->material = looks::material(name, color, nullptr, 0, 1);
    mesh->castShadows = false;
    return ball;
}

/// A mossy stone by the wishing tree that is only there by day.
void buildDaytimeStone(eng::Scene& scene) {
    eng::SceneObject* stone = scene.create("BatuMistis");
    stone->setPosition({-474.0f, L::kGroundTop + 0.45f, -392.0f});
    stone->setEulerAngles({0, 25, 8});
    looks::addMeshTo(*stone, {eng::share(eng::roundedBox({1.4f, 0.9f, 1.1f}, 0.35f)), eng::Shape::Box, {0, 0, 0}, {1, 1, 1}},
                     looks::material("BatuMistis", {0.42f, 0.45f, 0.4f, 1}));
    stone->add<eng::BoxCollider>()->size = {1.4f, 0.9f, 1.1f};
    addName(*stone, "Batu Mistis");
    scene.create("PenjagaBatu")->add<batuMistis>()->batuMisstis = stone;
}

} // namespace

DayAndNightControl* buildSky(eng::Scene& scene) {
    auto* clock = scene.create("DayAndNightControl")->add<DayAndNightControl>();
    clock->StartDay = true;
    clock->dawnColors = kDawn;
    clock->dayColors = kDay;
    clock->nightColors = kNight;

    if (eng::SceneObject* sun = scene.findByName("Matahari", true)) {
        // The light shines along its forward axis, so its disc stands behind it.
        sun->setPosition(skyCentre());
        skyBall(scene, *sun, "PiringanMatahari", -kSkyRadius, 16, {1, 0.93f, 0.7f, 1});
        clock->directionalLight = sun->get<eng::DirectionalLight>();
    }
    eng::SceneObject* pivot = scene.create("PorosBulan");
    pivot->setPosition(skyCentre());
    clock->moonState = pivot;
    clock->moon = skyBall(scene, *pivot, "Bulan", kSkyRadius, 11, {0.9f, 0.92f, 1, 1});
    clock->StarDome = starDome(scene);

    buildDaytimeStone(scene);
    auto* lamps = scene.create("LampuMalam")->add<LampuMalam>();
    lamps->lampu = scene.findByName(kNightLightsName, true);
    lamps->nyalakan = [&scene](bool night) { lightScenery(scene, night); };
    return clock;
}

} // namespace game
