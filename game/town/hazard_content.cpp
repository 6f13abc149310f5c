/*
 * Builds the town's hazards and chores, and joins each behaviour to the objects it works on. The
 * make...Template functions assemble a walker or a dirt patch. The builders then either place
 * copies at fixed spots, as with thieves and police, or hand the object to a behaviour that holds
 * it, as with the cigarette buyer, the guard and the dirt. Things that start hidden, such as the
 * order panel and the broom, have their controlling behaviour on a separate active object.
 * buildHazards runs the builders; the player rig must be ready by then, and the broom button too
 * if it is to be connected.
 */
#include "game/town/hazard_content.hpp"

#include <array>
#include <string>

#include "engine/audio.hpp"
#include "engine/nav/nav_box.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render.hpp"
#include "engine/scene.hpp"
#include "engine/ui.hpp"
#include "game/core/tags.hpp"
#include "game/hazards/DetectPolisi.hpp"
#include "game/hazards/Pencuri.hpp"
#include "game/hazards/Seragam.hpp"
#include "game/hazards/TempatSampah.hpp"
#include "game/hazards/kotoran.hpp"
#include "game/hazards/kotoranSpawn.hpp"
#include "game/hazards/penjagaToko.hpp"
#include "game/hazards/polisiScript.hpp"
#include "game/hazards/sapuScript.hpp"
#include "game/store/Ai.hpp"
#include "game/store/aiBeliRokok.hpp"
#include "game/store/uiRokok.hpp"
#include "game/town/labels.hpp"
#include "game/town/look_kit.hpp"
#include "game/town/player_rig.hpp"
#include "game/town/town_layout.hpp"
#include "game/town/trigger_volume.hpp"
#include "game/town/walker_templates.hpp"

