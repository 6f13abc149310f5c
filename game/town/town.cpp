#include "game/town/town.hpp"

#include <string>

#include "engine/nav/nav_box.hpp"
#include "engine/nav/navigation_world.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render.hpp"
#include "engine/scene.hpp"
#include "game/core/cit.hpp"
#include "game/core/tags.hpp"
#include "game/core/uangPrefab.hpp"
#include "game/player/PlayerRayCast.hpp"
#include "game/shell/BukaTutupScript.hpp"
#include "game/shell/MenuSystem.hpp"
#include "game/shell/cekLapakria.hpp"
#include "game/shell/butonCloseUI.hpp"
#include "game/shell/butonOpenUI.hpp"
#include "game/town/goods_templates.hpp"
#include "game/town/hazard_content.hpp"
#include "game/town/trigger_volume.hpp"
#include "game/town/labels.hpp"
#include "game/town/player_rig.hpp"
#include "game/town/stock_templates.hpp"
#include "game/town/story_town.hpp"
#include "game/town/walker_templates.hpp"
#include "game/town/world_store.hpp"
#include "game/town/computer_store.hpp"
#include "game/town/wish_tree.hpp"
#include "game/town/minigames_town.hpp"
#include "game/town/spin_wheels_town.hpp"
#include "game/town/core_objects.hpp"
#include "game/town/comfort_content.hpp"
#include "game/town/decor_shop.hpp"
#include "game/town/menu_pages.hpp"
#include "game/town/town_scenery.hpp"
#include "game/town/page_kit.hpp"
#include "game/town/pc_desktop.hpp"
#include "game/town/sky_objects.hpp"
#include "game/town/town_layout.hpp"

