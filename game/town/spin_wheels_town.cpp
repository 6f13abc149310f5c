/*
 * Builds a gambling corner from scene objects and wires up the components that run it. Everything
 * is offset from one corner point, the paid wheel three units towards -z and the free one three
 * towards +z. Both wheels come from the same stand builder, then each gets its own component,
 * prize label and trigger zone in front. Later control runs through the pointers and operation
 * names set here, so a target is created before whatever refers to it: the wheel before its zone,
 * the play component before its button.
 */
#include "game/town/spin_wheels_town.hpp"

#include <string>
#include <vector>

#include "engine/nav/nav_box.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/scene.hpp"
#include "engine/text.hpp"
#include "game/core/tags.hpp"
#include "game/minigames/IfJudi.hpp"
#include "game/minigames/JudiPlay.hpp"
#include "game/minigames/SpinJudi.hpp"
#include "game/minigames/SpiningManager.hpp"
#include "game/minigames/SpiningZone.hpp"
#include "game/minigames/gachaSystem.hpp"
#include "game/player/player_zones.hpp"
#include "game/town/labels.hpp"
#include "game/town/look_kit.hpp"
#include "game/town/page_kit.hpp"
#include "game/town/spin_wheel_looks.hpp"
#include "game/town/town_layout.hpp"

