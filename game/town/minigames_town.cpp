/*
 * Places the town's side attractions: `buildMinigamesAndEvents` looks up the store and the
 * player's zones, then runs one builder for each place. A builder creates its objects, gives them
 * colliders and looks, and hands their pointers to the behaviours, so what a behaviour points at
 * has to be made before it is wired. Volumes that only notice come from `addTrigger` and solid
 * stands from `addCounter`. Templates from the store feed the gacha and the prize crate, and the
 * gacha page is linked back into the player's zones.
 */
#include "game/town/minigames_town.hpp"

#include <string>

#include "engine/audio.hpp"
#include "engine/nav/nav_box.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/scene.hpp"
#include "game/core/tags.hpp"
#include "game/events/TanahNeraka.hpp"
#include "game/events/TeleportPortal.hpp"
#include "game/events/tpKeDevRoom.hpp"
#include "game/minigames/PrizeDrop.hpp"
#include "game/minigames/bolaLempar.hpp"
#include "game/minigames/gachaSystem.hpp"
#include "game/minigames/lemparNasibType.hpp"
#include "game/minigames/prizeDropSpawn.hpp"
#include "game/player/player_zones.hpp"
#include "game/store/SaveSystem.hpp"
#include "game/town/goods_templates.hpp"
#include "game/town/labels.hpp"
#include "game/town/look_kit.hpp"
#include "game/town/page_kit.hpp"
#include "game/town/stock_templates.hpp"
#include "game/town/town_layout.hpp"