namespace game {

namespace {

using eng::Vec3;
using eng::Shape;
constexpr float kGround = layout::kGroundTop;

// Places of this content, in world units.
const Vec3 kCigaretteSpot{-427.2f, kGround, -467.5f};      // the customers' side of the counter
const Vec3 kCigaretteSender{-380.0f, kGround, -462.0f};    // the street in front of the shop
const Vec3 kGuardSpot{-420.4f, kGround, -466.4f};          // outside, beside the door
const Vec3 kBinSpot{-458.6f, kGround, -455.0f};            // the shop's back corner
// Each entry becomes one walker in buildStreetWalkers. The count is part of the type, so another
// start needs a larger number there as well.
const std::array<Vec3, 2> kThiefStarts{{{-352, kGround, -455}, {-395, kGround, -505}}};
const std::array<Vec3, 2> kPoliceStarts{{{-370, kGround, -440}, {-330, kGround, -485}}};

// These replace whatever speed the walker body came with; the guard and the cigarette buyer keep
// theirs.
constexpr float kThiefSpeed = 3.2f;
constexpr float kPoliceSpeed = 3.0f;

// What each role wears: thieves in black with a balaclava and a loot sack,
// police in a brown uniform and peaked cap, the guard in a white shirt,
// navy trousers and a black cap.
const eng::Color kThiefClothes{0.1f, 0.1f, 0.12f, 1};
const eng::Color kThiefSack{0.55f, 0.45f, 0.3f, 1};
const eng::Color kPoliceShirt{0.5f, 0.36f, 0.22f, 1};
const eng::Color kPoliceTrousers{0.3f, 0.22f, 0.14f, 1};
const eng::Color kPoliceCap{0.2f, 0.15f, 0.1f, 1};
const eng::Color kBadge{0.95f, 0.8f, 0.2f, 1};
const eng::Color kGuardShirt{0.95f, 0.95f, 0.95f, 1};
const eng::Color kGuardTrousers{0.12f, 0.15f, 0.3f, 1};
const eng::Color kBlack{0.06f, 0.06f, 0.07f, 1};

/// A walker without the customers' basket, in the clothes of its role.
eng::SceneObject* dressedWalker(eng::Scene& scene, const char* name, eng::Color shirt, eng::Color trousers) {
    // Starts from the ordinary walker body and only switches the basket pieces off; a body without
    // them is accepted. The material names come from the role, for example PencuriBaju and
    // PencuriCelana.
    eng::SceneObject* walker = makeWalkerBody(scene, name, shirt);
    for (const char* basket : {"Keranjang", "Pegangan"})
        if (eng::SceneObject* part = walker->findChild(basket)) part->setActive(false);
    // Seragam carries the role's clothes. It is added here, so that callers can fetch it and fill
    // in more, as the thief does with rambut.
    auto* clothes = walker->add<Seragam>();
    clothes->baju = looks::material(std::string(name) + "Baju", shirt);
    clothes->celana = looks::material(std::string(name) + "Celana", trousers);
    return walker;
}

// Callers dereference the result without a test, so makeWalkerBody has to supply a child named
// Badan.
eng::SceneObject* bodyOf(eng::SceneObject& walker) { return walker.findChild("Badan"); }

void peakedCap(eng::Scene& scene, eng::SceneObject& body, const char* name, eng::Color colour) {
    const auto cap = looks::material(name, colour);
    // The crown has a radius of 0.15 while the peak reaches z 0.23, so 0.08 of it shows in front.
    // A walker's face is therefore on its +z side, and badges and masks follow the same rule.
    looks::addPart(scene, body, name, {nullptr, Shape::Cylinder, {0, 1.88f, 0}, {0.3f, 0.1f, 0.3f}}, cap);
    looks::addPart(scene, body, std::string(name) + "Pet", {nullptr, Shape::Box, {0, 1.84f, 0.16f}, {0.24f, 0.02f, 0.14f}}, cap);
}

} // namespace

eng::SceneObject* makeThiefTemplate(eng::Scene& scene) {
    eng::SceneObject* thief = dressedWalker(scene, "Pencuri", kThiefClothes, kThiefClothes);
    eng::SceneObject* body = bodyOf(*thief);
    const auto mask = looks::material("PencuriTopeng", kBlack);
    // Needs the Seragam that dressedWalker added. The same material covers the hair and the mask,
    // so they show as one piece.
    thief->get<Seragam>()->rambut = mask;   // the balaclava over the hair
    looks::addPart(scene, *body, "Topeng", {nullptr, Shape::Sphere, {0, 1.75f, -0.01f}, {0.27f, 0.26f, 0.27f}}, mask);
    // The mask's front lies at z 0.125 and this strip reaches 0.135. Without that 0.01 the skin
    // colour would be buried in the mask.
    looks::addPart(scene, *body, "CelahMata", {nullptr, Shape::Box, {0, 1.745f, 0.125f}, {0.17f, 0.05f, 0.02f}},
                   looks::material("KulitCelah", {0.8f, 0.62f, 0.48f, 1}));
    looks::addPart(scene, *body, "Karung", {nullptr, Shape::Sphere, {0.05f, 1.3f, -0.28f}, {0.42f, 0.5f, 0.32f}},
                   looks::material("Karung", kThiefSack));
    // Relies on the NavAgent that comes with the walker body; here, too, the pointer is used
    // without a test.
    thief->get<eng::NavAgent>()->speed = kThiefSpeed;
    auto* laugh = thief->add<eng::AudioSource>();
    laugh->clip = "ngakakKecurian";
    laugh->length = 1.5f;
    thief->add<Pencuri>();
    return thief;
}

eng::SceneObject* makePoliceTemplate(eng::Scene& scene) {
    eng::SceneObject* officer = dressedWalker(scene, "Polisi", kPoliceShirt, kPoliceTrousers);
    eng::SceneObject* body = bodyOf(*officer);
    peakedCap(scene, *body, "TopiPolisi", kPoliceCap);
    looks::addPart(scene, *body, "Lencana", {nullptr, Shape::Box, {-0.12f, 1.38f, 0.135f}, {0.07f, 0.07f, 0.02f}},
                   looks::material("Lencana", kBadge));
    looks::addPart(scene, *body, "Sabuk", {nullptr, Shape::Box, {0, 1.0f, 0}, {0.46f, 0.06f, 0.28f}},
                   looks::material("SabukPolisi", kBlack));
    officer->get<eng::NavAgent>()->speed = kPoliceSpeed;
    // Appended rather than assigned, so the states the walker body came with stay available.
    officer->get<eng::Animator>()->states.push_back({"Run", "run", 0, ""});
    officer->add<polisiScript>();

    // The detection zone: a thin box before the officer, grown while chasing.
    eng::SceneObject* zone = scene.create("DetectPolisi", officer);
    // As a child of the officer the zone follows him and turns with him; it is raised to 1.0,
    // about the middle of his body.
    zone->setLocalPosition({0, 1.0f, 0});
    // Keeps the zone out of the way of rays such as the one from the player's hand, which would
    // otherwise stop at this unseen box.
    zone->layer = scene.layerByName("Ignore Raycast");
    auto* box = zone->add<eng::BoxCollider>();
    box->isTrigger = true;
    // The size comes from the behaviour's own constant, so the box starts out as DetectPolisi
    // expects it at rest.
    box->size = DetectPolisi::kRestingSize;
    // The zone's behaviour sits on the child but works on the officer's agent and animator, so it
    // is given them here, along with its own box.
    zone->addWired<DetectPolisi>([&](DetectPolisi& d) {
        d.ai = officer->get<eng::NavAgent>();
        d.anim = officer->get<eng::Animator>();
        d.box = box;
    });
    return officer;
}

eng::SceneObject* makeGuardTemplate(eng::Scene& scene) {
    // Gets looks only: no speed, sound or script is set, because penjagaToko holds the guard from
    // outside.
    eng::SceneObject* guard = dressedWalker(scene, "Satpam", kGuardShirt, kGuardTrousers);
    eng::SceneObject* body = bodyOf(*guard);
    peakedCap(scene, *body, "TopiSatpam", kBlack);
    looks::addPart(scene, *body, "Tongkat", {nullptr, Shape::Cylinder, {0.3f, 0.85f, 0.05f}, {0.05f, 0.45f, 0.05f}},
                   looks::material("Tongkat", kBlack));
    looks::addPart(scene, *body, "Lencana", {nullptr, Shape::Box, {-0.12f, 1.38f, 0.135f}, {0.07f, 0.07f, 0.02f}},
                   looks::material("Lencana", kBadge));
    return guard;
}

eng::SceneObject* makeCigaretteBuyerTemplate(eng::Scene& scene) {
    // Made straight from the walker body, not through dressedWalker, so a buyer keeps the basket
    // and has no Seragam.
    eng::SceneObject* buyer = makeWalkerBody(scene, "PembeliRokok", {0.2f, 0.45f, 0.85f, 1});
    buyer->add<Ai>()->beliRokok = true;
    return buyer;
}

namespace {

void buildCigaretteCounter(eng::Scene& scene, eng::SceneObject& canvas) {
    addVolume(scene, "LocRokok", tags::locRokok, kCigaretteSpot, {1.5f, 2, 1.5f});

    eng::SceneObject* panel = scene.create("PanelPesanRokok", &canvas);
    // The panel starts hidden. uiRokok sits on its own object below, so it is not switched off
    // together with the panel it controls.
    panel->setActive(false);
    auto* backdrop = panel->add<eng::Image>();
    // Centred on the 1280 wide interface: 490 + 300 / 2 = 640. The text's rectangle is inset by 15
    // at the sides and 8 at the top and bottom, so change both together.
    backdrop->rect = {490, 110, 300, 96};
    backdrop->color = {0.08f, 0.1f, 0.14f, 0.85f};
    eng::SceneObject* text = scene.create("TeksPesanRokok", panel);
    auto* label = text->add<eng::TextLabel>();
    label->rect = {505, 118, 270, 80};
    label->richText = true;
    label->fontSize = 18;
    label->text = "<b>Pesanan Rokok</b>\nBang, rokoknya sebungkus! ($30)\n<size=14>Bawa sebungkus rokok ke pembeli.</size>";
    scene.create("UiRokok")->add<uiRokok>()->uiRokokOBJ = panel;

    // No buyer is placed here: the sender stands at the street spot and holds the template in its
    // aiPrefab list.
    eng::SceneObject* sender = scene.create("AiBeliRokok");
    sender->setPosition(kCigaretteSender);
    sender->add<aiBeliRokok>()->aiPrefab.emplace_back(makeCigaretteBuyerTemplate(scene));
}

void buildStreetWalkers(eng::Scene& scene) {
    // One template serves all the copies, so a change to makeThiefTemplate reaches every thief
    // placed here. The quaternion is the identity: copies start unturned.
    eng::SceneObject* thief = makeThiefTemplate(scene);
    for (const Vec3& at : kThiefStarts) scene.instantiate(*thief, at, eng::Quat{1, 0, 0, 0});
    eng::SceneObject* officer = makePoliceTemplate(scene);
    for (const Vec3& at : kPoliceStarts) scene.instantiate(*officer, at, eng::Quat{1, 0, 0, 0});
}

void buildGuard(eng::Scene& scene) {
    // Looking out of the door, over the street.
    eng::SceneObject* guard = scene.instantiate(*makeGuardTemplate(scene), kGuardSpot, eng::quatFromEuler({0, 90, 0}));
    // This is a placed copy, already at his post but hidden. Despite the field's name, penjagaToko
    // receives this very figure and not the template.
    guard->setActive(false);
    scene.create("PenjagaToko")->add<penjagaToko>()->penjagaTokoPrefab = guard;
}

} // namespace

eng::SceneObject* makeDirtTemplate(eng::Scene& scene) {
    eng::SceneObject* dirt = scene.createTemplate("Kotoran");
    dirt->layer = scene.layerByName("Ignore Raycast");
    auto* box = dirt->add<eng::BoxCollider>();
    // A trigger does not block, so walkers and the player can cross the dirt. Its 0.9 by 0.9
    // footprint is a little larger than the visible patch of 0.8 by 0.65.
    box->isTrigger = true;
    box->size = {0.9f, 0.2f, 0.9f};
    const auto mud = looks::material("Kotoran", {0.32f, 0.24f, 0.16f, 0.85f});
    // Just above the floor's top, which lies a little higher than the patch.
    looks::addMeshTo(*dirt, {nullptr, Shape::Plane, {0, 0.012f, 0}, {0.8f, 1, 0.65f}}, mud);
    // The darker spot lies 0.001 above the patch; at equal height the two planes would flicker.
    looks::addMeshTo(*dirt, {nullptr, Shape::Plane, {0.22f, 0.013f, 0.18f}, {0.35f, 1, 0.3f}},
                     looks::material("KotoranBercak", {0.25f, 0.18f, 0.12f, 0.9f}));
    dirt->add<kotoran>();
    return dirt;
}

namespace {

void buildDirt(eng::Scene& scene) {
    // Only the template is made here; kotoranSpawn holds it, and the floor has no dirt from this
    // call.
    scene.create("KotoranSpawn")->add<kotoranSpawn>()->kotoranPREFAB = makeDirtTemplate(scene);
}

void buildBroom(eng::Scene& scene, const PlayerRig& rig) {
    // Held low on the right, its head on the floor before the player's feet.
    eng::SceneObject* broom = scene.create("Sapu", rig.body);
    // Tag and trigger are both on the broom object itself, so whatever touches the head's box
    // meets an object tagged pel.
    broom->tag = tags::pel;
    broom->layer = scene.layerByName("Ignore Raycast");
    broom->setLocalPosition({0.35f, -0.45f, 0.75f});
    broom->setActive(false);
    const auto wood = looks::material("GaganSapu", {0.6f, 0.45f, 0.25f, 1});
    looks::addPart(scene, *broom, "Gagang", {nullptr, Shape::Cylinder, {0, 0.15f, 0}, {0.04f, 1.1f, 0.04f}, {-20, 0, 0}}, wood);
    looks::addPart(scene, *broom, "Ijuk", {nullptr, Shape::Box, {0, -0.45f, 0.2f}, {0.4f, 0.14f, 0.1f}},
                   looks::material("IjukSapu", {0.2f, 0.2f, 0.22f, 1}));
    auto* head = broom->add<eng::BoxCollider>();
    head->isTrigger = true;
    // Larger than the bristles on purpose-sized margins: they are 0.4 wide and the box 0.7, which
    // gives 0.15 extra on each side, and it also covers the floor in front and behind.
    head->center = {0, -0.4f, 0.15f};
    head->size = {0.7f, 0.5f, 0.7f};

    // The sound and sapuScript live on a separate object because the broom itself starts inactive.
    eng::SceneObject* holder = scene.create("SapuSystem");
    auto* sweep = holder->add<eng::AudioSource>();
    sweep->clip = "sapu";
    sweep->loop = true;
    auto* tool = holder->add<sapuScript>();
    tool->sapu = broom;
    // The broom button (shown once the broom is bought) takes it out and puts
    // it away; its own face is the icon, green while the broom is out.
    if (eng::SceneObject* button = scene.findByName("PelBTN", true)) {
        // Without a button named PelBTN, or without a Button on it, this step is skipped and
        // tool->img is left unset. The broom is still built.
        if (auto* b = button->get<eng::Button>()) {
            b->onClick.push_back({tool, "SapuOn"});
            auto* img = button->get<eng::Image>();
            // An existing image is reused, otherwise one is added. It takes the button's rectangle
            // so that the colour fills the whole face, and starts in the away colour to match the
            // hidden broom.
            if (!img) img = button->add<eng::Image>();
            img->rect = b->rect;
            img->color = sapuScript::kAwayColour;
            tool->img = img;
        }
    }
}

void buildBin(eng::Scene& scene) {
    // One size serves the volume, the obstacle and the visible cylinder, so that what is seen,
    // touched and walked around stays the same.
    const Vec3 size{0.8f, 1.0f, 0.8f};
    eng::SceneObject* bin = addVolume(scene, "TempatSampah", "Untagged", kBinSpot, size);
    // The hand's ray does stop at the bin: its name shows, and a thing being
    // placed is set on it, to fall in when put down.
    bin->layer = scene.layerByName("Default");
    // Makes walkers plan their way around the bin.
    bin->add<eng::NavObstacle>()->size = size;
    looks::addMeshTo(*bin, {nullptr, Shape::Cylinder, {0, 0, 0}, size}, looks::material("TempatSampah", {0.15f, 0.45f, 0.25f, 1}));
    // The dark disc is centred on the rim, at half the height, and is 0.02 thick, so 0.01 of it
    // shows above the green cylinder and the bin looks hollow.
    looks::addMeshTo(*bin, {nullptr, Shape::Cylinder, {0, size.y / 2, 0}, {size.x * 0.9f, 0.02f, size.z * 0.9f}},
                     looks::material("IsiSampah", {0.05f, 0.05f, 0.05f, 1}));
    addName(*bin, "Tempat Sampah");
    bin->add<TempatSampah>();
}

} // namespace

void buildHazards(eng::Scene& scene, eng::SceneObject& canvas, const PlayerRig& rig) {
    // The canvas is needed only for the order panel and the rig only for the broom, which becomes
    // a child of the player's body.
    buildCigaretteCounter(scene, canvas);
    buildStreetWalkers(scene);
    buildGuard(scene);
    buildDirt(scene);
    buildBroom(scene, rig);
    buildBin(scene);
}

} // namespace game