namespace game {

namespace {
using eng::Shape;
using eng::Vec3;
namespace L = layout;

// The corner's middle on the ground; the wheels stand on its west side and
// face east, where their zones lie.
const Vec3 kCorner{-482.0f, L::kGroundTop, -432.0f};
// The slab's front is its local -z, which this yaw turns to +x. Stand parts and wheel are placed
// in the stand's own axes and turn with it.
constexpr float kFacingEast = -90;   ///< the stands' yaw: the wheels' fronts look along +x
constexpr float kStake = 100;
// One entry per section, in order, used for both the painted labels and the component's prizes.
// Eight entries make sections of 45 degrees, so at a turn of 180 degrees entry 4, the "$5", lies
// under the pointer. Keep the count even, or two alternating colours cannot close the ring.
const std::vector<float> kFreePrizes{1, 0, 2, 0, 5, 0, 1, 10};

/// A wheel on a stand: the stand (solid, turned to face east) and the wheel
/// object on it, which turns about its own z axis and carries the collider
/// the player looks at.
struct WheelStand {
    eng::SceneObject* stand;
    eng::SceneObject* wheel;
};

WheelStand buildStand(eng::Scene& scene, const std::string& name, Vec3 foot, float diameter,
                      std::shared_ptr<const eng::Texture> face) {
    // Keeps the rim 0.7 off the ground, clear of the 0.3 high base. A diameter of 2.4 puts the hub
    // at 1.9, the rim between 0.7 and 3.1, and the posts from the ground up to 2.5.
    const float hubHeight = diameter / 2 + 0.7f;
    eng::SceneObject* stand = scene.create("Stand" + name);
    stand->setPosition(foot);
    stand->setEulerAngles({0, kFacingEast, 0});
    const Vec3 base{diameter + 0.4f, 0.3f, 0.8f};
    auto* block = stand->add<eng::BoxCollider>();
    block->size = base;
    block->center = {0, base.y / 2, 0.2f};
    stand->add<eng::NavObstacle>()->size = {base.x, 2, base.z};
    const auto metal = looks::material("Tiang" + name, {0.3f, 0.3f, 0.35f, 1});
    looks::addPart(scene, *stand, "Alas", {nullptr, Shape::Box, {0, base.y / 2, 0.2f}, base}, metal);
    // The posts stand 0.1 outside the rim and are 0.12 thick, which leaves 0.04 of air on either
    // side of the wheel.
    for (float side : {-1.0f, 1.0f})
        looks::addPart(scene, *stand, "Tiang" + std::to_string(side > 0),
                       {nullptr, Shape::Box, {side * (diameter / 2 + 0.1f), hubHeight / 2 + 0.3f, 0.25f}, {0.12f, hubHeight + 0.6f, 0.12f}}, metal);
    // The pointer dips 0.125 below the rim's top but spans z -0.16 to -0.08, in front of the face
    // at -0.06, so the two do not cut into each other. As a part of the stand it stays at the top
    // while the wheel turns.
    looks::addPart(scene, *stand, "Penunjuk", {looks::wheelPointer(), Shape::Box, {0, hubHeight + diameter / 2 + 0.05f, -0.12f}, {0.3f, 0.35f, 0.08f}},
                   looks::material("Penunjuk" + name, {0.9f, 0.1f, 0.1f, 1}));

    eng::SceneObject* wheel = scene.create(name, stand);
    wheel->setLocalPosition({0, hubHeight, 0});
    auto* body = wheel->add<eng::BoxCollider>();
    body->size = {diameter, diameter, 0.15f};
    looks::addMeshTo(*wheel, {looks::wheelSlab(), Shape::Box, {0, 0, 0}, {diameter, diameter, 0.12f}},
                     looks::material("Wajah" + name, {1, 1, 1, 1}, std::move(face), 0, 0.15f));
    return {stand, wheel};
}

/// A world label over the stand that shows the wheel's last prize.
eng::TextLabel* prizeLabel(eng::Scene& scene, eng::SceneObject& stand, float above) {
    // Starts blank: the caller hands this label to the wheel's component as winText.
    eng::SceneObject* sign = addSign(scene, stand, "", above);
    sign->name = "Hadiah" + stand.name;
    auto* label = sign->get<eng::TextLabel>();
    label->fontSize = 26;
    return label;
}

/// A volume the player walks into, on "Ignore Raycast" so the hand looks through it.
eng::SceneObject* zoneInFront(eng::Scene& scene, const std::string& name, const char* tag, Vec3 foot) {
    eng::SceneObject* zone = scene.create(name);
    zone->tag = tag;
    zone->layer = scene.layerByName("Ignore Raycast");
    // Raised by half the box's height, so the volume begins at the foot.
    zone->setPosition({foot.x, foot.y + 1.0f, foot.z});
    auto* box = zone->add<eng::BoxCollider>();
    box->size = {2.4f, 2.0f, 2.4f};
    box->isTrigger = true;
    return zone;
}

void buildPad(eng::Scene& scene) {
    eng::SceneObject* pad = scene.create("LantaiPojokJudi");
    // The small lift keeps the pad from flickering against the ground in the same plane.
    pad->setPosition({kCorner.x, L::kGroundTop + 0.005f, kCorner.z});
    looks::addMeshTo(*pad, {nullptr, Shape::Plane, {0, 0, 0}, {9, 1, 13}}, looks::material("LantaiPojokJudi", {0.55f, 0.2f, 0.25f, 1}));
    eng::SceneObject* sign = scene.create("PapanPojokJudi");
    sign->setPosition({kCorner.x - 1.0f, L::kGroundTop, kCorner.z});
    addSign(scene, *sign, "<b>Pojok Judi</b>\nRoda berbayar dan roda gratis", 4.6f)->get<eng::TextLabel>()->worldRange = 40;
}

void buildPaidWheel(eng::Scene& scene, eng::SceneObject& canvas, PlayerZones* zones) {
    const std::vector<eng::Color> colours{{0.85f, 0.15f, 0.2f, 1}, {0.1f, 0.1f, 0.12f, 1}};
    const WheelStand w = buildStand(scene, "RodaJudi", {kCorner.x - 2.0f, L::kGroundTop, kCorner.z - 3.0f}, 2.4f,
                                    looks::wheelFace("WajahRodaJudi", std::vector<std::string>(16, "$"), colours));
    addName(*w.wheel, "Roda Judi", "$" + eng::plainDecimal(kStake));
    addSign(scene, *w.stand, "<b>Roda Judi</b>\n$" + eng::plainDecimal(kStake) + " sekali putar", 4.2f);
    eng::TextLabel* prize = prizeLabel(scene, *w.stand, 3.5f);
    w.wheel->addWired<SpinJudi>([&](SpinJudi& s) {
        // The same constant builds the price texts, so the stake and what the player reads change
        // together.
        s.hargaPerSpin = kStake;
        s.winText = prize;
    });

    eng::SceneObject* zone = zoneInFront(scene, "ZonaJudi", tags::judi, {kCorner.x + 2.5f, L::kGroundTop, kCorner.z - 3.0f});
    auto* play = zone->add<JudiPlay>();

    // Child rects use the page's coordinates, not offsets from it: the buttons span 410 to 630 and
    // 650 to 870, inside a page that runs from 390 to 890.
    eng::SceneObject* page = pages::page(scene, canvas, "PageJudi", false, {390, 530, 500, 150});
    pages::label(scene, *page, "JudulJudi", "<b>Roda Judi</b>\n$" + eng::plainDecimal(kStake) + " sekali putar, hadiahnya diundi",
                 {410, 540, 460, 60}, 20);
    eng::SceneObject* button = pages::button(scene, *page, {"TombolPutarJudi", "Putar $" + eng::plainDecimal(kStake), {410, 610, 220, 56}, {{play, "klikButtonJudi"}}});
    button->setActive(false);   // the zone shows it when the player walks in
    play->buttonPlayJudi = button;
    // The gacha has to be in the scene by now. Without it the page gets no close button, and
    // nothing is told to close it.
    if (auto* gacha = scene.findFirst<gachaSystem>()) {
        gacha->pageJudi = page;
        pages::button(scene, *page, {"TombolTutupJudi", "Tutup", {650, 610, 220, 56}, {{gacha, "closeJudi"}}});
    }
    if (zones) zones->pageJudi = page;
}

void buildFreeWheel(eng::Scene& scene) {
    std::vector<std::string> labels;
    for (float prize : kFreePrizes) labels.push_back("$" + eng::plainDecimal(prize));
    const std::vector<eng::Color> colours{{0.2f, 0.55f, 0.9f, 1}, {0.95f, 0.75f, 0.15f, 1}};
    const WheelStand w = buildStand(scene, "RodaGratis", {kCorner.x - 2.0f, L::kGroundTop, kCorner.z + 3.0f}, 2.0f,
                                    looks::wheelFace("WajahRodaGratis", labels, colours));
    addName(*w.wheel, "Roda Gratis", "tahan klik kiri");
    addSign(scene, *w.stand, "<b>Roda Gratis</b>\nTahan klik kiri sambil melihat roda", 3.9f);
    eng::TextLabel* prize = prizeLabel(scene, *w.stand, 3.2f);
    // Kept because the zone below needs this pointer as its roda.
    auto* wheel = w.wheel->addWired<SpiningManager>([&](SpiningManager& s) {
        s.section = static_cast<int32_t>(kFreePrizes.size());
        s.PrizeName = kFreePrizes;
        s.winText = prize;
        // The zone's far corners lie 4.7 ahead of the wheel and 1.2 aside, about 4.85 away along
        // the ground, so 6 leaves some margin.
        s.jangkauan = 6;   // from anywhere in its zone
    });
    zoneInFront(scene, "ZonaRodaGratis", tags::Untagged, {kCorner.x + 1.5f, L::kGroundTop, kCorner.z + 3.0f})
        ->addWired<SpiningZone>([&](SpiningZone& z) { z.roda = wheel; });
}

/// The marker rides with the player on an object of its own: its tag is
/// rewritten, and the player's tag must stay "Player".
void buildMarker(eng::Scene& scene, eng::SceneObject& playerBody) {
    eng::SceneObject* marker = scene.create("PenandaJudi", &playerBody);
    // The box sits on the player, so it must stay out of the way of the hand's ray.
    marker->layer = scene.layerByName("Ignore Raycast");
    auto* box = marker->add<eng::BoxCollider>();
    box->size = {0.3f, 0.3f, 0.3f};
    box->isTrigger = true;
    marker->add<IfJudi>();
}
} // namespace

// Each call creates a whole new corner, so call it once per scene. A player without PlayerZones
// still gets both wheels, but the gambling page is then not handed to any zones.
void buildSpinWheels(eng::Scene& scene, eng::SceneObject& canvas, eng::SceneObject& playerBody) {
    buildPad(scene);
    buildPaidWheel(scene, canvas, playerBody.get<PlayerZones>());
    buildFreeWheel(scene);
    buildMarker(scene, playerBody);
}

} // namespace game