namespace game {

namespace {
using eng::Shape;
using eng::Vec3;
namespace L = layout;
const eng::Quat kUnturned(1, 0, 0, 0);

/// A volume that only notices (on "Ignore Raycast", so the hand looks through it).
eng::BoxCollider* addTrigger(eng::Scene& scene, eng::SceneObject& obj, Vec3 size, Vec3 center = Vec3(0)) {
    // The layer belongs to the whole object, not just to this collider, so a caller whose object
    // must still be looked at has to set the layer again after this call, as the prize crate does.
    obj.layer = scene.layerByName("Ignore Raycast");
    auto* box = obj.add<eng::BoxCollider>();
    box->size = size;
    box->center = center;
    box->isTrigger = true;
    return box;
}

/// A solid counter the hand presses (tag "interaksi"), standing on the ground.
eng::SceneObject* addCounter(eng::Scene& scene, const std::string& name, Vec3 foot, Vec3 size, eng::Color color) {
    eng::SceneObject* counter = scene.create(name);
    counter->tag = tags::interaksi;
    // The object's origin is the middle of the box, so the foot is lifted by half the height: a
    // counter 2.2 high gets its origin 1.1 above its foot. The collider and the body part are
    // centred there.
    counter->setPosition({foot.x, foot.y + size.y / 2, foot.z});
    counter->add<eng::BoxCollider>()->size = size;
    counter->add<eng::NavObstacle>()->size = size;
    looks::addPart(scene, *counter, "Badan", {nullptr, Shape::Box, {0, 0, 0}, size}, looks::material(name, color));
    return counter;
}

// The gacha stand stands west of its delivery point; its zone lies in front.
void buildGacha(eng::Scene& scene, eng::SceneObject& canvas, PlayerZones* zones, SaveSystem* store) {
    const Vec3 standFoot{L::kGachaPoint.x - 3.0f, L::kGroundTop, L::kGachaPoint.z};
    eng::SceneObject* stand = addCounter(scene, "StandGacha", standFoot, {1.2f, 2.2f, 1.6f}, {0.85f, 0.3f, 0.55f, 1});
    // Undoes the tag set by `addCounter`: the stand itself is not for pressing, as the way in is
    // the zone in front of it.
    stand->tag = tags::Untagged;
    addName(*stand, "Gacha Seni", "$300");
    addSign(scene, *stand, "<b>Gacha Seni</b>\n$300 sekali tarik", 1.2f);
    eng::SceneObject* zone = scene.create("ZonaGacha");
    zone->tag = tags::jualART;
    // The stand is 1.2 wide and the zone 1.6, so the zone runs from 0.8 to 2.4 east of the stand's
    // middle: it starts 0.2 clear of the stand's face and ends 0.6 short of the delivery point.
    // Centred 1 up with a height of 2, it reaches down to the ground.
    zone->setPosition({standFoot.x + 1.6f, L::kGroundTop + 1.0f, standFoot.z});
    addTrigger(scene, *zone, {1.6f, 2.0f, 2.0f});

    eng::SceneObject* page = pages::page(scene, canvas, "PageGacha", false, {340, 200, 600, 260});
    // On its own always-shown object, so a page closing never ends a paid draw.
    auto* gacha = scene.create("GachaSystem")->addWired<gachaSystem>([&](gachaSystem& g) {
        g.page = page;
        g.pageJudi = zones ? zones->pageJudi : eng::Ref<eng::SceneObject>();
        if (store) g.art = store->laptop1;
        // The strings run from "1" to "41", so the entry at index i holds the number i + 1.
        for (int id = 1; id <= 41; ++id) g.str.push_back(std::to_string(id));
    });
    pages::label(scene, *page, "JudulGacha", "<b>Gacha Seni</b>\nSatu karya seni kejutan, $300 sekali tarik", {360, 215, 560, 80}, 22);
    // The buttons name their operations as strings on `gacha`, so these must match what
    // gachaSystem offers, and the behaviour has to exist before this table is built.
    pages::buttons(scene, *page, {{"TombolGacha", "Tarik $300", {380, 330, 240, 60}, {{gacha, "klikGacha"}}},
                                  {"TombolTutupGacha", "Tutup", {660, 330, 240, 60}, {{gacha, "close"}}}});
    if (zones) zones->pageGacha = page;
}

// The ball stall: the counter east of the four ball places, the targets to the south.
void buildBallThrow(eng::Scene& scene) {
    eng::SceneObject* ball = scene.createTemplate("Bola");
    ball->tag = tags::barang;   // carried like a box, never counted as goods
    ball->add<eng::BoxCollider>()->size = {0.3f, 0.3f, 0.3f};
    ball->add<eng::RigidBody>()->mass = 0.3f;
    looks::addPart(scene, *ball, "Bentuk", {nullptr, Shape::Sphere, {0, 0, 0}, {0.3f, 0.3f, 0.3f}},
                   looks::material("Bola", {0.95f, 0.35f, 0.2f, 1}));
    addName(*ball, "Bola Lempar");
    // One set of numbers goes to both the ball template and the counter, so a change here keeps
    // the two in step.
    auto prizes = [](bolaLempar& b) {
        b.h1 = 100;
        b.h2 = 150;
        b.h3 = 400;
        b.h4 = 20;
        b.h5 = 0;
    };
    ball->addWired<bolaLempar>(prizes);

    const Vec3 counterFoot{L::kBallStallFrom.x + 2.5f, L::kGroundTop, L::kBallStallFrom.z};
    eng::SceneObject* counter = addCounter(scene, "StandBolaLempar", counterFoot, {1.2f, 1.1f, 1.6f}, {0.2f, 0.55f, 0.85f, 1});
    addName(*counter, "Lempar Bola", "$200");
    addSign(scene, *counter, "<b>Lempar Bola</b>\n4 bola $200", 0.7f);
    counter->addWired<bolaLempar>([&](bolaLempar& b) {
        prizes(b);
        b.bola = ball;
    });

    // Five boards on posts, each with its catch volume in front; the type is painted on.
    const eng::Color colors[] = {{0.3f, 0.8f, 0.35f, 1}, {0.3f, 0.6f, 0.9f, 1}, {0.95f, 0.8f, 0.2f, 1},
                                 {0.6f, 0.45f, 0.35f, 1}, {0.5f, 0.5f, 0.5f, 1}};
    for (int t = 1; t <= 5; ++t) {
        // The targets run west, 2 apart: type 1 sits 0.5 west of the start and type 5 sits 8.5
        // west. With volumes 1.4 wide, neighbours keep a gap of 0.6, so no two overlap.
        const float x = L::kBallStallFrom.x - 2.0f * static_cast<float>(t - 1) - 0.5f;
        eng::SceneObject* target = scene.create("TargetLempar" + std::to_string(t));
        target->tag = tags::lemparNasib;
        target->setPosition({x, L::kGroundTop + 1.5f, L::kBallStallFrom.z - 7.0f});
        addTrigger(scene, *target, {1.4f, 1.4f, 0.6f});
        target->addWired<lemparNasibType>([&](lemparNasibType& l) { l.type = static_cast<float>(t); });
        const auto paint = looks::material("TargetLempar" + std::to_string(t), colors[t - 1]);
        // The quarter turn about x stands the disc upright, with its flat face along z towards the
        // stall. At z -0.3 it lies on the back face of the volume, which is 0.6 deep, so a ball
        // from the stall enters the volume before it reaches the board.
        looks::addPart(scene, *target, "Papan", {nullptr, Shape::Cylinder, {0, 0, -0.3f}, {1.3f, 0.08f, 1.3f}, {90, 0, 0}}, paint);
        looks::addPart(scene, *target, "Tiang", {nullptr, Shape::Box, {0, -1.0f, -0.35f}, {0.1f, 1.0f, 0.1f}}, paint);
        addSign(scene, *target, "<b>" + std::to_string(t) + "</b>", 0.9f);
    }
}

// The crate and its drop points, high over open ground.
void buildPrizeDrops(eng::Scene& scene, SaveSystem* store) {
    // Each id-drawing prize has a template of its own, so each keeps its own range.
    auto decor = [&] { return eng::Ref<eng::SceneObject>(makeDecorTemplate(scene)); };
    auto box = [&] { return eng::Ref<eng::SceneObject>(makeProductBoxTemplate(scene, store ? store->save2.get() : nullptr)); };
    eng::SceneObject* packBox = makePackBoxTemplate(scene, store ? store->save3.get() : nullptr);
    eng::SceneObject* crate = scene.createTemplate("PrizeDrop");
    crate->add<eng::BoxCollider>()->size = {1, 1, 1};
    crate->add<eng::RigidBody>()->mass = 5;
    // Wider than the crate, so a player walking into it touches it.
    addTrigger(scene, *crate, {2, 2, 2});
    crate->layer = 0;   // the crate itself can be looked at
    crate->add<eng::ParticleSystem>();
    looks::addPart(scene, *crate, "Peti", {nullptr, Shape::Box, {0, 0, 0}, {1, 1, 1}}, looks::material("PetiHadiah", {0.9f, 0.7f, 0.15f, 1}, nullptr, 0, 0.2f));
    addName(*crate, "Peti Hadiah");
    crate->addWired<PrizeDrop>([&](PrizeDrop& p) {
        if (store) {
            // The order fixes the slots: 0, 1, 4 and 5 are four separate decor templates, 2 and 3
            // are two separate product boxes, and 6 to 9 hold one template each. Without a store
            // the list is left untouched.
            p.prizeNya = {decor(), decor(), box(), box(), decor(), decor(),
                          store->pcSultan, packBox, store->fishPrefab, store->laptop1};
        }
    });

    const Vec3 points[] = {{-385, 30, -432}, {-340, 30, -470}, {-440, 30, -405}};
    std::vector<eng::Ref<eng::SceneObject>> spawn;
    int i = 0;
    for (Vec3 p : points) {
        eng::SceneObject* point = scene.create("TitikPrizeDrop" + std::to_string(i++));
        point->setPosition(p);
        spawn.emplace_back(point);
    }
    scene.create("PrizeDropSpawn")->addWired<prizeDropSpawn>([&](prizeDropSpawn& s) {
        s.prizeDropOBJ = crate;
        s.spawn = spawn;
    });
}

// Two portals on open ground, well away from the hell point where they send things.
void buildPortals(eng::Scene& scene) {
    const Vec3 feet[] = {{-402, L::kGroundTop, -436}, {-372, L::kGroundTop, -500}};
    int i = 0;
    for (Vec3 foot : feet) {
        eng::SceneObject* portal = scene.create("Portal" + std::to_string(i++));
        // Raised by half the volume's height of 1, so the volume starts at the ground and the
        // ring, 0.45 below the origin, is centred 0.05 above it.
        portal->setPosition({foot.x, foot.y + 0.5f, foot.z});
        addTrigger(scene, *portal, {2.0f, 1.0f, 2.0f});
        auto* burst = portal->add<eng::ParticleSystem>();
        burst->color = {0.6f, 0.3f, 0.95f, 1};
        portal->addWired<TeleportPortal>([&](TeleportPortal& t) { t.DUAR = burst; });
        looks::addPart(scene, *portal, "Cincin", {nullptr, Shape::Cylinder, {0, -0.45f, 0}, {2.0f, 0.08f, 2.0f}},
                       looks::material("Portal", {0.45f, 0.2f, 0.85f, 1}, nullptr, 0, 0.8f));
        addName(*portal, "Portal Dimensi");
    }
}

// A catch volume under the whole town: whatever falls through the ground comes back.
void buildHellGround(eng::Scene& scene) {
    eng::SceneObject* hell = scene.create("TanahNeraka");
    // The slab is 20 thick and centred 30 below the ground, so it covers depths from 20 to 40:
    // whatever stands on the ground stays clear of it, and a fast fall still has a thick volume to
    // cross.
    hell->setPosition({(L::kTownMinX + L::kTownMaxX) / 2, L::kGroundTop - 30, (L::kTownMinZ + L::kTownMaxZ) / 2});
    // The extra 200 reaches 100 beyond each edge of the town, for things that drop outside the
    // border.
    addTrigger(scene, *hell, {(L::kTownMaxX - L::kTownMinX) + 200, 20, (L::kTownMaxZ - L::kTownMinZ) + 200});
    hell->add<TanahNeraka>();
}

// The developer room by the north edge of the town, and its two doors.
void buildDevRoom(eng::Scene& scene, eng::SceneObject& playerBody) {
    const Vec3 in = tpKeDevRoom::kDalam, out = tpKeDevRoom::kLuar;
    const float y = L::kGroundTop, h = 4.0f;
    const eng::Color wall{0.2f, 0.22f, 0.3f, 1};
    struct Wall { const char* name; Vec3 center; Vec3 size; };
    // The four walls have no opening, so passing in or out is left to the doors' tpKeDevRoom.
    // Walls 0.3 thick at 4.2 from the middle leave 8.1 clear inside. The roof's 8.7 reaches their
    // outer faces (2 x 4.35), and its centre at h + 0.1 rests its 0.2 thickness exactly on the
    // wall tops.
    const Wall walls[] = {
        {"DevRoomUtara", {in.x, y + h / 2, in.z + 4.2f}, {8.4f, h, 0.3f}},
        {"DevRoomSelatan", {in.x, y + h / 2, in.z - 4.2f}, {8.4f, h, 0.3f}},
        {"DevRoomBarat", {in.x - 4.2f, y + h / 2, in.z}, {0.3f, h, 8.4f}},
        {"DevRoomTimur", {in.x + 4.2f, y + h / 2, in.z}, {0.3f, h, 8.4f}},
        {"DevRoomAtap", {in.x, y + h + 0.1f, in.z}, {8.7f, 0.2f, 8.7f}},
    };
    for (const Wall& w : walls) {
        eng::SceneObject* obj = scene.create(w.name);
        obj->tag = tags::tembok;
        obj->setPosition(w.center);
        obj->add<eng::BoxCollider>()->size = w.size;
        obj->add<eng::NavObstacle>()->size = w.size;
        looks::addMeshTo(*obj, {nullptr, Shape::Box, {0, 0, 0}, w.size}, looks::material(w.name, wall));
    }
    eng::SceneObject* sign = scene.create("PapanDevRoom");
    sign->setPosition({in.x, y + 2.2f, in.z + 3.9f});
    addSign(scene, *sign, "<b>Ruang Developer</b>\nTerima kasih sudah main Lapakria!", 0);

    // Each door stands a little off its arrival spot, so the player lands facing away from it.
    struct Door { const char* name; Vec3 foot; bool inside; };
    const Door doors[] = {{"PintuDevDalam", {in.x + 2.5f, y, in.z - 2.5f}, true},
                          {"PintuDevLuar", {out.x + 2.5f, y, out.z}, false}};
    for (const Door& d : doors) {
        eng::SceneObject* door = addCounter(scene, d.name, d.foot, {1.2f, 2.2f, 0.2f}, {0.55f, 0.35f, 0.2f, 1});
        addName(*door, d.inside ? "Pintu Keluar" : "Pintu Ruang Developer");
        door->addWired<tpKeDevRoom>([&](tpKeDevRoom& t) {
            // One class serves both doors, and this flag tells the inner one from the outer one.
            t.pintuDalam = d.inside;
            t.PlayerNya = &playerBody;
        });
    }
}

} // namespace

void buildMinigamesAndEvents(eng::Scene& scene, eng::SceneObject& canvas, eng::SceneObject& playerBody) {
    // Looked up once and passed on, so the gacha and the prize drops share the same store. It may
    // be null, as may the zones below, and the builders test for that.
    SaveSystem* store = scene.findFirst<SaveSystem>();
    buildGacha(scene, canvas, playerBody.get<PlayerZones>(), store);
    buildBallThrow(scene);
    buildPrizeDrops(scene, store);
    buildPortals(scene);
    buildHellGround(scene);
    buildDevRoom(scene, playerBody);
}

} // namespace game
