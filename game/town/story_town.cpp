#include "game/town/story_town.hpp"

#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render.hpp"
#include "engine/scene.hpp"
#include "game/core/tags.hpp"
#include "game/shell/UiPCSystem.hpp"
#include "game/story/CHAPTER1.hpp"
#include "game/story/TarnoDepanLapakria.hpp"
#include "game/story/UndanganCakar.hpp"
#include "game/story/bimoSit.hpp"
#include "game/story/misi1.hpp"
#include "game/story/tarno1.hpp"
#include "game/town/alley_town.hpp"
#include "game/town/gang_base_town.hpp"
#include "game/town/haunted_house_town.hpp"
#include "game/town/labels.hpp"
#include "game/town/look_kit.hpp"
#include "game/town/page_kit.hpp"
#include "game/town/story_figures.hpp"
#include "game/town/town_layout.hpp"

namespace game {

namespace {
using eng::Vec3;
using story_town::addFigure;
using story_town::FigureLook;
namespace L = layout;

constexpr float g = L::kGroundTop;

// Places of the story, outside the shop and clear of the walkers' waypoints.
const Vec3 kErrandFigure{-322.4f, g, -423.1f};
const Vec3 kErrandItem{-417.0f, g + 0.2f, -452.0f};
const Vec3 kChild{-417.0f, g, -468.5f};
const Vec3 kBossAtShop{-414.5f, g, -465.5f};
const Vec3 kBossAtBase{-332.0f, g, -522.0f};
const Vec3 kDeputySeat{L::kDeputyBenchX, g + 0.08f, L::kDeputyBenchZ + 0.1f};   // on the bench by the street

using namespace story_town::people;
const FigureLook kErrandLook{{0.2f, 0.55f, 0.75f, 1}, {0.3f, 0.3f, 0.35f, 1}, kSkin, {0.45f, 0.45f, 0.45f, 1}};
const FigureLook kChildLook{{0.95f, 0.95f, 0.95f, 1}, {0.75f, 0.1f, 0.1f, 1}, kSkin, kBlackHair, 0.72f};

eng::SceneObject* addThing(eng::Scene& scene, const char* name, Vec3 at, Vec3 size, eng::Color colour,
                           eng::Shape shape = eng::Shape::Box) {
    eng::SceneObject* obj = scene.create(name);
    obj->setPosition(at);
    auto* mesh = obj->add<eng::MeshRenderer>();
    mesh->shape = shape;
    mesh->size = size;
    mesh->material = looks::material(name, colour);
    return obj;
}

/// The first errand: the figure far down the street, its marker, and the
/// lost parcel lying in front of the shop.
void buildErrand(eng::Scene& scene) {
    auto figure = addFigure(scene, "Misi1", kErrandFigure, 200, kErrandLook,
                            "Tolong! Paketku tertinggal di depan Lapakria, bawakan ke sini ya!", true);
    eng::SceneObject* marker = addThing(scene, "TandaMisi1", kErrandFigure + Vec3{0, 3.1f, 0}, {0.25f, 0.6f, 0.25f},
                                        {1.0f, 0.85f, 0.1f, 1});
    figure.root->addWired<misi1>([&](misi1& m) {
        m.misi1OBJ = marker;
        m.dialogTXT = figure.chat;
    });
    eng::SceneObject* parcel = addThing(scene, "PaketMisi1", kErrandItem, {0.5f, 0.4f, 0.4f}, {0.7f, 0.5f, 0.3f, 1});
    parcel->tag = tags::misi1;
    parcel->add<eng::BoxCollider>()->size = {0.5f, 0.4f, 0.4f};
    parcel->add<eng::RigidBody>()->mass = 1;
    addName(*parcel, "Paket Hilang");
}

/// The gang's seal: purple tape crossed over the shop's door.
eng::SceneObject* buildSeal(eng::Scene& scene) {
    eng::SceneObject* seal = scene.create("SegelGeng");
    seal->setPosition({L::kShopMaxX + 0.35f, g, (L::kShopDoorMinZ + L::kShopDoorMaxZ) / 2});
    const auto tape = looks::material("SegelGeng", {0.55f, 0.15f, 0.75f, 1});
    const float width = L::kShopDoorMaxZ - L::kShopDoorMinZ;
    for (float tilt : {-25.0f, 25.0f})
        looks::addPart(scene, *seal, "Pita", {nullptr, eng::Shape::Box, {0, 1.6f, 0}, {0.03f, 0.25f, width + 0.6f}, {tilt, 0, 0}}, tape);
    looks::addPart(scene, *seal, "Papan", {nullptr, eng::Shape::Box, {0.05f, 2.6f, 0}, {0.05f, 0.6f, 2.0f}},
                   looks::material("PapanSegel", {0.1f, 0.05f, 0.15f, 1}));
    seal->setActive(false);
    return seal;
}

/// The invitation's content, in the shop computer's invitation window: the
/// link button, the code entry, the join button and the video's code (shown
/// after the link) and the notice line.
UndanganCakar* fillInvitationPage(eng::Scene& scene, eng::SceneObject& page) {
    const eng::Image* backing = page.get<eng::Image>();
    const float x = (backing ? backing->rect.x : 300) + 24, y = (backing ? backing->rect.y : 110) + 64;
    pages::label(scene, page, "PetunjukUndangan",
                 "<color=#1b2a3a>Kamu diundang bergabung di geng Cakar. Tonton videonya untuk mendapatkan kode "
                 "undangan, lalu masukkan kodenya di bawah.</color>", {x, y, 620, 60}, 18);
    auto* invitation = page.add<UndanganCakar>();
    eng::SceneObject* link = pages::button(scene, page, {"TombolLinkUndangan", "Buka Video", {x, y + 80, 220, 48}, {{invitation, "KlikLinkBukaNyutub"}}});
    eng::SceneObject* entry = scene.create("InputKodeUndangan", &page);
    auto* well = entry->add<eng::Image>();   // a dark well, so the light text reads on the light window
    well->rect = {x, y + 150, 380, 48};
    well->color = {0.16f, 0.2f, 0.27f, 1};
    auto* field = entry->add<eng::InputField>();
    field->rect = well->rect;
    field->placeholder = "Kode undangan";
    // The join button and what the video shows, shown together once the video
    // has been opened: the game plays offline, so the page itself shows the code.
    eng::SceneObject* join = pages::page(scene, page, "GabungUndangan", false);
    pages::button(scene, *join, {"TombolDaftarGeng", "Gabung", {x + 400, y + 150, 200, 48}, {{invitation, "KlikButtonDaftar"}}});
    pages::label(scene, *join, "KodeDariVideo",
                 "<color=#1b2a3a>Kode di video: <b>" + invitation->kodeUndangan + "</b></color>",
                 {x + 240, y + 92, 380, 30}, 18);
    invitation->undanganTXT = field;
    invitation->Pemberitahuan = pages::label(scene, page, "PemberitahuanUndangan", "", {x, y + 215, 620, 40}, 20);
    invitation->ytButton = link;
    invitation->undanganButton = join;
    return invitation;
}

} // namespace

void buildStory(eng::Scene& scene) {
    buildErrand(scene);
    eng::SceneObject* seal = buildSeal(scene);
    // The invitation lives on the shop computer: its desktop button is the
    // child's mission button, its window the invitation page.
    const auto computers = scene.findAll<UiPCSystem>(true);
    UiPCSystem* pc = computers.empty() ? nullptr : computers.front();
    UndanganCakar* invitation = pc && pc->pageInviteGengCaakar ? fillInvitationPage(scene, *pc->pageInviteGengCaakar) : nullptr;
    eng::SceneObject* missionButton = scene.findByName("TombolUndangan", true);

    // The base boss waits for the gang base's missions; shown by the boss in
    // front of the shop and by the registry.
    auto baseBoss = addFigure(scene, "TarnoDiMarkas", kBossAtBase, 90, kBossLook, "Tarno smoke", false);
    auto shopBoss = addFigure(scene, "TarnoDepanLapakria", kBossAtShop, -90, kBossLook, "Tarno smoke", false);
    shopBoss.root->addWired<TarnoDepanLapakria>([&](TarnoDepanLapakria& t) {
        t.chat = shopBoss.chat;
        t.tarnoDiMarkas = baseBoss.root;
        t.tarnoDiLapakria = shopBoss.root;
    });
    if (invitation) invitation->tarno2 = shopBoss.root;

    auto child = addFigure(scene, "Bocil", kChild, -90, kChildLook, "Kak!", true);
    child.root->addWired<tarno1>([&](tarno1& t) {
        t.chat = child.chat;
        t.badan = child.body;   // the child turns to whoever it tells
        t.tokoDisegelGeng = seal;
        t.tombolYTMisi = missionButton;
        t.tarnodepanLapakria = shopBoss.root;
    });

    auto deputy = addFigure(scene, "BimoSit", kDeputySeat, 180, kDeputyLook, "Bimo", false);
    deputy.root->addWired<bimoSit>([&](bimoSit& b) { b.chat = deputy.chat; });

    auto* chapter = scene.create("CHAPTER1")->addWired<CHAPTER1>([&](CHAPTER1& c) {
        c.tarnoDiDepanLapakria = shopBoss.root;
        c.tarnoDiMarkas = baseBoss.root;
        c.bimoSit = deputy.root;
    });
    buildHauntedHouse(scene, *chapter);
    buildAlleyAndArmsDeal(scene, *chapter);
    buildGangBase(scene, *chapter);
}

} // namespace game
