#include "game/town/alley_town.hpp"

#include "engine/scene.hpp"
#include "game/story/CHAPTER1.hpp"
#include "game/story/TBK1Lorong.hpp"
#include "game/story/TBK2_End.hpp"
#include "game/story/TBK2_Markas.hpp"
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

constexpr float g = L::kGroundTop;

// The alley runs south from the street, just past the shop's south-east corner.
constexpr float kAlleyWestX = -419.5f, kAlleyEastX = -413.5f;
constexpr float kAlleyNorthZ = -476.0f, kAlleySouthZ = -494.0f;
const Vec3 kMeeting{-416.5f, g, -487.0f};
// Under the gang base's roof: the trader right of the middle, the weapons
// in front of the sofa on the left, the child near the open front.
const Vec3 kTraderAtBase{-329.0f, g, -524.5f};
const Vec3 kWeapons{-336.0f, g, -526.0f};
const Vec3 kEndingChild{-335.0f, g, -520.0f};

// The trader in a long black coat and a white hat; the child in a school uniform.
const FigureLook kTraderLook{{0.1f, 0.1f, 0.12f, 1}, {0.25f, 0.25f, 0.28f, 1}, kSkin, {0.92f, 0.92f, 0.9f, 1}, 1.0f, true};
const FigureLook kSchoolChildLook{{0.97f, 0.97f, 0.97f, 1}, {0.6f, 0.08f, 0.1f, 1}, kSkinDark, kBlackHair, 0.7f};

/// The trader's white hat over his dark glasses.
void dressTrader(eng::Scene& scene, eng::SceneObject& root) {
    const auto white = material("TopiPedagang", {0.93f, 0.92f, 0.88f, 1});
    looks::addPart(scene, root, "TopiPedagang", {nullptr, Shape::Cylinder, {0, 1.98f, 0}, {0.3f, 0.16f, 0.3f}}, white);
    looks::addPart(scene, root, "PinggirTopi", {nullptr, Shape::Cylinder, {0, 1.9f, 0}, {0.48f, 0.03f, 0.48f}}, white);
    looks::addPart(scene, root, "PitaTopi", {nullptr, Shape::Cylinder, {0, 1.93f, 0}, {0.31f, 0.04f, 0.31f}},
                   material("PitaTopi", {0.1f, 0.1f, 0.1f, 1}));
}

/// Two brick walls with a lane between them, rubbish along the walls and a
/// lamp hung over the middle.
void buildAlley(eng::Scene& scene) {
    eng::SceneObject* alley = scene.create("Lorong");
    alley->setPosition({(kAlleyWestX + kAlleyEastX) / 2, g, (kAlleyNorthZ + kAlleySouthZ) / 2});
    const float length = kAlleyNorthZ - kAlleySouthZ, half = (kAlleyEastX - kAlleyWestX) / 2;
    const auto bricks = material("TembokLorong", {0.55f, 0.32f, 0.26f, 1}, T::brick(), 0.5f);
    for (float side : {-1.0f, 1.0f})
        addName(*story_places::addSolid(scene, *alley, side < 0 ? "TembokLorongBarat" : "TembokLorongTimur",
                                        {side * half, 2.5f, 0}, {0.5f, 5.0f, length}, bricks),
                "Lorong");
    const auto bin = material("TongSampahLorong", {0.2f, 0.35f, 0.25f, 1});
    story_places::addSolid(scene, *alley, "BakSampahLorong", {-half + 1.0f, 0.6f, -5.0f}, {1.2f, 1.2f, 2.2f}, bin);
    const auto bags = material("KantongSampah", {0.08f, 0.08f, 0.09f, 1});
    for (int i = 0; i < 3; ++i)
        looks::addPart(scene, *alley, "KantongSampah", {nullptr, Shape::Sphere, {half - 0.7f, 0.35f, 4.0f - i * 0.9f}, {0.8f, 0.65f, 0.7f}}, bags);
    const auto crates = material("PetiLorong", {0.5f, 0.38f, 0.25f, 1}, T::wood(), 0);
    looks::addPart(scene, *alley, "Peti", {nullptr, Shape::Box, {half - 0.8f, 0.4f, -6.5f}, Vec3(0.8f), {0, 20, 0}}, crates);
    looks::addPart(scene, *alley, "Peti", {nullptr, Shape::Box, {half - 0.8f, 1.15f, -6.4f}, Vec3(0.7f), {0, -10, 0}}, crates);
    looks::addPart(scene, *alley, "LampuLorong", {nullptr, Shape::Sphere, {0, 4.2f, 0}, Vec3(0.35f)},
                   material("LampuLorong", {1.0f, 0.8f, 0.45f, 1}, nullptr, 0, 1));
    looks::addPart(scene, *alley, "KabelLampu", {nullptr, Shape::Box, {0, 4.6f, 0}, {2 * half, 0.04f, 0.04f}},
                   material("KabelLampu", {0.1f, 0.1f, 0.1f, 1}));
}

