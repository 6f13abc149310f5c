/*
 * Builds the town's visible dressing in code: street, shop front and fittings, houses, trees,
 * lamps, fences, benches, clouds and coins. buildScenery runs the builders in turn. Several of
 * them look up objects by name, such as the ground, counter, shelves, pickups and sun, so those
 * must already be in the scene; a failed lookup skips that piece. New things mostly get a root
 * object at a world position, with parts hung on it in local coordinates. Lamp light gathers in
 * one named group that starts inactive, and lightScenery later finds that group and the clouds by
 * name to switch between day and night.
 */
#include "game/town/town_scenery.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio.hpp"
#include "engine/nav/nav_box.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/scene.hpp"
#include "game/decor/BurstPuff.hpp"
#include "game/decor/CloudGlow.hpp"
#include "game/decor/MenuCamera.hpp"
#include "game/decor/Spin.hpp"
#include "game/shell/ShadowSetting.hpp"
#include "game/town/look_kit.hpp"
#include "game/town/town_layout.hpp"
#include "game/town/town_textures.hpp"

namespace game {

namespace {

namespace L = layout;
namespace T = textures;
using eng::Vec3;
using looks::material;
using looks::Part;

// The street's centre line lies 0.4 to the -z side of the shop door's centre, which is at z
// -462.5.
constexpr float kStreetZ = -462.9f;
// The street begins at -421.28, flush with the outer face of the wall over the shop door, and runs
// to -262, so it is 159.28 long.
constexpr float kStreetFromX = L::kShopMaxX + 0.3f, kStreetToX = -262.0f;
constexpr float kStreetWidth = 8.0f, kPavementWidth = 2.6f;
constexpr const char* kNightLights = kNightLightsName;
// Names the clouds' root, which lightScenery looks up. The puffs under it are named "Awan0",
// "Awan1" and so on, so they never match this exact name.
constexpr const char* kCloudsName = "Awan";

/// Gives a fixed object of the town a texture over its colour.
void dress(eng::Scene& scene, const char* name, const T::TexturePtr& texture, float tiling, bool castShadows = true) {
    eng::SceneObject* o = scene.findByName(name, true);
    // A missing object is skipped silently, so renaming a fixed object elsewhere loses its texture
    // without any error.
    if (!o) return;
    std::vector<eng::MeshRenderer*> meshes;
    o->getAllInChildren(meshes);
    for (auto* mesh : meshes) {
        // A mesh with no material is left wholly alone: it keeps its own castShadows setting too.
        if (!mesh->material) continue;
        // Works on a copy, because materials are held by shared pointer: writing the texture into
        // the original would change each other mesh that uses it.
        auto m = std::make_shared<eng::Material>(*mesh->material);
        m->texture = texture;
        m->worldTiling = tiling;
        mesh->material = m;
        mesh->castShadows = castShadows;
    }
}

// Matches the fixed objects by exact name, so the names here must follow the ones they are created
// with. Tiling is passed per object; the ground has the lowest value, 0.2, and the wooden tops the
// highest, 0.8.
void dressFixedGeometry(eng::Scene& scene) {
    // Flat ground only receives shadows: nothing lies under it to shade.
    dress(scene, "Ground", T::grass(), 0.2f, false);
    dress(scene, "LantaiToko", T::floorTiles(), 0.5f, false);
    for (const char* wall : {"TembokBarat", "TembokUtara", "TembokSelatan", "TembokTimur1", "TembokTimur2"})
        dress(scene, wall, T::plaster(), 0.4f);
    // The roof lets the daylight in: the shop is lit as if by its windows and lamps.
    dress(scene, "AtapToko", T::roofTiles(), 0.5f, false);
    dress(scene, "MejaPC", T::wood(), 0.8f);
    dress(scene, "Kasir", T::wood(), 0.8f);
    // The old street is switched off, not removed, so a lookup that reaches inactive objects can
    // still find it.
    if (eng::SceneObject* street = scene.findByName("Street", true)) street->setActive(false);   // the new street replaces it
}

/// A soft shade on the floor under and around what stands on it: the cheap
/// stand-in for the light a room's corners and feet lose.
void addFloorShade(eng::Scene& scene, eng::SceneObject& parent, Vec3 foot, float width, float depth, float yaw = 0) {
    looks::addGroundShade(scene, parent, foot, width, depth, false, yaw);
}

// Makes an object without a parent, so its local position is its world position. `yaw` is in
// degrees about y; at zero the rotation is left as created.
eng::SceneObject* root(eng::Scene& scene, const std::string& name, Vec3 position, float yaw = 0) {
    eng::SceneObject* o = scene.create(name);
    o->setLocalPosition(position);
    if (yaw != 0) o->setLocalEulerAngles({0, yaw, 0});
    return o;
}

void buildStreet(eng::Scene& scene) {
    // The root sits in the middle of the street, at x -341.64, so parts along it run from -length
    // / 2 to length / 2, which is 79.64 to each side.
    const float length = kStreetToX - kStreetFromX, cx = (kStreetFromX + kStreetToX) / 2;
    const float y = L::kGroundTop;
    eng::SceneObject* street = root(scene, "Jalan", {cx, y, kStreetZ});
    // The flat layers are stacked by height so that no two tops coincide where they overlap: the
    // road's top is 0.02 above the ground, the paint's 0.03, the forecourt's 0.06, the pavement's
    // 0.08 and the kerb's 0.1. Keep these steps apart when changing a thickness, or the surfaces
    // flicker through each other.
    const auto road = material("Aspal", {0.42f, 0.43f, 0.46f, 1}, T::asphalt(), 0.25f);
    looks::addMeshTo(*street, {nullptr, eng::Shape::Box, {0, 0.01f, 0}, {length, 0.02f, kStreetWidth}}, road);
    // Dashed centre line and the kerbs with their pavements.
    const auto paint = material("Marka", {0.95f, 0.93f, 0.85f, 1});
    // Dashes are 3 long on a step of 6, so the gaps are 3 as well. The first is centred 2 in from
    // the street's start; the forecourt lies higher and covers it.
    for (float x = -length / 2 + 2; x < length / 2 - 2; x += 6)
        looks::addPart(scene, *street, "Marka", {nullptr, eng::Shape::Box, {x, 0.025f, 0}, {3, 0.01f, 0.18f}}, paint);
    const auto slabs = material("Trotoar", {0.78f, 0.76f, 0.72f, 1}, T::pavement(), 0.6f);
    const auto kerb = material("Kerb", {0.6f, 0.6f, 0.62f, 1});
    for (float side : {-1.0f, 1.0f}) {
        // With a road 8 wide and a pavement 2.6 wide, z is 5.3 to either side, so the slabs run
        // from 4 to 6.6 off the centre line. The kerb takes the first 0.16 of that and shows
        // because it stands 0.02 higher.
        const float z = side * (kStreetWidth / 2 + kPavementWidth / 2);
        looks::addPart(scene, *street, "Trotoar", {nullptr, eng::Shape::Box, {0, 0.04f, z}, {length, 0.08f, kPavementWidth}}, slabs);
        looks::addPart(scene, *street, "Kerb",
                       {nullptr, eng::Shape::Box, {0, 0.05f, side * (kStreetWidth / 2 + 0.08f)}, {length, 0.1f, 0.16f}}, kerb);
    }
    // The shop's forecourt joins the pavement to the door.
    looks::addPart(scene, *street, "Pelataran",
                   {nullptr, eng::Shape::Box, {kStreetFromX - cx + 2.5f, 0.03f, 0}, {5, 0.06f, 16}},
                   slabs);
    // Flat on the ground: they take shadows but cast none worth drawing.
    std::vector<eng::MeshRenderer*> flat;
    // Gathered after the last part is added; a part added below this point would keep its default
    // shadow setting.
    street->getAllInChildren(flat);
    for (auto* mesh : flat) mesh->castShadows = false;
}

void buildShopFront(eng::Scene& scene) {
    // The origin is the outer face of the east wall, on the ground, at the middle of the door:
    // local +x points to the street and z is measured from the door's centre.
    const float x = L::kShopMaxX + 0.3f, y = L::kGroundTop;
    const float doorZ = (L::kShopDoorMinZ + L::kShopDoorMaxZ) / 2;
    eng::SceneObject* front = root(scene, "MukaToko", {x, y, doorZ});
    // The wall above the door, up to the roof (out of reach: looks only).
    const float lintel = 3.4f;
    // Fills the gap from 3.4 up to the wall's height of 7.5: a box 4.1 high centred at 5.45. Its x
    // of -0.15 and thickness of 0.3 put it between kShopMaxX and the front's origin.
    looks::addPart(scene, *front, "AtasPintu",
                   {nullptr, eng::Shape::Box, {-0.15f, (lintel + L::kShopWallHeight) / 2, 0},
                    {0.3f, L::kShopWallHeight - lintel, L::kShopDoorMaxZ - L::kShopDoorMinZ}},
                   material("AtasPintu", {0.93f, 0.89f, 0.78f, 1}, T::plaster(), 0.4f));
    // The name over the door.
    const auto board = material("PapanNama", {1, 1, 1, 1}, T::sign("LAPAKRIA", {0.75f, 0.12f, 0.12f, 1}, {1, 0.95f, 0.8f, 1}, 640, 128),
                                0, 0.35f);
    // The board's 9 by 1.8 has the same 5 to 1 proportion as the sign's 640 by 128. Change both
    // together or the letters stretch.
    looks::addPart(scene, *front, "PapanNama", {nullptr, eng::Shape::Box, {0.12f, 5.6f, 0}, {0.18f, 1.8f, 9}}, board);
    // A striped awning over the door.
    const auto awning = material("Kanopi", {0.2f, 0.55f, 0.45f, 1});
    looks::addPart(scene, *front, "Kanopi", {nullptr, eng::Shape::Box, {0.9f, 3.7f, 0}, {1.8f, 0.12f, 6.4f}, {0, 0, -12}}, awning);
    // The door frame.
    const auto frame = material("Kusen", {0.95f, 0.95f, 0.92f, 1});
    // The posts are centred at 2.6 and 0.25 wide, so their inner edges, at 2.475, just cover the
    // ends of the 5 wide door gap. The bar across the top is 5.45 long to reach both outer edges.
    for (float side : {-1.0f, 1.0f})
        looks::addPart(scene, *front, "Kusen", {nullptr, eng::Shape::Box, {0.05f, 1.6f, side * 2.6f}, {0.25f, 3.2f, 0.25f}}, frame);
    looks::addPart(scene, *front, "Kusen", {nullptr, eng::Shape::Box, {0.05f, 3.25f, 0}, {0.25f, 0.25f, 5.45f}}, frame);
    // Shop windows either side, lit from within.
    const auto glass = material("Kaca", {0.55f, 0.7f, 0.8f, 1}, nullptr, 0, 0.3f);
    // Each window's centre is 3.6 in from an end of the shop. Taking off doorZ turns the world z
    // into the front's local z, giving -6.28 and 5.53.
    for (float z : {L::kShopMinZ + 3.6f - doorZ, L::kShopMaxZ - 3.6f - doorZ}) {
        looks::addPart(scene, *front, "Bingkai", {nullptr, eng::Shape::Box, {0.02f, 2.1f, z}, {0.1f, 2.3f, 4.8f}}, frame);
        // The pane reaches 0.09 out and its backing frame 0.07, so the glass stands in front and
        // the frame shows as a border 0.15 wide round it.
        looks::addPart(scene, *front, "Kaca", {nullptr, eng::Shape::Box, {0.06f, 2.1f, z}, {0.06f, 2.0f, 4.5f}}, glass);
    }
    // A light ceiling under the roof, and lamps in it.
    const auto ceiling = material("Plafon", {0.96f, 0.95f, 0.92f, 1}, T::floorTiles(), 0.4f, 0.25f);
    eng::MeshRenderer* plafon = looks::addMeshTo(
        *root(scene, "Plafon", {(L::kShopMinX + L::kShopMaxX) / 2, L::kGroundTop + L::kShopWallHeight - 0.02f, (L::kShopMinZ + L::kShopMaxZ) / 2}),
        {nullptr, eng::Shape::Box, {0, 0, 0}, {L::kShopMaxX - L::kShopMinX, 0.04f, L::kShopMaxZ - L::kShopMinZ}}, ceiling);
    // The ceiling lies under the roof, which casts no shadow either; if this one did, it would
    // shut the daylight out of the shop again.
    plafon->castShadows = false;
    const auto lamp = material("LampuToko", {1, 0.98f, 0.9f, 1}, nullptr, 0, 1);
    // The group starts at the origin so that the lamps below can be given in world coordinates. It
    // is moved to the room's centre further down.
    eng::SceneObject* lamps = root(scene, "LampuToko", {0, 0, 0});
    // Runs from x -455.78 in steps of 6 to -425.78, which is six columns in two rows: twelve
    // lamps.
    for (float lx = L::kShopMinX + 4; lx < L::kShopMaxX - 2; lx += 6)
        for (float lz : {-468.0f, -458.0f})
            looks::addPart(scene, *lamps, "Lampu",
                           {nullptr, eng::Shape::Box, {lx, L::kGroundTop + L::kShopWallHeight - 0.1f, lz}, {2.4f, 0.08f, 0.35f}}, lamp);
    std::vector<eng::MeshRenderer*> meshes;
    lamps->getAllInChildren(meshes);
    for (auto* mesh : meshes) mesh->castShadows = false;
    // What the lamps light: the room inside the walls, from the floor to the ceiling.
    auto* room = lamps->add<eng::LightVolume>();
    // The light volume lights the space round its own object, so the group has to move to the
    // middle of the room, here (-440.68, 8.85, -462.875).
    lamps->setLocalPosition({(L::kShopMinX + L::kShopMaxX) / 2, L::kGroundTop + L::kShopWallHeight / 2 - 0.1f,
                            (L::kShopMinZ + L::kShopMaxZ) / 2});
    // Moving the group carried the lamps along, so each gets the group's position taken off again.
    // The first, meant for (-455.78, 12.6, -468), ends at the local (-15.1, 3.75, -5.125). This
    // must run once, after the move, and holds only while the group has no rotation or scale.
    // `lamp` here is a child object and hides the material of that name.
    for (const auto& lamp : lamps->children()) lamp->setLocalPosition(lamp->localPosition() - lamps->localPosition());
    // The west and east walls' inner faces reach past the room's ends by the
    // walls' thickness; eastwards the street begins just past the room.
    room->size = {L::kShopMaxX - L::kShopMinX, L::kShopWallHeight + 0.2f, L::kShopMaxZ - L::kShopMinZ + 0.6f};
    // The volume is 7.7 high round y 8.85, so it spans 5.0 to 12.7: from 0.2 under the floor up to
    // the top of the walls.
    room->color = {1, 0.93f, 0.8f, 1};
    room->intensity = 0.42f;
    room->fade = 0.2f;
}

// One row of the house table in buildHouse's terms. `size` leaves out the roof, which adds 45% of
// the body's height on top and overhangs the body.
struct House {
    Vec3 at;      ///< foot centre
    Vec3 size;    ///< body
    float yaw;    ///< 0: the front faces -z
    eng::Color wall, roof;
};

// The root stands at the foot's centre and the parts are local to it, so `yaw` turns walls,
// collider, roof and door together. `index` goes into the name, so it must be unique, and it picks
// the wall texture: brick when odd, plaster when even.
void buildHouse(eng::Scene& scene, const House& h, int index) {
    eng::SceneObject* house = root(scene, "Rumah" + std::to_string(index), h.at, h.yaw);
    const auto walls = material("TembokRumah", h.wall, index % 2 ? T::brick() : T::plaster(), 0.5f);
    looks::addMeshTo(*house, {nullptr, eng::Shape::Box, {0, h.size.y / 2, 0}, h.size}, walls);
    // Solid, and cut out of the walkers' ground like the shop's walls.
    auto* body = house->add<eng::BoxCollider>();
    // Collider and nav obstacle take the same box as the drawn body, raised by half its height
    // because the origin is at the foot. The roof and its overhang are in neither.
    body->size = h.size;
    body->center = {0, h.size.y / 2, 0};
    auto* cut = house->add<eng::NavObstacle>();
    cut->size = h.size;
    cut->center = body->center;
    // A soft shade round its foot.
    addFloorShade(scene, *house, {0, 0.02f, 0}, h.size.x + 1.6f, h.size.z + 1.6f);
    // A pitched roof: a prism along x.
    static const auto prism = eng::share(eng::extrude({{-0.5f, 0}, {0.5f, 0}, {0, 1}}, 1));
    const auto roof = material("AtapRumah", h.roof, T::roofTiles(), 0.8f);
    // The prism's profile lies in its x and y and its length along z, so after the 90 degree turn
    // its x scale spans the house's depth and its z scale the width. A 9 by 4.5 by 7 body gets a
    // scale of (8, 2.025, 9.8), which puts the ridge 6.525 above the foot.
    looks::addPart(scene, *house, "Atap",
                   {prism, eng::Shape::Box, {0, h.size.y, 0}, {h.size.z + 1.0f, h.size.y * 0.45f, h.size.x + 0.8f}, {0, 90, 0}}, roof);
    // Door and windows on the front face.
    const float front = -h.size.z / 2 - 0.04f;
    const auto door = material("PintuRumah", looks::shade(h.roof, -0.3f), T::wood(), 0);
    looks::addPart(scene, *house, "Pintu", {nullptr, eng::Shape::Box, {0, 1.1f, front}, {1.2f, 2.2f, 0.1f}}, door);
    const auto glass = material("JendelaRumah", {0.5f, 0.62f, 0.75f, 1}, nullptr, 0, 0.2f);
    const auto sill = material("Kusen", {0.95f, 0.95f, 0.92f, 1});
    for (float side : {-1.0f, 1.0f}) {
        // On a 9 wide house the windows sit 2.52 off the middle, so a 1.7 wide frame runs from
        // 1.67 to 3.37: clear of the door's edge at 0.6 and of the corner at 4.5.
        const float wx = side * h.size.x * 0.28f;
        looks::addPart(scene, *house, "Kusen", {nullptr, eng::Shape::Box, {wx, 1.8f, front}, {1.7f, 1.4f, 0.08f}}, sill);
        // Set 0.03 further out than the frame, so the pane's face ends 0.02 in front of it and is
        // not hidden inside.
        looks::addPart(scene, *house, "Jendela", {nullptr, eng::Shape::Box, {wx, 1.8f, front - 0.03f}, {1.5f, 1.2f, 0.06f}}, glass);
    }
}

void buildTree(eng::Scene& scene, Vec3 at, float height, int index) {
    // The profile is one unit high with its foot at 0, so the y scale in the mesh below is the
    // trunk's height. The mesh is built on the first call and shared by later trees.
    static const auto trunkMesh = eng::share(eng::lathe({{0.0f, 0}, {0.22f, 0}, {0.22f, 0}, {0.15f, 0.6f}, {0.12f, 1}, {0, 1}}, 10));
    static const auto crownMesh = eng::share(eng::lathe(
        {{0, -0.5f}, {0.3f, -0.45f}, {0.48f, -0.2f}, {0.5f, 0.05f}, {0.42f, 0.3f}, {0.25f, 0.45f}, {0, 0.5f}}, 14));
    // Turns each tree by a fixed amount from its index, so neighbours look different yet the town
    // comes out the same each time. Index 8 gives 376 % 360, which is 16 degrees.
    eng::SceneObject* tree = root(scene, "Pohon" + std::to_string(index), at, static_cast<float>(index * 47 % 360));
    static const auto bark = material("Kulit", {0.42f, 0.3f, 0.2f, 1}, T::wood(), 0);
    looks::addMeshTo(*tree, {trunkMesh, eng::Shape::Box, {0, 0, 0}, {1, height * 0.55f, 1}}, bark);
    const eng::Color leaves[] = {{0.25f, 0.5f, 0.22f, 1}, {0.32f, 0.56f, 0.2f, 1}, {0.2f, 0.45f, 0.28f, 1}};
    const auto leaf = material("Daun", leaves[index % 3], T::grass(), 0);
    // The crown mesh is one unit across, so its scales are full sizes. At height 4.2, r is 1.89:
    // the trunk ends at 2.31, inside the lower crown, which spans about 1.38 to 3.83. The upper
    // crown tops out near 4.42, about 5% over `height`.
    const float r = height * 0.45f;
    looks::addPart(scene, *tree, "Daun", {crownMesh, eng::Shape::Box, {0, height * 0.62f, 0}, {r * 1.6f, r * 1.3f, r * 1.6f}}, leaf);
    looks::addPart(scene, *tree, "Daun", {crownMesh, eng::Shape::Box, {r * 0.3f, height * 0.85f, -r * 0.2f}, {r, r * 0.9f, r}}, leaf);
    // The crown keeps the sky's light off the ground round the trunk.
    looks::addGroundShade(scene, *tree, {0, 0.04f, 0}, r * 1.5f, r * 1.5f, true);
}

/// The pools of light the lamps throw at night, in one group the sky's
/// time of day shows or hides.
eng::SceneObject* nightLights(eng::Scene& scene) {
    // Finds the group or makes it on first use. It is inactive from the start, so the lookup has
    // to reach inactive objects; otherwise each call would make a second group and lightScenery
    // would switch just one of them.
    eng::SceneObject* group = scene.findByName(kNightLights, true);
    if (!group) {
        group = scene.create(kNightLights);
        // The town starts in daylight; lightScenery turns the group on.
        group->setActive(false);
    }
    return group;
}

/// A lamp's light at night, from `height` over a point of the ground: a soft
/// pool on the ground, and a light on the people and things round it.
void addLampLight(eng::Scene& scene, Vec3 ground, float height, float radius, float intensity) {
    static const auto glow = material("CahayaLampu", {1, 0.85f, 0.55f, 0.85f}, T::radialFade(), 0, 1);
    // The pool is placed in the group's local space but the light below in world space, so the two
    // agree only while the group stays unmoved. The 0.1 lift keeps the pool above the pavement
    // slabs, whose top is at 0.08.
    eng::MeshRenderer* pool = looks::addPart(scene, *nightLights(scene), "Cahaya",
                                             {looks::disc(), eng::Shape::Box, ground + Vec3(0, 0.1f, 0), {2 * radius, 1, 2 * radius}}, glow);
    pool->castShadows = false;
    eng::SceneObject* light = scene.create("CahayaLampu", nightLights(scene));
    light->setPosition(ground + Vec3(0, height, 0));
    auto* lamp = light->add<eng::PointLight>();
    lamp->color = {1, 0.82f, 0.55f, 1};
    // The sum is longer than the slanted way from the light to the pool's edge, so the edge is
    // still within reach: a street lamp has 4.2 + 3.2 = 7.4 against a slant of about 5.3.
    lamp->range = height + radius;
    lamp->intensity = intensity;
}

// The arm reaches along local +z, so `yaw` must turn +z towards the road. `at` is the foot of the
// post.
void buildLamp(eng::Scene& scene, Vec3 at, float yaw, int index) {
    static const auto postMesh =
        eng::share(eng::lathe({{0, 0}, {0.14f, 0}, {0.14f, 0}, {0.12f, 0.25f}, {0.06f, 0.3f}, {0.05f, 1}, {0, 1}}, 10));
    eng::SceneObject* lamp = root(scene, "LampuJalan" + std::to_string(index), at, yaw);
    static const auto metal = material("TiangLampu", {0.22f, 0.24f, 0.26f, 1});
    static const auto bulb = material("Bohlam", {1, 0.9f, 0.65f, 1}, nullptr, 0, 1);
    looks::addMeshTo(*lamp, {postMesh, eng::Shape::Box, {0, 0, 0}, {1, 4.6f, 1}}, metal);
    looks::addPart(scene, *lamp, "Lengan", {nullptr, eng::Shape::Box, {0, 4.55f, 0.6f}, {0.08f, 0.08f, 1.3f}}, metal);
    looks::addPart(scene, *lamp, "Kap", {nullptr, eng::Shape::Box, {0, 4.5f, 1.2f}, {0.45f, 0.14f, 0.6f}}, metal);
    looks::addPart(scene, *lamp, "Bohlam", {nullptr, eng::Shape::Box, {0, 4.41f, 1.2f}, {0.32f, 0.05f, 0.45f}}, bulb);
    looks::addGroundShade(scene, *lamp, {0, 0.1f, 0}, 0.8f, 0.8f, true);
    // Finds the point below the lamp's head by turning the arm's reach of 1.2 by the same yaw.
    // Keep it equal to the z of the head and bulb, or the light falls beside the lamp.
    const Vec3 under = at + eng::quatFromEuler({0, yaw, 0}) * Vec3(0, 0, 1.2f);
    // The light hangs at 4.2, just under the bulb at 4.41.
    addLampLight(scene, {under.x, at.y, under.z}, 4.2f, 3.2f, 1.2f);
}

// Meant for level ground: posts and rails use only the x and z of the way from `from` to `to`,
// while the rails' length would also count a difference in height.
void buildFence(eng::Scene& scene, Vec3 from, Vec3 to, int index) {
    eng::SceneObject* fence = root(scene, "Pagar" + std::to_string(index), from);
    static const auto paint = material("Pagar", {0.92f, 0.9f, 0.85f, 1}, T::wood(), 0);
    const Vec3 d = to - from;
    const float length = glm::length(d);
    // Posts are spread evenly so that the last one stands exactly at `to`; the spacing stretches
    // to fit. A length of 5 gives int(4.17) + 1 = 5 posts, 1.25 apart. The minimum of two also
    // keeps the division by posts - 1 from being by zero.
    const int posts = std::max(2, static_cast<int>(length / 1.2f) + 1);
    for (int i = 0; i < posts; ++i) {
        const Vec3 p = d * (static_cast<float>(i) / static_cast<float>(posts - 1));
        looks::addPart(scene, *fence, "Tiang", {nullptr, eng::Shape::Box, {p.x, 0.5f, p.z}, {0.1f, 1.0f, 0.1f}}, paint);
    }
    // The rail's long side is z, so the angle is measured from the z axis: a fence running along
    // +x gives atan2(12, 0), 90 degrees.
    const float yaw = glm::degrees(std::atan2(d.x, d.z));
    for (float h : {0.35f, 0.75f})
        looks::addPart(scene, *fence, "Palang", {nullptr, eng::Shape::Box, {d.x / 2, h, d.z / 2}, {0.05f, 0.1f, length}, {0, yaw, 0}},
                       paint);
}

/// The cash register on the counter, and price strips along the shop's shelf boards.
void buildShopFittings(eng::Scene& scene) {
    eng::SceneObject* counter = scene.findByName("Kasir", true);
    if (counter) {
        // The register is a root object placed from the counter's world position, not its child,
        // so moving the counter afterwards leaves it behind.
        eng::SceneObject* reg = root(scene, "MesinKasir", counter->position() + Vec3(0, 0.55f, -1.0f), -90);
        static const auto body = eng::share(eng::roundedBox({0.45f, 0.16f, 0.4f}, 0.03f, 2));
        static const auto screen = eng::share(eng::roundedBox({0.32f, 0.2f, 0.03f}, 0.01f, 1));
        const auto dark = material("Kasir", {0.18f, 0.19f, 0.22f, 1});
        looks::addMeshTo(*reg, {body, eng::Shape::Box, {0, 0.08f, 0}}, dark);
        looks::addPart(scene, *reg, "Laci", {nullptr, eng::Shape::Box, {0, 0.03f, -0.2f}, {0.4f, 0.05f, 0.02f}}, material("Laci", {0.5f, 0.5f, 0.55f, 1}));
        looks::addPart(scene, *reg, "Tiang", {nullptr, eng::Shape::Box, {0, 0.25f, 0.12f}, {0.04f, 0.2f, 0.04f}}, dark);
        looks::addPart(scene, *reg, "Layar", {screen, eng::Shape::Box, {0, 0.4f, 0.12f}, eng::Vec3(1), {-15, 0, 0}},
                       material("Layar", {0.3f, 0.8f, 0.6f, 1}, nullptr, 0, 0.8f));
    }
    const auto strip = material("StripHarga", {0.98f, 0.85f, 0.25f, 1});
    // Soft shade under the shop's shelves, the counter and the PC table.
    eng::SceneObject* shades = root(scene, "BayanganPerabot", {0, L::kGroundTop + 0.015f, 0});
    // These places are fixed numbers, not read from the furniture: x -452, -446 and -440 for the
    // three shelves. Moving a shelf, the counter or the table means changing them here as well.
    for (int r = 0; r < 3; ++r) addFloorShade(scene, *shades, {-452.0f + 6.0f * static_cast<float>(r), 0, -465}, 1.5f, 8.9f);
    addFloorShade(scene, *shades, {-425, 0, -468}, 2.1f, 4.9f);
    addFloorShade(scene, *shades, {-447.5f, 0, L::kPcGoodsRowStart.z}, 17.9f, 2.5f);
    // The shop's shelves take shadows and cast none: their thin boards would
    // cast jagged ones at the map's texel size.
    for (int r = 0; r < 3; ++r) {
        // Each shelf is made of separately named objects, and `get` looks at a single object, so
        // the parts are listed one by one. A new shelf part needs its name added here.
        const std::string name = "RakToko" + std::to_string(r);
        for (const std::string& part : {name, name + "Sisi0", name + "Sisi2", name + "Belakang", name + "Papan0",
                                        name + "Papan1", name + "Papan2"})
            if (eng::SceneObject* o = scene.findByName(part, true))
                if (auto* mesh = o->get<eng::MeshRenderer>()) mesh->castShadows = false;
    }
    // Posters on the inner walls.
    const struct {
        const char* text;
        eng::Color board, letters;
        Vec3 at;
        float yaw;
    } posters[] = {
        {"DISKON!", {0.95f, 0.8f, 0.15f, 1}, {0.75f, 0.1f, 0.1f, 1}, {-440, 3.6f, L::kShopMaxZ - 0.02f}, 0},
        {"BUKA TIAP HARI", {0.15f, 0.45f, 0.8f, 1}, {1, 1, 1, 1}, {-448, 4.2f, L::kShopMinZ + 0.02f}, 180},
        {"SELAMAT DATANG", {0.2f, 0.6f, 0.35f, 1}, {1, 0.97f, 0.85f, 1}, {L::kShopMinX + 0.02f, 4.0f, -462.5f}, 270},
        {"HARGA HEMAT", {0.85f, 0.2f, 0.45f, 1}, {1, 1, 1, 1}, {-428, 3.6f, L::kShopMaxZ - 0.02f}, 0},
    };
    int n = 0;
    for (const auto& p : posters) {
        // `at.y` counts from the ground top, while x and z are world coordinates. The 0.02 offsets
        // in the table leave a gap of 0.01 behind the 0.02 thick poster, so it does not flicker
        // against the wall.
        eng::SceneObject* poster = root(scene, "Poster" + std::to_string(n++), {p.at.x, L::kGroundTop + p.at.y, p.at.z}, p.yaw);
        // The poster's face is the box's -z side, turned towards the room.
        looks::addMeshTo(*poster, {nullptr, eng::Shape::Box, {0, 0, 0}, {3.2f, 0.8f, 0.02f}},
                         material("Poster", {1, 1, 1, 1}, T::sign(p.text, p.board, p.letters, 512, 128)))->castShadows = false;
    }
    for (int r = 0; r < 3; ++r)
        for (int b = 0; b < 3; ++b) {
            eng::SceneObject* board = scene.findByName("RakToko" + std::to_string(r) + "Papan" + std::to_string(b), true);
            if (!board) continue;
            auto* mesh = board->get<eng::MeshRenderer>();
            if (!mesh) continue;
            // The strip takes its place and length from the board's own mesh size: it sits against
            // the +x edge and runs the full depth, so it follows a change in shelf size.
            const eng::Vec3 s = mesh->size;
            looks::addPart(scene, *board, "StripHarga", {nullptr, eng::Shape::Box, {s.x / 2 + 0.01f, -0.02f, 0}, {0.02f, 0.07f, s.z}}, strip)
                ->castShadows = false;
        }
}

/// The money lying about the town: a spinning, glinting coin over each pickup
/// in place of its flat disc (the pickup's volume and behaviour stay as they are).
void dressMoney(eng::Scene& scene) {
    static const auto coin = eng::share(eng::lathe({{0, -0.5f}, {0.46f, -0.5f}, {0.5f, -0.4f}, {0.5f, 0.4f}, {0.46f, 0.5f}, {0, 0.5f}}, 18));
    const auto gold = material("Koin", {1, 0.8f, 0.25f, 1}, nullptr, 0, 0.35f);
    const auto face = material("KoinMuka", {0.95f, 0.65f, 0.1f, 1}, nullptr, 0, 0.25f);
    // Stops at the first number that is missing, so the pickups must be numbered from 0 without
    // gaps: with 0, 1 and 3 in the scene, 3 would keep its flat disc.
    for (int i = 0;; ++i) {
        eng::SceneObject* pickup = scene.findByName("UangTergeletak" + std::to_string(i), true);
        if (!pickup) break;
        if (auto* flat = pickup->get<eng::MeshRenderer>()) flat->enabled = false;
        // Hung under the pickup, so the coin moves and is hidden along with it. The spin turns
        // this child and leaves the pickup itself still.
        eng::SceneObject* spinner = scene.create("KoinBerputar", pickup);
        spinner->setLocalPosition({0, 0.55f, 0});
        spinner->add<Spin>();
        // The 90 degree turn about x stands the coin on its edge. The face disc is thicker, 0.1
        // against 0.08, so it shows on both sides of the coin.
        looks::addPart(scene, *spinner, "Koin", {coin, eng::Shape::Box, {0, 0, 0}, {0.5f, 0.08f, 0.5f}, {90, 0, 0}}, gold);
        looks::addPart(scene, *spinner, "KoinMuka", {nullptr, eng::Shape::Cylinder, {0, 0, 0}, {0.34f, 0.1f, 0.34f}, {90, 0, 0}}, face);
    }
}

/// A few soft clouds high over the town.
void buildClouds(eng::Scene& scene) {
    eng::SceneObject* sky = root(scene, kCloudsName, {0, 0, 0});
    auto* glow = sky->add<CloudGlow>();
    // The puffs share this one material and CloudGlow holds the same pointer, so a change it makes
    // there reaches the whole sky. Giving a puff its own copy would cut it off.
    const auto white = material("Awan", glow->dayColor, nullptr, 0, glow->dayGlow);
    glow->material = white;
    if (eng::SceneObject* sun = scene.findByName("Matahari", true)) {
        glow->sun = sun->get<eng::DirectionalLight>();
        // Takes the sun's intensity at this moment as its full strength, so the clouds must be
        // built before anything dims the sun. With no sun in the scene these fields keep their
        // defaults.
        if (glow->sun) glow->fullSun = glow->sun->intensity;
    }
    const struct {
        Vec3 at;
        float size;
    } clouds[] = {{{-420, 85, -300}, 60}, {{-330, 95, -320}, 45}, {{-250, 80, -420}, 55}, {{-240, 90, -560}, 50},
                  {{-360, 100, -660}, 65}, {{-480, 85, -650}, 45}, {{-560, 95, -520}, 60}, {{-560, 80, -380}, 50}};
    int i = 0;
    for (const auto& c : clouds) {
        // Each cloud is three flattened puffs.
        for (int k = 0; k < 3; ++k) {
            // For a cloud of size 60 the puffs sit at -27, 0 and 27 along x, 42, 60 and 42 wide,
            // with the middle one raised by 4. They overlap and read as one shape.
            const float dx = (static_cast<float>(k) - 1) * c.size * 0.45f, s = c.size * (k == 1 ? 1.0f : 0.7f);
            looks::addPart(scene, *sky, "Awan" + std::to_string(i),
                           {nullptr, eng::Shape::Sphere, c.at + Vec3(dx, (k == 1 ? 4.0f : 0.0f), 0), {s, s * 0.28f, s * 0.6f}}, white)
                ->castShadows = false;
        }
        ++i;
    }
}

void buildProps(eng::Scene& scene) {
    static const auto seat = eng::share(eng::roundedBox({1.8f, 0.1f, 0.5f}, 0.04f, 2));
    const auto wood = material("Bangku", {0.62f, 0.42f, 0.25f, 1}, T::wood(), 0);
    const auto iron = material("Besi", {0.2f, 0.2f, 0.22f, 1});
    // The y here is unused; the loop sets the benches on the pavement's top, 0.08 above the
    // ground. The middle bench takes its place from the layout table, shared with the deputy.
    const Vec3 benches[] = {{-415.0f, 0, -457.2f}, {L::kDeputyBenchX, 0, L::kDeputyBenchZ}, {-300.0f, 0, -468.6f}};
    int i = 0;
    for (Vec3 b : benches) {
        // The backrest is on local +z, so a bench on the -z side of the street is turned by 180
        // degrees; on both sides the back is then away from the road.
        eng::SceneObject* bench = root(scene, "Bangku" + std::to_string(i++), {b.x, L::kGroundTop + 0.08f, b.z}, b.z < kStreetZ ? 180.0f : 0.0f);
        looks::addMeshTo(*bench, {seat, eng::Shape::Box, {0, 0.45f, 0}}, wood);
        looks::addPart(scene, *bench, "Sandaran", {seat, eng::Shape::Box, {0, 0.8f, 0.24f}, {1, 1, 0.8f}, {75, 0, 0}}, wood);
        for (float s : {-0.75f, 0.75f})
            looks::addPart(scene, *bench, "Kaki", {nullptr, eng::Shape::Box, {s, 0.22f, 0}, {0.06f, 0.44f, 0.45f}}, iron);
        addFloorShade(scene, *bench, {0, 0.02f, 0.05f}, 2.2f, 0.9f);
    }
    // Bins by the shop door.
    static const auto binMesh = eng::share(eng::lathe({{0, 0}, {0.26f, 0}, {0.26f, 0}, {0.3f, 0.85f}, {0.3f, 0.85f}, {0, 0.85f}}, 14));
    const auto green = material("TongSampah", {0.2f, 0.55f, 0.3f, 1});
    eng::SceneObject* bin = root(scene, "TongSampah", {L::kShopMaxX + 1.2f, L::kGroundTop, L::kShopDoorMaxZ + 2.2f});
    looks::addMeshTo(*bin, {binMesh, eng::Shape::Box, {0, 0, 0}}, green);
    looks::addGroundShade(scene, *bin, {0, 0.07f, 0}, 0.9f, 0.9f, true);
}

} // namespace

// Does nothing for a part that has not been built, so it takes effect only after buildScenery. It
// can be called repeatedly, since it sets states and does not toggle them.
void lightScenery(eng::Scene& scene, bool night) {
    if (eng::SceneObject* lamps = scene.findByName(kNightLights, true)) lamps->setActive(night);
    // The clouds follow the sun by themselves (CloudGlow); at once here, for a picture's first frame.
    if (eng::SceneObject* clouds = scene.findByName(kCloudsName, true))
        if (auto* glow = clouds->get<CloudGlow>()) glow->shine(night ? 0.0f : 1.0f);
}

// Call once per scene, after the fixed objects are in it. A second call would add another set of
// street, houses and coins over the first.
void buildScenery(eng::Scene& scene) {
    scene.create("KualitasBayangan")->add<ShadowSetting>();
    // The menu's view: the shop's front from across the street.
    eng::SceneObject* menuView = scene.create("KameraMenu");
    menuView->add<eng::Camera>()->farClip = 400;
    auto* drift = menuView->add<MenuCamera>();
    drift->origin = {L::kShopMaxX + 24, L::kGroundTop + 3.2f, -466.0f};
    drift->focus = {L::kShopMaxX, L::kGroundTop + 3.0f, -462.5f};
    // Starts the camera at the drift's own origin, looking at its focus, so the view is right
    // before MenuCamera first moves it.
    menuView->setPosition(drift->origin);
    menuView->setRotation(eng::lookRotation(drift->focus - drift->origin));
    dressFixedGeometry(scene);
    buildStreet(scene);
    buildShopFront(scene);
    buildShopFittings(scene);
    const float y = L::kGroundTop;
    const eng::Color walls[] = {{0.95f, 0.85f, 0.65f, 1}, {0.85f, 0.5f, 0.38f, 1}, {0.7f, 0.82f, 0.9f, 1},
                                {0.93f, 0.93f, 0.88f, 1}, {0.9f, 0.7f, 0.45f, 1}, {0.75f, 0.88f, 0.7f, 1}};
    const eng::Color roofs[] = {{0.7f, 0.3f, 0.22f, 1}, {0.35f, 0.35f, 0.4f, 1}, {0.6f, 0.25f, 0.2f, 1}};
    // Houses face the street from both sides, clear of the walkers' waypoints.
    const House houses[] = {
        {{-403, y, -448}, {9, 4.5f, 7}, 180, walls[0], roofs[0]}, {{-362, y, -448}, {10, 5, 8}, 180, walls[1], roofs[1]},
        {{-326, y, -447}, {9, 4.5f, 7}, 180, walls[2], roofs[2]}, {{-405, y, -478}, {9, 4.5f, 7}, 0, walls[3], roofs[1]},
        {{-365, y, -478}, {11, 5, 8}, 0, walls[4], roofs[0]},    {{-327, y, -478.5f}, {9, 4.5f, 8}, 0, walls[5], roofs[2]},
    };
    int i = 0;
    for (const House& h : houses) buildHouse(scene, h, i++);
    // Trees along both sides of the street, the north side's every other step.
    i = 0;
    // Twelve steps, from x -414 to -271. The +z side is shifted by 6 so the two rows do not stand
    // opposite each other.
    for (float x = -414; x < -270; x += 13)
        for (float side : {-1.0f, 1.0f}) {
            // Leaves out the -z side where x is odd: -414 plants both sides, -401 only the +z one.
            // The test is against 0 because the remainder of a negative odd number is -1, not 1.
            if (static_cast<int>(x) % 2 != 0 && side < 0) continue;
            // The row stands 7.4 off the street's centre line, 0.8 beyond the pavement's outer
            // edge.
            const Vec3 at{x + (side > 0 ? 6.0f : 0.0f), y, kStreetZ + side * (kStreetWidth / 2 + kPavementWidth + 0.8f)};
            buildTree(scene, at, 4.2f + static_cast<float>(i % 3) * 0.7f, i);
            ++i;
        }
    // `i` carries on from the street's trees, which keeps the names "Pohon" plus number unique.
    for (Vec3 t : {Vec3(-470, y, -445), Vec3(-466, y, -480), Vec3(-440, y, -440), Vec3(-445, y, -486), Vec3(-385, y, -420),
                   Vec3(-330, y, -500), Vec3(-300, y, -430), Vec3(-470, y, -520)})
        buildTree(scene, t, 5.5f, i++);
    i = 0;
    // Seven steps with a lamp on each side, the +z ones 10 further along, so light falls on the
    // road alternately. The yaw turns each arm over the road.
    for (float x = -410; x < -270; x += 20)
        for (float side : {-1.0f, 1.0f})
            buildLamp(scene, {x + (side > 0 ? 10.0f : 0.0f), y, kStreetZ + side * (kStreetWidth / 2 + 0.5f)}, side > 0 ? 180.0f : 0.0f, i++);
    buildFence(scene, {-409, y, -440}, {-397, y, -440}, 0);
    buildFence(scene, {-368, y, -440}, {-356, y, -440}, 1);
    buildFence(scene, {-411, y, -486}, {-399, y, -486}, 2);
    buildFence(scene, {-371, y, -486.5f}, {-359, y, -486.5f}, 3);
    buildProps(scene);
    buildClouds(scene);
    dressMoney(scene);
    // The dust a bursting box throws up, and its sound.
    eng::SceneObject* puff = scene.create(BurstPuff::kEmitterName);
    // The emitter is made under the name BurstPuff declares and its sound uses BurstPuff's clip
    // constant, so both sides stay in step when either changes.
    puff->add<eng::ParticleSystem>()->color = {0.78f, 0.66f, 0.5f, 0.9f};
    auto* burst = puff->add<eng::AudioSource>();
    burst->clip = BurstPuff::kSoundClip;
    burst->length = 0.5f;
    // The shop's light spills out of its door and windows.
    addLampLight(scene, {L::kShopMaxX + 2.5f, y - 0.01f, (L::kShopDoorMinZ + L::kShopDoorMaxZ) / 2}, 2.6f, 3.0f, 0.8f);
}

} // namespace game
