/*
 * Puts together the ruined house, the boss's two story groups and the magician with his hairs,
 * mostly out of primitive shapes and a few shared meshes. buildHauntedHouse runs the helpers in
 * turn and joins their results: the two story groups reach the chapter through its fields, while
 * the hairs go to the magician's badutAjaib and so must exist before he is wired. Parts are placed
 * in the space of their house, tree or figure, so moving a parent takes its parts along.
 */
#include "game/town/haunted_house_town.hpp"

#include <string>

#include "engine/scene.hpp"
#include "engine/ui.hpp"
#include "game/core/tags.hpp"
#include "game/story/CHAPTER1.hpp"
#include "game/story/TarnoDanBimoDiRumahAngker.hpp"
#include "game/story/badutAjaib.hpp"
#include "game/story/tarnoDiRumahAngker.hpp"
#include "game/town/labels.hpp"
#include "game/town/look_kit.hpp"
#include "game/town/story_figures.hpp"
#include "game/town/story_places.hpp"
#include "game/town/town_layout.hpp"
#include "game/town/town_textures.hpp"

namespace game {

namespace {
using eng::Shape;
using eng::Vec3;
using looks::material;
using story_town::addFigure;
using story_town::FigureLook;
using namespace story_town::people;
namespace L = layout;
namespace T = textures;

// The places below take their y from this, so house, figures and hairs stay on the ground if its
// level changes.
constexpr float g = L::kGroundTop;

// The house faces the shop (+z); the boss waits on the path in front of it.
const Vec3 kHouse{-466.0f, g, -566.0f};
// Width, height and depth: around kHouse the walls span x -472 to -460 and z -570.5 to -561.5. The
// roof and the front face are derived from this size, but the window columns, fence, trees and
// stones use fixed offsets, which have to be moved by hand if the house grows.
const Vec3 kHouseSize{12.0f, 5.5f, 9.0f};
// Both groups stand 8.5 in front of the house's centre: clear of the porch, which ends 6.95 out,
// and inside the fence at 9.5.
const Vec3 kBossAtHouse{-468.0f, g, -557.5f};
const Vec3 kPairAtHouse{-464.5f, g, -557.5f};
// The magician on the south pavement, a short walk east of the shop.
const Vec3 kMagician{-395.0f, g, -472.5f};

const FigureLook kMagicianLook{{0.88f, 0.18f, 0.25f, 1}, {0.2f, 0.3f, 0.8f, 1}, {0.97f, 0.94f, 0.9f, 1}, {1.0f, 0.4f, 0.1f, 1}};

// Where the red hairs lie: by trees, houses and corners all over the town.
const Vec3 kHairs[] = {
    {-441.5f, g, -441.0f}, {-386.5f, g, -421.5f}, {-301.5f, g, -431.5f}, {-331.5f, g, -501.5f}, {-471.5f, g, -521.5f},
    {-459.0f, g, -558.5f}, {-471.5f, g, -446.5f}, {-345.0f, g, -388.0f}, {-415.0f, g, -491.5f}, {-288.0f, g, -470.0f},
};

/// The ruin: dark walls, a sagging roof, boarded windows, a door ajar, and
/// a broken fence, dead trees and gravestones in front.
void buildHouseBody(eng::Scene& scene) {
    eng::SceneObject* house = scene.create("RumahAngker");
    house->setPosition(kHouse);
    // The half turn flips x as well as z: a window at local x 3.6 on the front face, z -4.55, ends
    // up at world x -469.6, z -561.45.
    house->setLocalEulerAngles({0, 180, 0});   // its front (-z at rest) faces the shop
    const auto walls = material("TembokRumahAngker", {0.34f, 0.32f, 0.36f, 1}, T::plaster(), 0.5f);
    // Raised by half its height so that the walls start at the ground. The other pieces go through
    // looks::addPart, which adds a mesh but no collider.
    eng::SceneObject* body = story_places::addSolid(scene, *house, "BadanRumahAngker", {0, kHouseSize.y / 2, 0}, kHouseSize, walls);
    addName(*body, "Rumah Angker");
    // The outline is one wide, one high and one long, so the part's size gives the roof's real
    // measures: 10 across, 3.2 high and 12.8 long. The 90 degree turn lays that length along the
    // house's width. Being static, the mesh is made on the first call and then reused.
    static const auto prism = eng::share(eng::extrude({{-0.5f, 0}, {0.5f, 0}, {0, 1}}, 1));
    looks::addPart(scene, *house, "Atap",
                   {prism, Shape::Box, {0, kHouseSize.y, 0}, {kHouseSize.z + 1.0f, 3.2f, kHouseSize.x + 0.8f}, {4, 90, 0}},
                   material("AtapRumahAngker", {0.17f, 0.15f, 0.2f, 1}, T::roofTiles(), 0.8f));
    looks::addPart(scene, *house, "Cerobong", {nullptr, Shape::Box, {3.5f, kHouseSize.y + 2.2f, 1.5f}, {0.9f, 2.0f, 0.9f}, {0, 0, 8}},
                   material("CerobongAngker", {0.3f, 0.22f, 0.2f, 1}, T::brick(), 0.5f));
    // The front wall lies at -4.5; 0.05 further out keeps the flat pieces from sharing its plane
    // and flickering.
    const float front = -kHouseSize.z / 2 - 0.05f;
    const auto boards = material("PapanAngker", {0.4f, 0.3f, 0.22f, 1}, T::wood(), 0);
    const auto dark = material("JendelaGelap", {0.04f, 0.05f, 0.05f, 1});
    const auto glow = material("CahayaHantu", {0.45f, 0.95f, 0.6f, 1}, nullptr, 0, 1);   // a faint light within
    looks::addPart(scene, *house, "Pintu", {nullptr, Shape::Box, {0.4f, 1.15f, front - 0.25f}, {1.2f, 2.3f, 0.1f}, {0, 35, 0}}, boards);
    looks::addPart(scene, *house, "Ambang", {nullptr, Shape::Box, {0, 1.15f, front + 0.01f}, {1.2f, 2.3f, 0.04f}}, dark);
    for (float side : {-1.0f, 1.0f}) {
        const float wx = side * 3.6f;
        for (float wy : {1.7f, 4.0f}) {
            // Lights one window of the four: the upper one at local x 3.6.
            const bool lit = side > 0 && wy > 2;
            looks::addPart(scene, *house, "Jendela", {nullptr, Shape::Box, {wx, wy, front}, {1.6f, 1.2f, 0.05f}}, lit ? glow : dark);
            // Two crossed boards for each window. Their backs lie at front - 0.035 and the pane's
            // face at front - 0.025, so they clear it by 0.01.
            for (float tilt : {-22.0f, 18.0f})
                looks::addPart(scene, *house, "PapanJendela", {nullptr, Shape::Box, {wx, wy, front - 0.06f}, {1.9f, 0.2f, 0.05f}, {0, 0, tilt}}, boards);
        }
    }
    // The porch and its leaning posts.
    looks::addPart(scene, *house, "Teras", {nullptr, Shape::Box, {0, 0.1f, front - 1.2f}, {5.0f, 0.2f, 2.4f}}, boards);
    for (float side : {-1.0f, 1.0f})
        looks::addPart(scene, *house, "Tiang", {nullptr, Shape::Box, {side * 2.3f, 1.3f, front - 2.2f}, {0.18f, 2.6f, 0.18f}, {0, 0, side * 5}}, boards);
    // A broken picket fence, gaps and all.
    const auto fence = material("PagarAngker", {0.3f, 0.26f, 0.22f, 1}, T::wood(), 0);
    for (int i = 0; i < 15; ++i) {
        // Pickets stand one apart from x -7 to 7. Skipping 6, 7 and 8 leaves out x -1, 0 and 1,
        // which opens the gate from -2 to 2; skipping 11 leaves a hole at x 4.
        if (i == 6 || i == 7 || i == 8 || i == 11) continue;   // the gate's gap and a missing picket
        const float x = -7.0f + static_cast<float>(i);
        // i % 3 - 1 runs through -1, 0 and 1, so neighbouring pickets lean -9, 0 and 9 degrees in
        // turn.
        looks::addPart(scene, *house, "Pagar", {nullptr, Shape::Box, {x, 0.55f, -9.5f}, {0.12f, 1.1f, 0.08f}, {0, 0, (i % 3 - 1) * 9.0f}}, fence);
    }
    // Dead trees and gravestones.
    const auto deadWood = material("PohonMati", {0.25f, 0.22f, 0.2f, 1}, T::wood(), 0);
    for (float side : {-1.0f, 1.0f}) {
        eng::SceneObject* tree = scene.create("PohonMati", house);
        tree->setLocalPosition({side * 8.5f, 0, -4.0f});
        looks::addPart(scene, *tree, "Batang", {nullptr, Shape::Cylinder, {0, 2.2f, 0}, {0.35f, 4.4f, 0.35f}}, deadWood);
        for (int b = 0; b < 3; ++b) {
            // The branches sit at heights 2.6, 3.3 and 4.0 and lean -45, 45 and -45 degrees. Each
            // is shifted 0.5 to the side its top leans towards, so that its lower end stays near
            // the trunk.
            const float y = 2.6f + 0.7f * static_cast<float>(b), lean = (b % 2 ? 1.0f : -1.0f) * 45;
            looks::addPart(scene, *tree, "Dahan", {nullptr, Shape::Box, {lean > 0 ? -0.5f : 0.5f, y, 0}, {0.12f, 1.6f, 0.12f}, {0, b * 60.0f, lean}}, deadWood);
        }
    }
    const auto stone = material("Nisan", {0.55f, 0.55f, 0.58f, 1});
    static const auto slab = eng::share(eng::roundedBox({0.7f, 1.0f, 0.18f}, 0.12f, 3));
    // The stones step sideways and back from x 5, z -7 to x 7.6, z -5.8, tilted -6, 0 and 6
    // degrees.
    for (int i = 0; i < 3; ++i)
        looks::addPart(scene, *house, "Nisan", {slab, Shape::Box, {5.0f + i * 1.3f, 0.45f, -7.0f + i * 0.6f}, {1, 0.9f, 1}, {i * 6.0f - 6, 10.0f * i, 0}}, stone);
}

/// The magician: a clown's red nose and a tall black hat.
void dressMagician(eng::Scene& scene, eng::SceneObject& root) {
    const auto black = material("TopiSulap", {0.05f, 0.05f, 0.06f, 1});
    // The crown spans y 1.95 to 2.35 and the brim ends at 1.95, so the two meet without a gap.
    // Move them together.
    looks::addPart(scene, root, "TopiSulap", {nullptr, Shape::Cylinder, {0, 2.15f, 0}, {0.34f, 0.4f, 0.34f}}, black);
    looks::addPart(scene, root, "PinggirTopi", {nullptr, Shape::Cylinder, {0, 1.93f, 0}, {0.55f, 0.04f, 0.55f}}, black);
    looks::addPart(scene, root, "HidungBadut", {nullptr, Shape::Sphere, {0, 1.7f, 0.14f}, eng::Vec3(0.09f)},
                   material("HidungBadut", {0.95f, 0.1f, 0.1f, 1}));
    looks::addPart(scene, root, "Tongkat", {nullptr, Shape::Box, {0.33f, 1.0f, 0.15f}, {0.04f, 0.5f, 0.04f}, {40, 0, 0}}, black);
}

/// The ten red hairs, hidden until the magician asks for them.
eng::SceneObject* buildHairs(eng::Scene& scene) {
    // The hairs share one parent, so a single setActive call on the group governs them all, and
    // one pointer is enough for badutAjaib.
    eng::SceneObject* group = scene.create("RambutMerah");
    const auto red = material("RambutMerah", {0.95f, 0.12f, 0.08f, 1}, nullptr, 0, 0.6f);   // glows a little, to be found
    int i = 0;
    for (Vec3 at : kHairs) {
        eng::SceneObject* hair = story_places::addLooseItem(scene, group, "Rambut" + std::to_string(i++), tags::rambut,
                                                            at + Vec3{0, 0.2f, 0}, {0.4f, 0.2f, 0.4f}, "Rambut Merah");
        // The curls share a centre and fan out by 30 degrees, each rolled by half its turn: -15, 0
        // and 15.
        for (float turn : {-30.0f, 0.0f, 30.0f})   // a tuft of three curls
            looks::addPart(scene, *hair, "Helai", {nullptr, Shape::Box, {0, 0, 0}, {0.08f, 0.16f, 0.4f}, {0, turn, turn / 2}}, red);
    }
    group->setActive(false);
    return group;
}
} // namespace

void buildHauntedHouse(eng::Scene& scene, CHAPTER1& chapter) {
    buildHouseBody(scene);

    auto boss = addFigure(scene, "TarnoDiRumahAngker", kBossAtHouse, 0, kBossLook, "Tarno smoke", false);
    // The wiring lambdas in this function capture its locals by reference, so they are valid only
    // until it returns and must not be stored for later.
    boss.root->addWired<tarnoDiRumahAngker>([&](tarnoDiRumahAngker& t) { t.chat = boss.chat; });
    chapter.tarnoDiRumahAngker = boss.root;

    auto pair = addFigure(scene, "BimoRumahAngker", kPairAtHouse, 0, kBossLook, "Tarno & Bimo", false);
    story_town::addCompanion(scene, *pair.root, {1.1f, 0, 0.2f}, -30, kDeputyStanding);
    pair.root->addWired<TarnoDanBimoDiRumahAngker>([&](TarnoDanBimoDiRumahAngker& t) { t.chat = pair.chat; });
    chapter.bimoRumahAngker = pair.root;

    eng::SceneObject* hairs = buildHairs(scene);
    auto magician = addFigure(scene, "BadutAjaib", kMagician, 0, kMagicianLook, "Badut Ajaib", true);
    dressMagician(scene, *magician.root);
    magician.root->addWired<badutAjaib>([&](badutAjaib& b) {
        b.chat = magician.chat;
        b.rambutOBJ = hairs;
    });
}

} // namespace game
