#include "game/town/gang_base_town.hpp"

#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/scene.hpp"
#include "engine/ui.hpp"
#include "game/story/CHAPTER1.hpp"
#include "game/story/TdanBDiLapakjaya13.hpp"
#include "game/story/TdanBDiMarkas13.hpp"
#include "game/story/TdanBMarkas.hpp"
#include "game/story/tarnoDiMarkas.hpp"
#include "game/town/labels.hpp"
#include "game/town/look_kit.hpp"
#include "game/town/pc_desktop.hpp"
#include "game/town/story_figures.hpp"
#include "game/town/story_places.hpp"
#include "game/town/town_textures.hpp"

namespace game {

namespace {
using eng::Vec3;
using story_places::addSolid;
using story_town::addFigure;
namespace T = textures;

// The base's floor, open towards the street (+z).
constexpr float kFloorW = 16.0f, kFloorD = 12.0f, kWallHeight = 2.4f, kRoofHeight = 3.3f;
// Things are thrown in from a few steps away: the volumes reach well round the people.
const Vec3 kThrowInVolume{6.0f, 3.0f, 6.0f};
// Facing the street, to +z.
constexpr float kFacingStreet = 0;

const Vec3 kBossSpot = kGangBase + Vec3{0, 0, 1.5f};
const Vec3 kBeefPairSpot = kGangBase + Vec3{-2.0f, 0, 0};
const Vec3 kFlowerPairSpot = kGangBase + Vec3{2.0f, 0, 0};
const Vec3 kShopFrontPair{-415.0f, 5.2f, -461.0f};   // by the shop's door, on the way out

const Vec3 kBossBeside{-0.45f, 0, 0}, kDeputyBeside{0.45f, 0, 0};

/// The shelter: a concrete floor, low block walls behind and at the sides, a
/// tin roof on four posts, the gang's purple banner, a worn sofa and crates.
void buildShelter(eng::Scene& scene) {
    eng::SceneObject* base = scene.create("MarkasGengCakar");
    base->setPosition(kGangBase);
    const auto concrete = looks::material("LantaiMarkas", {0.62f, 0.62f, 0.6f, 1}, T::pavement(), 1.0f);
    const auto blocks = looks::material("TembokMarkas", {0.7f, 0.68f, 0.64f, 1}, T::brick(), 0.6f);
    const auto tin = looks::material("AtapSeng", {0.55f, 0.58f, 0.6f, 1});
    const auto post = looks::material("TiangMarkas", {0.35f, 0.25f, 0.18f, 1}, T::wood(), 0);
    looks::addPart(scene, *base, "Lantai", {nullptr, eng::Shape::Box, {0, 0.03f, 0}, {kFloorW, 0.06f, kFloorD}}, concrete);
    const float halfW = kFloorW / 2, halfD = kFloorD / 2;
    // The trader's weapons (hidden until the deal) stand in the back left corner.
    addSolid(scene, *base, "TembokBelakang", {0, kWallHeight / 2, -halfD}, {kFloorW, kWallHeight, 0.3f}, blocks);
    addSolid(scene, *base, "TembokKiri", {-halfW, kWallHeight / 2, -halfD / 2}, {0.3f, kWallHeight, halfD}, blocks);
    addSolid(scene, *base, "TembokKanan", {halfW, kWallHeight / 2, -halfD / 2}, {0.3f, kWallHeight, halfD}, blocks);
    for (float x : {-halfW + 0.3f, halfW - 0.3f})
        for (float z : {-halfD + 0.3f, halfD - 0.5f})
            looks::addPart(scene, *base, "Tiang", {nullptr, eng::Shape::Box, {x, kRoofHeight / 2, z}, {0.16f, kRoofHeight, 0.16f}}, post);
    looks::addPart(scene, *base, "Atap", {nullptr, eng::Shape::Box, {0, kRoofHeight, 0}, {kFloorW + 0.6f, 0.06f, kFloorD + 0.4f}, {-4, 0, 0}}, tin);
    // The banner on the back wall, and the base's name for who walks up.
    const auto purple = looks::material("SpandukGeng", {0.45f, 0.16f, 0.62f, 1});
    looks::addPart(scene, *base, "Spanduk", {nullptr, eng::Shape::Box, {0, 1.6f, -halfD + 0.2f}, {5.0f, 1.1f, 0.04f}}, purple);
    addSign(scene, *base, "<b>MARKAS GENG CAKAR</b>", kRoofHeight + 0.5f);
    // A sofa under the banner and a few crates: the gang is new and poor.
    const auto fabric = looks::material("SofaMarkas", {0.5f, 0.2f, 0.18f, 1});
    looks::addPart(scene, *base, "Sofa", {nullptr, eng::Shape::Box, {0, 0.3f, -halfD + 0.8f}, {2.4f, 0.5f, 0.9f}}, fabric);
    looks::addPart(scene, *base, "SandaranSofa", {nullptr, eng::Shape::Box, {0, 0.75f, -halfD + 0.35f}, {2.4f, 0.6f, 0.2f}}, fabric);
    const auto crate = looks::material("PetiMarkas", {0.6f, 0.45f, 0.28f, 1}, T::wood(), 0);
    for (Vec3 at : {Vec3{5.5f, 0.35f, -halfD + 0.9f}, Vec3{6.4f, 0.35f, -halfD + 1.1f}, Vec3{5.9f, 1.05f, -halfD + 1.0f}})
        addSolid(scene, *base, "Peti", at, Vec3(0.7f), crate);
}

/// A throw-in volume round a character: things are tossed in from a few steps off.
void widenVolume(eng::SceneObject& figure) {
    if (auto* volume = figure.get<eng::BoxCollider>()) {
        volume->size = kThrowInVolume;
        volume->center = {0, kThrowInVolume.y / 2, 0};
    }
}

/// The base boss: his figure (the registry's, with the volume) stands under
/// the boss himself, who stays when the figure goes, so the farewell that
/// follows the guard is still heard at the base. A kinematic body on the
/// boss makes the figure's volume his: its entries reach him.
void buildBaseBoss(eng::Scene& scene, CHAPTER1& chapter) {
    eng::SceneObject* figure = chapter.tarnoDiMarkas.get();
    if (!figure) return;
    eng::SceneObject* boss = scene.create("MarkasTarno");
    boss->setPosition(kBossSpot);
    boss->layer = scene.layerByName("Ignore Raycast");
    auto* body = boss->add<eng::RigidBody>();
    body->isKinematic = true;
    body->useGravity = false;
    figure->setParent(boss, false);
    figure->setLocalPosition(Vec3{0});
    figure->setEulerAngles({0, kFacingStreet, 0});
    widenVolume(*figure);
    // The figure's own label is the boss's voice: it stays with him.
    auto* label = figure->getInChildren<eng::TextLabel>(true);
    if (label) {
        label->object()->setParent(boss);
        label->object()->name = kBossLabelName;
        label->text.clear();
    }
    boss->addWired<tarnoDiMarkas>([&](tarnoDiMarkas& t) { t.chat = label; });
}

/// A pair of boss and deputy sharing one label and one volume.
story_town::Figure addPair(eng::Scene& scene, const char* name, Vec3 foot, float yaw, bool throwIn) {
    auto pair = addFigure(scene, name, foot, yaw, story_town::people::kBossLook, "Tarno smoke & Bimo Johnson", false);
    for (const auto& part : pair.root->children())
        if (part->name == "Badan") part->setLocalPosition(kBossBeside);
    story_town::addCompanion(scene, *pair.root, kDeputyBeside, 0, story_town::people::kDeputyStanding);
    if (throwIn) widenVolume(*pair.root);
    return pair;
}
} // namespace

void buildGangBase(eng::Scene& scene, CHAPTER1& chapter) {
    buildShelter(scene);
    buildBaseBoss(scene, chapter);

    auto beef = addPair(scene, "TarnoDanBimoDiMarkas", kBeefPairSpot, kFacingStreet, true);
    beef.root->addWired<TdanBMarkas>([&](TdanBMarkas& t) { t.chat = beef.chat; });
    chapter.tarnoDanBimoDiMarkas = beef.root;

    auto flowers = addPair(scene, "TdanBDiMarkas13", kFlowerPairSpot, kFacingStreet, true);
    flowers.root->addWired<TdanBDiMarkas13>([&](TdanBDiMarkas13& t) { t.chat = flowers.chat; });
    chapter.TdanBdiMarkas13 = flowers.root;

    auto shopFront = addPair(scene, "TdanBdiLapak13", kShopFrontPair, -90, false);
    shopFront.root->addWired<TdanBDiLapakjaya13>([&](TdanBDiLapakjaya13& t) { t.chat = shopFront.chat; });
    chapter.TdanBdiLapak13 = shopFront.root;

    chapter.ytKemalSlebew = scene.findByName(kTraderEntryName, true);
}

} // namespace game
