/*
 * Builds the decoration models out of primitive shapes and a few lathed meshes. addDecorLook
 * creates a named child object, wraps it in a LookBuilder and runs the function that kLooks holds
 * at the decoration's id; that function adds the coloured parts one by one. addDecorTemplateLooks
 * does this for the whole table and leaves the results hidden, with extra parts on the looks meant
 * for walls. The position of a function in kLooks is therefore its id, and isWallLook and the
 * callers' ids depend on that order. Models stand on y = 0 and those with a front face +z.
 */
#include "game/town/decor_looks.hpp"

#include <functional>
#include <memory>

#include "engine/mesh_kit.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/scene.hpp"
#include "game/decor/DekorTembok.hpp"
#include "game/decor/Foto.hpp"
#include "game/town/look_kit.hpp"

namespace game {

namespace {

using eng::Color;
using eng::Shape;
using eng::Vec3;
using MeshPtr = std::shared_ptr<const eng::Mesh>;

// Colours the pieces share.
constexpr Color kTerracotta{0.78f, 0.42f, 0.26f, 1};
constexpr Color kSoil{0.25f, 0.17f, 0.1f, 1};
constexpr Color kLeaf{0.22f, 0.6f, 0.25f, 1};
constexpr Color kGold{0.95f, 0.76f, 0.2f, 1};
constexpr Color kStone{0.6f, 0.6f, 0.58f, 1};
constexpr Color kWhite{0.96f, 0.95f, 0.92f, 1};
constexpr Color kDark{0.12f, 0.12f, 0.13f, 1};
constexpr Color kWood{0.5f, 0.33f, 0.18f, 1};

/// A flower pot filling a unit extent: narrow foot, wide rim.
const MeshPtr& potMesh() {
    // The mesh is made on the first call and then shared by every pot. The pairs are radius and
    // height: a rim radius of 0.5 at height 1 gives a pot 1 wide and 1 tall, so the size given to
    // mesh() is the real size. A width of 0.26 gives a rim radius of 0.13.
    static const MeshPtr m = eng::share(eng::lathe(
        {{0, 0}, {0.36f, 0}, {0.36f, 0}, {0.46f, 0.82f}, {0.46f, 0.82f}, {0.5f, 0.84f}, {0.5f, 1}, {0.5f, 1}, {0, 1}}, 16));
    return m;
}
/// A vase: round belly, narrow neck, flared lip.
const MeshPtr& vaseMesh() {
    // The belly is widest at 0.4 of the height and the neck narrowest at 0.8. The last point
    // closes the mouth at 0.98, just below the lip.
    static const MeshPtr m = eng::share(eng::lathe(
        {{0, 0}, {0.25f, 0}, {0.25f, 0}, {0.45f, 0.2f}, {0.5f, 0.4f}, {0.38f, 0.62f}, {0.18f, 0.8f}, {0.2f, 0.9f},
         {0.3f, 1}, {0.3f, 1}, {0, 0.98f}},
        18));
    return m;
}
/// A paper lantern: a fat ribbed barrel.
const MeshPtr& lanternMesh() {
    static const MeshPtr m = eng::share(eng::lathe(
        {{0, 0}, {0.3f, 0}, {0.3f, 0}, {0.45f, 0.18f}, {0.5f, 0.5f}, {0.45f, 0.82f}, {0.3f, 1}, {0.3f, 1}, {0, 1}}, 12));
    return m;
}
/// A trophy cup: bowl on a stem.
const MeshPtr& cupMesh() {
    // The profile turns inward at the rim and ends on the axis at 0.62, which hollows the bowl
    // instead of capping it flat.
    static const MeshPtr m = eng::share(eng::lathe(
        {{0, 0}, {0.3f, 0}, {0.3f, 0}, {0.3f, 0.08f}, {0.3f, 0.08f}, {0.08f, 0.14f}, {0.06f, 0.42f}, {0.06f, 0.42f},
         {0.3f, 0.5f}, {0.46f, 0.7f}, {0.5f, 1}, {0.5f, 1}, {0.42f, 1}, {0.42f, 1}, {0, 0.62f}},
        18));
    return m;
}
/// A cone: the gnome's hat.
const MeshPtr& coneMesh() {
    static const MeshPtr m = eng::share(eng::lathe({{0, 0}, {0.5f, 0}, {0.5f, 0}, {0, 1}}, 14));
    return m;
}

/// Builds one look: parts added with `part`, materials by colour.
class LookBuilder {
public:
    LookBuilder(eng::Scene& scene, eng::SceneObject& look, const std::string& name) : scene_(scene), look_(look), name_(name) {}