namespace game {

namespace {

using eng::Vec3;
namespace L = layout;

enum class Nav { None, Walkable, Obstacle };

struct StaticBox {
    const char* name;
    const char* tag;
    Vec3 center;
    Vec3 size;
    eng::Color color;
    Nav nav;
};

/// A solid, static box with its look, collider and navigation role.
eng::SceneObject* addStatic(eng::Scene& scene, const StaticBox& b, eng::SceneObject* parent = nullptr) {
    eng::SceneObject* obj = scene.create(b.name, parent);
    obj->tag = b.tag;
    obj->setPosition(b.center);
    auto* mesh = obj->add<eng::MeshRenderer>();
    mesh->size = b.size;
    mesh->material = std::make_shared<eng::Material>(eng::Material{b.name, b.color});
    obj->add<eng::BoxCollider>()->size = b.size;
    if (b.nav == Nav::Walkable) obj->add<eng::NavWalkable>()->size = b.size;
    if (b.nav == Nav::Obstacle) obj->add<eng::NavObstacle>()->size = b.size;
    return obj;
}

constexpr eng::Color kWall{0.93f, 0.89f, 0.78f, 1};
constexpr eng::Color kWood{0.55f, 0.38f, 0.22f, 1};
constexpr eng::Color kMetal{0.72f, 0.73f, 0.76f, 1};
constexpr eng::Color kShelfFrame{0.35f, 0.42f, 0.55f, 1};
const char* const kShopShelfName = "Rak Toko";

void buildGround(eng::Scene& scene) {
    const float cx = (L::kTownMinX + L::kTownMaxX) / 2, cz = (L::kTownMinZ + L::kTownMaxZ) / 2;
    addStatic(scene, {"Ground", tags::tanah, {cx, L::kGroundTop - 0.5f, cz},
                      {L::kTownMaxX - L::kTownMinX, 1, L::kTownMaxZ - L::kTownMinZ}, {0.36f, 0.55f, 0.3f, 1}, Nav::Walkable});
    // The street in front of the shop, a lighter strip for the eye only.
    auto* street = scene.create("Street");
    street->setPosition({-380, L::kGroundTop + 0.005f, -462.9f});
    auto* mesh = street->add<eng::MeshRenderer>();
    mesh->shape = eng::Shape::Plane;
    mesh->size = {80, 1, 8};
    mesh->material = std::make_shared<eng::Material>(eng::Material{"Street", {0.45f, 0.45f, 0.47f, 1}});
}

void buildShop(eng::Scene& scene) {
    const float x0 = L::kShopMinX, x1 = L::kShopMaxX, z0 = L::kShopMinZ, z1 = L::kShopMaxZ;
    const float cx = (x0 + x1) / 2, cz = (z0 + z1) / 2;
    const float h = L::kShopWallHeight, y = L::kGroundTop + h / 2, t = 0.3f;
    // The budget PC goods table runs from the west end of the shop to past
    // the end of the delivery row, so every delivered item lands on it.
    const float kPcTableWest = -456.0f, kPcTableEast = L::kPcGoodsRowEndX + 1.2f;
    // The floor's top sits just above the ground, so goods land on "lantai".
    addStatic(scene, {"LantaiToko", tags::lantai, {cx, L::kGroundTop - 0.09f, cz}, {x1 - x0, 0.2f, z1 - z0},
                      {0.52f, 0.47f, 0.42f, 1}, Nav::Walkable});
    const StaticBox walls[] = {
        {"TembokBarat", tags::tembok, {x0 - t / 2, y, cz}, {t, h, z1 - z0 + 2 * t}, kWall, Nav::Obstacle},
        {"TembokUtara", tags::tembok, {cx, y, z1 + t / 2}, {x1 - x0, h, t}, kWall, Nav::Obstacle},
        {"TembokSelatan", tags::tembok, {cx, y, z0 - t / 2}, {x1 - x0, h, t}, kWall, Nav::Obstacle},
        // The east wall, with the door between the two halves.
        {"TembokTimur1", tags::tembok, {x1 + t / 2, y, (z0 + L::kShopDoorMinZ) / 2}, {t, h, L::kShopDoorMinZ - z0 + t}, kWall, Nav::Obstacle},
        {"TembokTimur2", tags::tembok, {x1 + t / 2, y, (L::kShopDoorMaxZ + z1) / 2}, {t, h, z1 - L::kShopDoorMaxZ + t}, kWall, Nav::Obstacle},
        {"AtapToko", "Untagged", {cx, L::kGroundTop + h + 0.1f, cz}, {x1 - x0 + 2 * t, 0.2f, z1 - z0 + 2 * t}, {0.6f, 0.25f, 0.2f, 1}, Nav::None},
        // The table under the budget PC goods row, and the shop counter.
        {"MejaPC", "Untagged", {(kPcTableWest + kPcTableEast) / 2, L::kGroundTop + 0.5f, L::kPcGoodsRowStart.z},
         {kPcTableEast - kPcTableWest, 1, 1.6f}, kWood, Nav::Obstacle},
        {"Kasir", "Untagged", {-425.0f, L::kGroundTop + 0.55f, -468.0f}, {1.2f, 1.1f, 4.0f}, kWood, Nav::Obstacle},
    };
    for (auto& w : walls) addStatic(scene, w);
    addName(*scene.findByName("MejaPC"), "Meja PC");
    addName(*scene.findByName("Kasir"), "Kasir");
}

/// The shop's own shelves: three rows of fixed shelves with three boards each.
void buildShopShelves(eng::Scene& scene) {
    constexpr int kRows = 3, kBoards = 3;
    constexpr float kLength = 8.0f, kDepth = 0.6f;
    for (int r = 0; r < kRows; ++r) {
        const float x = -452.0f + 6.0f * static_cast<float>(r);
        const float z = -465.0f;
        const std::string name = "RakToko" + std::to_string(r);
        auto* frame = addStatic(scene, {name.c_str(), "Untagged", {x, L::kGroundTop + 0.05f, z}, {kDepth, 0.1f, kLength}, kMetal, Nav::None});
        frame->add<eng::NavObstacle>()->size = {kDepth, 4, kLength};
        addName(*frame, kShopShelfName);
        // End panels and a back panel hold the boards up.
        for (int side = -1; side <= 1; side += 2) {
            const std::string panel = name + "Sisi" + std::to_string(side + 1);
            addName(*addStatic(scene, {panel.c_str(), "Untagged", {x, L::kGroundTop + 0.9f, z + side * (kLength / 2 + 0.03f)},
                                       {kDepth, 1.8f, 0.06f}, kShelfFrame, Nav::None}), kShopShelfName);
        }
        addName(*addStatic(scene, {(name + "Belakang").c_str(), "Untagged", {x - kDepth / 2 + 0.03f, L::kGroundTop + 0.9f, z},
                                   {0.04f, 1.8f, kLength}, kShelfFrame, Nav::None}), kShopShelfName);
        for (int b = 0; b < kBoards; ++b) {
            const std::string board = name + "Papan" + std::to_string(b);
            addName(*addStatic(scene, {board.c_str(), tags::rakProduk, {x, L::kGroundTop + 0.5f + 0.55f * static_cast<float>(b), z},
                                       {kDepth, 0.12f, kLength}, kMetal, Nav::None}), kShopShelfName);
        }
    }
}

/// Outside waypoints along the streets, and turn-back volumes at the town's edges.
void buildStreets(eng::Scene& scene) {
    const Vec3 points[] = {
        {-412, 0, -462.5f}, {-395, 0, -440}, {-395, 0, -485}, {-370, 0, -462}, {-345, 0, -430},
        {-345, 0, -500}, {-310, 0, -462}, {-300, 0, -400}, {-300, 0, -540}, {-440, 0, -420},
        {-440, 0, -505}, {-480, 0, -462}, {-400, 0, -380}, {-400, 0, -580},
    };
    int i = 0;
    for (Vec3 p : points)
        addVolume(scene, "PointLuar" + std::to_string(i++), tags::pointLuar, {p.x, L::kGroundTop, p.z}, {2, 2, 2});
    const Vec3 cubes[] = {{-275, 0, -462}, {-400, 0, -365}, {-400, 0, -605}, {-490, 0, -462}};
    i = 0;
    for (Vec3 c : cubes) addVolume(scene, "Cube" + std::to_string(i++), tags::cube, {c.x, L::kGroundTop, c.z}, {3, 3, 3});
}

/// A page of the interface: a shown or hidden object under the canvas.
eng::SceneObject* addPage(eng::Scene& scene, eng::SceneObject& canvas, const char* name, bool shown) {
    eng::SceneObject* page = scene.create(name, &canvas);
    page->setActive(shown);
    return page;
}

eng::SceneObject* addLabel(eng::Scene& scene, eng::SceneObject& parent, const char* name, const std::string& text,
                           eng::UiRect rect, float size = 18) {
    eng::SceneObject* obj = scene.create(name, &parent);
    auto* label = obj->add<eng::TextLabel>();
    label->text = text;
    label->rect = rect;
    label->fontSize = size;
    label->richText = true;
    return obj;
}

eng::SceneObject* addButton(eng::Scene& scene, eng::SceneObject& parent, const char* name, const std::string& text,
                            eng::UiRect rect, eng::Behaviour* target, const char* operation) {
    eng::SceneObject* obj = scene.create(name, &parent);
    auto* button = obj->add<eng::Button>();
    button->label = text;
    button->rect = rect;
    button->onClick.push_back({target, operation});
    return obj;
}

/// Product stands along the south wall, hung above head height so that the
/// box they deliver falls onto the floor and the goods below stay in view;
/// the mop stand by the door.
void buildStands(eng::Scene& scene) {
    const float kStandHeight = L::kGroundTop + 2.6f;
    eng::SceneObject* product = makeProductTemplate(scene);
    eng::SceneObject* box = makeProductBoxTemplate(scene, product);
    eng::SceneObject* packBox = makePackBoxTemplate(scene, makePackTemplate(scene));
    const char* ids[] = {"3", "5", "10", "11", "16", "19", "14", "13"};
    float x = -457.0f;
    for (const char* id : ids) {
        makeProductStand(scene, box, id, {x, kStandHeight, L::kShopMinZ + 0.8f});
        x += 1.6f;
    }
    makePackStand(scene, packBox, "0", {x, kStandHeight, L::kShopMinZ + 0.8f});
    makeMopStand(scene, {-423.0f, L::kGroundTop + 1.0f, -455.0f});
}

/// The interface shell: the main menu, the play-time controls and hints, the
/// shop computer's open and close buttons and the buying pages.
void buildInterface(eng::Scene& scene, eng::SceneObject& canvas, const PlayerRig& rig) {
    auto* shellObj = scene.create("MenuSystem");
    auto* menu = shellObj->add<MenuSystem>();
    auto* shopSwitch = scene.create("BukaTutupToko")->add<BukaTutupScript>();

    eng::SceneObject* pageMenu = addPage(scene, canvas, "PageMenu", false);
    pageMenu->add<eng::ModalPage>();
    auto* menuBackdrop = pageMenu->add<eng::Image>();
    menuBackdrop->rect = {250, 90, 250, 375};   // a column on the left: see menu_pages
    menuBackdrop->color = {0.08f, 0.1f, 0.14f, 0.75f};
    addLabel(scene, *pageMenu, "JudulMenu", "<b>LAPAKRIA</b>", {265, 100, 230, 56}, 40);
    addLabel(scene, *pageMenu, "SubJudul", "Toko kecil, mimpi besar", {265, 156, 230, 30}, 18);
    addButton(scene, *pageMenu, "TombolPlay", "Main", {270, 200, 210, 56}, menu, "klikPlay");
    addButton(scene, *pageMenu, "TombolKeluar", "Keluar", {379, 408, 101, 40}, menu, "klikKeluarGame");

    // The broom's button is one of the play screen's controls: it goes with
    // them over the menu and at the shop computer.
    makeToolButtons(scene, *addPage(scene, canvas, "UiControl", false));
    // The shop's switch and the buying page live on the shop computer's desktop.
    buildShopComputer(scene, canvas, *shopSwitch);

    // The key hints themselves are the window's own panel; this is the page Play shows.
    eng::SceneObject* hints = addPage(scene, canvas, "Shortcut", false);

    menu->pageMenu = pageMenu;
    menu->uiConntrol = scene.findByName("UiControl", true);
    menu->Player = rig.body;
    menu->shorcut = hints;
}

/// Spawners at the town's edges; most walkers are customers.
void buildSpawners(eng::Scene& scene) {
    eng::SceneObject* customer = makeCustomerTemplate(scene);
    eng::SceneObject* topUp = makeTopUpCustomerTemplate(scene);
    eng::SceneObject* passer = makePasserByTemplate(scene);
    const std::vector<eng::SceneObject*> mix{customer, customer, customer, customer, passer, topUp};
    const Vec3 spots[] = {{-320, 0, -462}, {-400, 0, -392}, {-400, 0, -560}};
    for (Vec3 p : spots) placeWalkerSpawner(scene, {p.x, L::kGroundTop, p.z}, mix);
}

/// Money lying about the town, and the bonus spot behind the shop.
void buildMoneySpots(eng::Scene& scene) {
    const Vec3 spots[] = {{-372, 0, -430}, {-318, 0, -590}, {-470, 0, -380}};
    int i = 0;
    for (Vec3 p : spots) {
        eng::SceneObject* pickup = addVolume(scene, "UangTergeletak" + std::to_string(i++), "Untagged",
                                             {p.x, L::kGroundTop, p.z}, {0.8f, 0.8f, 0.8f});
        pickup->add<uangPrefab>();
        auto* mesh = pickup->add<eng::MeshRenderer>();
        mesh->shape = eng::Shape::Cylinder;
        mesh->size = {0.5f, 0.15f, 0.5f};
        mesh->material = std::make_shared<eng::Material>(eng::Material{"Uang", {0.95f, 0.8f, 0.2f, 1}});
    }
    addVolume(scene, "BonusZone", "Untagged", {-462.5f, L::kGroundTop, -476.0f}, {2, 2, 2})->add<cit>();
}

void buildLight(eng::Scene& scene) {
    auto* sun = scene.create("Matahari");
    sun->setEulerAngles({50, -30, 0});
    sun->add<eng::DirectionalLight>()->intensity = 1.1f;
}

} // namespace

void buildTown(eng::Scene& scene, PhoneRig phoneRig) {
    CoreObjects core = buildCoreObjects(scene);
    buildLight(scene);
    buildGround(scene);
    buildShop(scene);
    buildShopShelves(scene);
    buildScenery(scene);
    buildSky(scene);
    buildStreets(scene);
    addVolume(scene, "TopUp", tags::topup, L::kTopUpSpot, {1.5f, 2, 1.5f});
    buildStands(scene);
    buildSpawners(scene);
    buildMoneySpots(scene);
    addDeliveryMark(scene, "TitikKirimanRak", {L::kShelfDelivery.x, L::kGroundTop, L::kShelfDelivery.z},
                    "<b>Kiriman Rak</b>\nRak yang dibeli jatuh di sini");
    buildDecorations(scene, *core.canvas);

    // The player waits hidden until Play.
    PlayerRig rig = buildPlayer(scene, L::kPlayerStart, -90, phoneRig);
    rig.body->setActive(false);
    // A small volume at the player's feet tells whether the player stands in the shop.
    eng::SceneObject* feet = scene.create("CekLapakria", rig.body);
    feet->setLocalPosition({0, -1.0f, 0});
    auto* feetBox = feet->add<eng::BoxCollider>();
    feetBox->size = {0.4f, 0.3f, 0.4f};
    feetBox->isTrigger = true;
    feet->layer = scene.layerByName("Ignore Raycast");
    auto* feetCheck = feet->add<cekLapakria>();
    buildComforts(scene, *core.popup, *rig.body, *feetCheck);
    buildInterface(scene, *core.canvas, rig);
    buildMenuPages(scene);
    wirePlayerZones(scene, *rig.body);
    buildStory(scene);
    buildHazards(scene, *core.canvas, rig);
    // The saved shelves and goods (or a new shop's) come back once the building stands.
    buildWorldStore(scene);
    buildComputerStore(scene, *core.canvas);
    buildWishTreeAndScooter(scene);
    buildMinigamesAndEvents(scene, *core.canvas, *rig.body);
    buildSpinWheels(scene, *core.canvas, *rig.body);
    // A place's page lies over the play screen's buttons, so its veil blocks them.
    pages::bringToFront(scene, kDecorPageName);
    // The pages that can open from anywhere lie over every place's page: the
    // floor paint of the play screen, then the settings that pause the game.
    pages::bringToFront(scene, "PagePaintShop");
    pages::bringToFront(scene, "PageSettings");
    // Messages and the story's flashes come over every page: a message told
    // at the computer (a save, a hire) is read there, not under its desktop.
    pages::bringToFront(scene, "NotifSystemRoot");
    pages::bringToFront(scene, "BlinkSystemRoot");

    // Walkers find their way over the ground and the shop floor, around the walls.
    scene.navigation().bake();
}

} // namespace game