/// The weapons the trader delivers: a table of rifles and two crates of
/// ammunition, hidden until the deal is done.
eng::SceneObject* buildWeapons(eng::Scene& scene) {
    eng::SceneObject* weapons = scene.create("SenjataMarkas");
    weapons->setPosition(kWeapons);
    const auto wood = material("MejaSenjata", {0.45f, 0.32f, 0.2f, 1}, T::wood(), 0);
    eng::SceneObject* table = story_places::addSolid(scene, *weapons, "MejaSenjata", {0, 0.45f, 0}, {2.6f, 0.9f, 1.1f}, wood);
    addName(*table, "Senjata Geng");
    const auto steel = material("Senapan", {0.12f, 0.12f, 0.13f, 1});
    for (int i = 0; i < 4; ++i) {
        const float x = -0.9f + 0.6f * static_cast<float>(i);
        looks::addPart(scene, *weapons, "Senapan", {nullptr, Shape::Box, {x, 0.95f, 0}, {0.1f, 0.08f, 1.0f}}, steel);
        looks::addPart(scene, *weapons, "Popor", {nullptr, Shape::Box, {x, 0.96f, -0.42f}, {0.12f, 0.12f, 0.28f}}, wood);
    }
    const auto ammo = material("PetiAmunisi", {0.3f, 0.38f, 0.2f, 1});
    for (float side : {-1.0f, 1.0f})
        looks::addPart(scene, *weapons, "PetiAmunisi", {nullptr, Shape::Box, {side * 1.9f, 0.35f, 0.2f}, {0.9f, 0.7f, 0.6f}}, ammo);
    weapons->setActive(false);
    return weapons;
}
} // namespace

void buildAlleyAndArmsDeal(eng::Scene& scene, CHAPTER1& chapter) {
    buildAlley(scene);

    // The meeting: the trader talks through the group's label; the boss and
    // his deputy stand facing him.
    auto meeting = addFigure(scene, "TBK1diLorong", kMeeting, 0, kTraderLook, "Kemal slebew", false);
    dressTrader(scene, *meeting.root);
    story_town::addCompanion(scene, *meeting.root, {-1.3f, 0, 1.4f}, 150, kBossLook);
    story_town::addCompanion(scene, *meeting.root, {1.3f, 0, 1.4f}, -150, kDeputyStanding);
    meeting.root->addWired<TBK1Lorong>([&](TBK1Lorong& t) { t.chat = meeting.chat; });
    chapter.TBK1diLorong = meeting.root;

    auto trader = addFigure(scene, "TBK2Markas", kTraderAtBase, 0, kTraderLook, "Kemal slebew", false);
    dressTrader(scene, *trader.root);
    trader.root->addWired<TBK2_Markas>([&](TBK2_Markas& t) { t.chat = trader.chat; });
    chapter.TBK2Markas = trader.root;

    chapter.senjataMarkas = buildWeapons(scene);

    auto child = addFigure(scene, "BocilTBKendSD", kEndingChild, 0, kSchoolChildLook, "Kak!", false);
    child.root->addWired<TBK2_End>([&](TBK2_End& t) {
        t.chat = child.chat;
        t.badan = child.body;   // the child turns to whoever it tells
    });
    chapter.bocilTBKendSD = child.root;
}

} // namespace game