    // Primitives are centred on `at`, so a part that should stand on height y needs y plus half
    // its own height.
    void part(Shape shape, Vec3 at, Vec3 size, Color c, Vec3 euler = Vec3(0), float glow = 0) {
        add({nullptr, shape, at, size, euler}, c, glow);
    }
    // Unlike the primitives, the lathed meshes start at height 0, so `at` is the middle of their
    // foot.
    void mesh(const MeshPtr& m, Vec3 at, Vec3 size, Color c, Vec3 euler = Vec3(0), float glow = 0) {
        add({m, Shape::Box, at, size, euler}, c, glow);
    }
    /// A pot of `width` and `height` with soil on top.
    void pot(float width, float height, Color c = kTerracotta) {
        mesh(potMesh(), {0, 0, 0}, {width, height, width}, c);
        // The pot mesh is closed at its rim, so the soil has to rise above it to show. At height
        // 0.2 the disc's top is 0.194 + 0.01 = 0.204. This works for pots lower than about 0.33;
        // in a taller one the disc would sink below the rim.
        part(Shape::Cylinder, {0, height * 0.97f, 0}, {width * 0.9f, 0.02f, width * 0.9f}, kSoil);
    }

private:
    void add(const looks::Part& p, Color c, float glow) {
        auto mat = looks::material(name_, c, nullptr, 0, glow);
        // The running count gives each part of a look its own name, such as Dekor0Bagian0 and then
        // Dekor0Bagian1.
        looks::addPart(scene_, look_, name_ + "Bagian" + std::to_string(count_++), p, mat)->castShadows = false;
    }
    // Borrowed, not owned: a builder is only good while the scene and the look exist, which is why
    // it lives just for one build.
    eng::Scene& scene_;
    eng::SceneObject& look_;
    std::string name_;
    int count_ = 0;
};

void cactus(LookBuilder& b) {
    b.pot(0.26f, 0.2f);
    const Color green{0.3f, 0.55f, 0.28f, 1};
    // The stem spans 0.18 to 0.66, so its foot is sunk in the pot and the pink flower at 0.67 sits
    // on its top.
    b.part(Shape::Capsule, {0, 0.42f, 0}, {0.14f, 0.48f, 0.14f}, green);
    b.part(Shape::Capsule, {0.1f, 0.46f, 0}, {0.08f, 0.2f, 0.08f}, green);
    b.part(Shape::Capsule, {-0.1f, 0.52f, 0}, {0.08f, 0.18f, 0.08f}, green);
    b.part(Shape::Sphere, {0, 0.67f, 0}, {0.06f, 0.05f, 0.06f}, {0.95f, 0.4f, 0.6f, 1});
}

/// Thin blades of grass with small white flowers on top.
void grassFlower(LookBuilder& b) {
    b.pot(0.3f, 0.2f);
    for (int i = 0; i < 7; ++i) {
        // Seven steps of 51.4 degrees make 359.8, close to a full circle.
        const float a = static_cast<float>(i) * 51.4f;
        const Vec3 tilt{12, a, 0};
        const Vec3 at = eng::quatFromEuler({0, a, 0}) * Vec3(0, 0, 0.05f);
        b.part(Shape::Box, {at.x, 0.34f, at.z}, {0.012f, 0.3f, 0.012f}, kLeaf, tilt);
        // Half the blade's length, turned by the blade's own tilt and added to its centre, gives
        // the tip. For the first blade that is height 0.34 + 0.147 = 0.487. If the blade's length,
        // centre or tilt changes, this must follow.
        b.part(Shape::Sphere, eng::quatFromEuler(tilt) * Vec3(0, 0.15f, 0) + Vec3(at.x, 0.34f, at.z), {0.05f, 0.03f, 0.05f},
               {1, 1, 0.85f, 1});
    }
}

/// Upright tubes like fingers, coloured at their tips.
void fingerFlower(LookBuilder& b, Color tips, float glow) {
    // The pot's colour is picked from the tips: kGold (red 0.95, green 0.76) passes both tests and
    // gets a gold pot, while the orange tips (green 0.35) get terracotta.
    b.pot(0.3f, 0.2f, tips.r > 0.9f && tips.g > 0.7f ? kGold : kTerracotta);
    const Vec3 fingers[] = {{0, 0, 0}, {0.06f, 0, 0.02f}, {-0.05f, 0, 0.04f}, {0.02f, 0, -0.06f}, {-0.04f, 0, -0.04f}};
    int i = 0;
    for (Vec3 f : fingers) {
        // Heights cycle through 0.22, 0.27 and 0.32, so the five fingers do not end level.
        const float h = 0.22f + 0.05f * static_cast<float>(i++ % 3);
        b.part(Shape::Cylinder, {f.x, 0.2f + h / 2, f.z}, {0.03f, h, 0.03f}, kLeaf);
        // The tip is 0.1 tall and centred 0.04 above the stem's end, so it overlaps the stem by
        // 0.01 and leaves no gap.
        b.part(Shape::Capsule, {f.x, 0.2f + h + 0.04f, f.z}, {0.05f, 0.1f, 0.05f}, tips, Vec3(0), glow);
    }
}

/// Round pink petals around a yellow heart, like cheeks.
void cheekFlower(LookBuilder& b) {
    b.pot(0.3f, 0.2f);
    b.part(Shape::Cylinder, {0, 0.34f, 0}, {0.025f, 0.28f, 0.025f}, kLeaf);
    b.part(Shape::Sphere, {0.06f, 0.3f, 0}, {0.1f, 0.03f, 0.05f}, kLeaf, {0, 0, 20});
    const Vec3 heart{0, 0.5f, 0.02f};
    for (int i = 0; i < 6; ++i) {
        // Petal centres lie 0.06 apart and each petal is 0.08 wide, so neighbours overlap into a
        // closed ring.
        const Vec3 d = eng::quatFromEuler({0, 0, 60.0f * static_cast<float>(i)}) * Vec3(0, 0.06f, 0);
        b.part(Shape::Sphere, heart + d, {0.08f, 0.08f, 0.03f}, {0.96f, 0.5f, 0.62f, 1});
    }
    b.part(Shape::Sphere, heart + Vec3(0, 0, -0.01f), {0.06f, 0.06f, 0.04f}, {0.98f, 0.85f, 0.2f, 1});
}

/// A standing lion on a plinth, with its mane and tail.
void lion(LookBuilder& b, Color c, float glow) {
    // Mane and plinth tones are derived from the body colour, so one function serves both the
    // stone and the gold lion.
    const Color mane = looks::shade(c, -0.25f);
    b.part(Shape::Box, {0, 0.05f, 0}, {0.34f, 0.1f, 0.6f}, looks::shade(c, -0.1f));
    for (float x : {-0.08f, 0.08f})
        for (float z : {-0.17f, 0.17f}) b.part(Shape::Cylinder, {x, 0.18f, z}, {0.07f, 0.18f, 0.07f}, c, Vec3(0), glow);
    // The quarter turn about x lays the capsule along z. Its underside is at 0.22 and the legs
    // reach 0.27, so they join inside the body.
    b.part(Shape::Capsule, {0, 0.32f, 0}, {0.2f, 0.5f, 0.2f}, c, {90, 0, 0}, glow);
    b.part(Shape::Sphere, {0, 0.44f, 0.2f}, {0.26f, 0.26f, 0.14f}, mane, Vec3(0), glow);
    b.part(Shape::Sphere, {0, 0.45f, 0.26f}, {0.15f, 0.15f, 0.15f}, c, Vec3(0), glow);
    b.part(Shape::Box, {0, 0.42f, 0.33f}, {0.06f, 0.05f, 0.04f}, mane);
    b.part(Shape::Cylinder, {0, 0.4f, -0.3f}, {0.03f, 0.2f, 0.03f}, c, {-50, 0, 0}, glow);
    // The tail's upper end, tilted back by 50 degrees, comes to about (0.464, -0.377) in y and z,
    // and the tuft is placed there by hand.
    b.part(Shape::Sphere, {0, 0.47f, -0.37f}, {0.06f, 0.06f, 0.06f}, mane);
}

void vase(LookBuilder& b) {
    b.mesh(vaseMesh(), {0, 0, 0}, {0.26f, 0.5f, 0.26f}, {0.2f, 0.35f, 0.75f, 1});
    // Slightly wider than the belly (0.265 against 0.26), so the band shows around it.
    b.part(Shape::Cylinder, {0, 0.2f, 0}, {0.265f, 0.03f, 0.265f}, kWhite);
    b.part(Shape::Cylinder, {0, 0.1f, 0}, {0.21f, 0.02f, 0.21f}, kWhite);
    // Two dry stalks with seed heads standing out of its neck.
    for (float side : {-1.0f, 1.0f}) {
        b.part(Shape::Cylinder, {side * 0.03f, 0.62f, 0}, {0.012f, 0.3f, 0.012f}, kWood, {0, 0, side * -10});
        // The stalk's tip is 0.03 + 0.15 sin 10° = 0.056 out and 0.62 + 0.15 cos 10° = 0.77 up;
        // the seed head is set to those numbers.
        b.part(Shape::Sphere, {side * 0.056f, 0.77f, 0}, {0.05f, 0.07f, 0.05f}, {0.85f, 0.75f, 0.5f, 1});
    }
}

void lantern(LookBuilder& b) {
    b.part(Shape::Cylinder, {0, 0.02f, 0}, {0.2f, 0.04f, 0.2f}, kGold);
    // The barrel runs from 0.04 to 0.40, exactly between the two gold caps.
    b.mesh(lanternMesh(), {0, 0.04f, 0}, {0.32f, 0.36f, 0.32f}, {0.9f, 0.12f, 0.1f, 1}, Vec3(0), 0.35f);
    b.part(Shape::Cylinder, {0, 0.42f, 0}, {0.2f, 0.04f, 0.2f}, kGold);
    b.part(Shape::Box, {0, -0.0f, 0}, {0.02f, 0.02f, 0.02f}, kGold);
    b.part(Shape::Cylinder, {0, 0.5f, 0}, {0.015f, 0.12f, 0.015f}, kDark);
}

void gnome(LookBuilder& b) {
    b.part(Shape::Cylinder, {0, 0.03f, 0}, {0.22f, 0.06f, 0.22f}, kStone);
    b.part(Shape::Capsule, {0, 0.2f, 0}, {0.18f, 0.26f, 0.16f}, {0.2f, 0.35f, 0.75f, 1});
    b.part(Shape::Sphere, {0, 0.36f, 0}, {0.12f, 0.12f, 0.12f}, {0.95f, 0.78f, 0.65f, 1});
    b.part(Shape::Sphere, {0, 0.31f, 0.05f}, {0.12f, 0.14f, 0.06f}, kWhite);
    b.part(Shape::Sphere, {0, 0.37f, 0.06f}, {0.03f, 0.03f, 0.03f}, {0.9f, 0.5f, 0.45f, 1});
    // The cone turns about its foot, so the brim stays on the head while the point leans back,
    // away from the beard.
    b.mesh(coneMesh(), {0, 0.39f, 0}, {0.15f, 0.22f, 0.15f}, {0.85f, 0.12f, 0.1f, 1}, {-8, 0, 0});
}

void bonsai(LookBuilder& b) {
    b.part(Shape::Box, {0, 0.04f, 0}, {0.4f, 0.08f, 0.24f}, {0.25f, 0.3f, 0.4f, 1});
    b.part(Shape::Box, {0, 0.081f, 0}, {0.36f, 0.01f, 0.2f}, kSoil);
    b.part(Shape::Cylinder, {0.02f, 0.17f, 0}, {0.04f, 0.18f, 0.04f}, kWood, {0, 0, 15});
    b.part(Shape::Cylinder, {-0.04f, 0.28f, 0}, {0.03f, 0.12f, 0.03f}, kWood, {0, 0, -40});
    b.part(Shape::Sphere, {-0.1f, 0.33f, 0}, {0.18f, 0.09f, 0.14f}, kLeaf);
    b.part(Shape::Sphere, {0.07f, 0.3f, 0.02f}, {0.14f, 0.08f, 0.12f}, looks::shade(kLeaf, 0.15f));
    b.part(Shape::Sphere, {-0.01f, 0.4f, -0.01f}, {0.12f, 0.07f, 0.1f}, looks::shade(kLeaf, -0.15f));
}

/// A round wall clock on its edge, its face to +z and its back flat for the wall.
void wallClock(LookBuilder& b) {
    b.part(Shape::Cylinder, {0, 0.2f, 0}, {0.4f, 0.05f, 0.4f}, {0.75f, 0.15f, 0.15f, 1}, {90, 0, 0});
    b.part(Shape::Cylinder, {0, 0.2f, 0.015f}, {0.34f, 0.03f, 0.34f}, kWhite, {90, 0, 0});
    for (int h = 0; h < 12; ++h) {
        const Vec3 d = eng::quatFromEuler({0, 0, 30.0f * static_cast<float>(h)}) * Vec3(0, 0.14f, 0);
        // Each mark is turned by the same angle as its offset, so its long side points at the
        // centre. Marks and hands sit at growing z (0.032, 0.036, 0.038) so that the later ones
        // lie on top.
        b.part(Shape::Box, Vec3(0, 0.2f, 0.032f) + d, {0.015f, 0.03f, 0.005f}, kDark, {0, 0, 30.0f * static_cast<float>(h)});
    }
    // Each hand is shifted by half its length so that it starts at the dial's centre: this one
    // runs from 0.2 to 0.29.
    b.part(Shape::Box, {0, 0.245f, 0.036f}, {0.012f, 0.09f, 0.005f}, kDark);
    b.part(Shape::Box, {0.04f, 0.2f, 0.038f}, {0.08f, 0.014f, 0.005f}, kDark);
}

/// A framed photo: a wooden frame around a little landscape.
void photoFrame(LookBuilder& b) {
    b.part(Shape::Box, {0, 0.2f, 0}, {0.36f, 0.4f, 0.03f}, kWood);
    // The picture's face is at 0.017 and the frame's at 0.015, so it stands just proud of the
    // wood.
    b.part(Shape::Box, {0, 0.25f, 0.012f}, {0.28f, 0.2f, 0.01f}, {0.55f, 0.78f, 0.95f, 1});
    b.part(Shape::Box, {0, 0.12f, 0.012f}, {0.28f, 0.12f, 0.01f}, {0.35f, 0.65f, 0.3f, 1});
    b.part(Shape::Sphere, {0.08f, 0.29f, 0.018f}, {0.05f, 0.05f, 0.01f}, {1, 0.9f, 0.3f, 1}, Vec3(0), 0.4f);
    b.part(Shape::Box, {-0.04f, 0.17f, 0.018f}, {0.1f, 0.06f, 0.01f}, {0.45f, 0.45f, 0.5f, 1}, {0, 0, 45});
}

void trophy(LookBuilder& b) {
    b.part(Shape::Box, {0, 0.04f, 0}, {0.18f, 0.08f, 0.18f}, kDark);
    // The cup's foot is at 0.08, the top of the plinth.
    b.mesh(cupMesh(), {0, 0.08f, 0}, {0.2f, 0.3f, 0.2f}, kGold, Vec3(0), 0.15f);
    for (float side : {-1.0f, 1.0f})
        b.part(Shape::Cylinder, {side * 0.11f, 0.32f, 0}, {0.06f, 0.012f, 0.06f}, kGold, {90, 0, 0});
    b.part(Shape::Box, {0, 0.04f, 0.091f}, {0.12f, 0.04f, 0.004f}, kGold);
}

/// The beckoning cat: white, one paw raised, a red collar with a gold bell.
void luckyCat(LookBuilder& b) {
    b.part(Shape::Sphere, {0, 0.13f, 0}, {0.22f, 0.26f, 0.18f}, kWhite);
    b.part(Shape::Sphere, {0, 0.33f, 0.01f}, {0.2f, 0.18f, 0.17f}, kWhite);
    for (float side : {-1.0f, 1.0f})
        b.part(Shape::Box, {side * 0.06f, 0.42f, 0.01f}, {0.05f, 0.06f, 0.03f}, kWhite, {0, 0, side * -20});
    // The collar covers the seam where the head (down to 0.24) sinks into the body (up to 0.26).
    b.part(Shape::Cylinder, {0, 0.245f, 0}, {0.17f, 0.02f, 0.15f}, {0.85f, 0.1f, 0.1f, 1});
    b.part(Shape::Sphere, {0, 0.23f, 0.08f}, {0.04f, 0.04f, 0.04f}, kGold);
    b.part(Shape::Capsule, {0.1f, 0.38f, 0.05f}, {0.05f, 0.14f, 0.05f}, kWhite, {0, 0, -15});
    for (float side : {-1.0f, 1.0f}) b.part(Shape::Sphere, {side * 0.045f, 0.35f, 0.09f}, {0.025f, 0.03f, 0.01f}, kDark);
    b.part(Shape::Sphere, {0, 0.32f, 0.095f}, {0.02f, 0.015f, 0.01f}, {0.95f, 0.5f, 0.55f, 1});
}

using LookFn = std::function<void(LookBuilder&)>;
// Indexed by decoration id, so a new look belongs at the end: inserting one would shift the ids
// after it, including the wall looks 11 and 12 and the ids sold in the shop. The lambdas fix
// colour and glow for functions that serve two looks.
const LookFn kLooks[] = {
    cactus,
    grassFlower,
    [](LookBuilder& b) { fingerFlower(b, {0.95f, 0.35f, 0.15f, 1}, 0); },
    cheekFlower,
    [](LookBuilder& b) { fingerFlower(b, kGold, 0.25f); },
    [](LookBuilder& b) { lion(b, kStone, 0); },
    [](LookBuilder& b) { lion(b, kGold, 0.2f); },
    vase,
    lantern,
    gnome,
    bonsai,
    wallClock,
    photoFrame,
    trophy,
    luckyCat,
};
constexpr int kLookCount = static_cast<int>(sizeof kLooks / sizeof kLooks[0]);
static_assert(kLookCount == Foto::kLooks, "one model per decoration id");

} // namespace

// These are the places of wallClock and photoFrame in kLooks; keep them in step with the table.
bool isWallLook(int id) { return id == 11 || id == 12; }

eng::SceneObject* addDecorLook(eng::Scene& scene, eng::SceneObject& parent, int id, const std::string& name) {
    eng::SceneObject* look = scene.create(name, &parent);
    // An unknown id, such as -1 or 15, yields an empty object rather than null, so the caller can
    // still place it.
    if (id < 0 || id >= kLookCount) return look;
    LookBuilder builder(scene, *look, name);
    kLooks[id](builder);
    return look;
}

std::vector<eng::Ref<eng::SceneObject>> addDecorTemplateLooks(eng::Scene& scene, eng::SceneObject& root) {
    // Reaches a little past the body's box on every side, so a body resting
    // against a wall always overlaps it.
    constexpr Vec3 kHoldSize{0.46f, 0.46f, 0.42f};
    std::vector<eng::Ref<eng::SceneObject>> out;
    for (int id = 0; id < kLookCount; ++id) {
        eng::SceneObject* look = addDecorLook(scene, root, id, "Dekor" + std::to_string(id));
        if (isWallLook(id)) {
            // Set after the parts are built, and on the look itself, which is the object that
            // holds the trigger.
            look->layer = scene.layerByName("Ignore Raycast");
            auto* hold = look->add<eng::BoxCollider>();
            hold->isTrigger = true;
            hold->size = kHoldSize;
            // The volume spans -0.03 to 0.43 in height, which takes in the clock's 0 to 0.4 with a
            // margin at both ends.
            hold->center = {0, 0.2f, 0};
            look->add<DekorTembok>();
        }
        // All looks share the root's origin, so two left on would be drawn through each other.
        look->setActive(false);
        // No id is skipped, which keeps each element's index equal to its id.
        out.emplace_back(look);
    }
    return out;
}

} // namespace game
