#include "game/town/world_store.hpp"

#include <array>

#include "engine/scene.hpp"
#include "engine/ui.hpp"
#include "game/shell/MenuSystem.hpp"
#include "game/store/AutoSave.hpp"
#include "game/store/SaveSystem.hpp"
#include "game/town/goods_templates.hpp"
#include "game/town/town_layout.hpp"

namespace game {

namespace {

namespace L = layout;

/// One thing of a new shop: its kind, id, place and heading (degrees about y).
struct StartingPiece {
    SavedKind kind;
    const char* id;
    eng::Vec3 position;
    float yaw;
};

// The shop's own shelf rows stand at x -452, -446, -440 (boards 8 long, their
// tops at 5.76, 6.31 and 6.86); goods start on the middle row, a spot apart.
constexpr float kBoardTop0 = L::kGroundTop + 0.56f, kFrontOfRow1 = -446.0f + 0.1f;
constexpr float spotZ(int i) { return -465.0f - 4.0f + 0.3f * static_cast<float>(i + 1); }
constexpr float kFloorTop = L::kGroundTop + 0.02f;

const std::array<StartingPiece, 11> kStartingShop{{
    {SavedKind::Rak, "0", {-436.0f, kFloorTop, -454.5f}, 180},
    {SavedKind::Produk, "3", {kFrontOfRow1, kBoardTop0, spotZ(0)}, 90},
    {SavedKind::Produk, "3", {kFrontOfRow1, kBoardTop0, spotZ(1)}, 90},
    {SavedKind::Produk, "5", {kFrontOfRow1, kBoardTop0, spotZ(2)}, 90},
    {SavedKind::Produk, "5", {kFrontOfRow1, kBoardTop0, spotZ(3)}, 90},
    {SavedKind::Produk, "10", {kFrontOfRow1, kBoardTop0, spotZ(4)}, 90},
    {SavedKind::Produk, "10", {kFrontOfRow1, kBoardTop0, spotZ(5)}, 90},
    {SavedKind::Produk, "16", {kFrontOfRow1, kBoardTop0, spotZ(6)}, 90},
    {SavedKind::Fish, "1", {-453.0f, L::kPcTableTop + 0.02f, L::kPcGoodsRowStart.z}, 90},
    {SavedKind::Fish, "2", {-452.0f, L::kPcTableTop + 0.02f, L::kPcGoodsRowStart.z}, 90},
    {SavedKind::Foto, "5", {-423.0f, kFloorTop, -457.0f}, -90},
}};

constexpr eng::UiRect kSaveButtonRect{1090, 570, 170, 44};

/// The save button on the play-time controls, hidden until the menu's timer shows it.
void addSaveButton(eng::Scene& scene, SaveSystem& store) {
    eng::SceneObject* controls = scene.findByName("UiControl", true);
    auto menus = scene.findAll<MenuSystem>(true);
    if (!controls) return;
    eng::SceneObject* obj = scene.create("TombolSimpan", controls);
    obj->layer = scene.layerByName("UI");
    auto* button = obj->add<eng::Button>();
    button->rect = kSaveButtonRect;
    button->label = "Simpan";
    button->onClick.push_back({&store, "SavePC"});
    obj->setActive(false);
    if (!menus.empty()) menus.front()->buttonSave = obj;
}

} // namespace

SaveSystem* addSaveSystem(eng::Scene& scene) {
    eng::SceneObject* fish = makeBudgetPcTemplate(scene);
    eng::SceneObject* art = makeArtPieceTemplate(scene);
    eng::SceneObject* gamingPc = makeGamingPcTemplate(scene);
    eng::SceneObject* decor = makeDecorTemplate(scene);
    eng::SceneObject* shelf = makeShelfTemplate(scene);
    eng::SceneObject* product = makeProductTemplate(scene);
    eng::SceneObject* pack = makePackTemplate(scene);
    // Wired before its creation step, which loads the saved world from them.
    auto* store = scene.create("SaveSystem")->addWired<SaveSystem>([&](SaveSystem& s) {
        s.fishPrefab = fish;
        s.laptop1 = art;
        s.pcSultan = gamingPc;
        s.DekorFoto1 = decor;
        s.save1 = shelf;
        s.save2 = product;
        s.save3 = pack;
    });
    return store;
}

SaveSystem* buildWorldStore(eng::Scene& scene) {
    SaveSystem* store = addSaveSystem(scene);
    if (!store->foundSavedWorld())
        for (const StartingPiece& piece : kStartingShop) store->spawn(piece.kind, piece.position, {0, piece.yaw, 0}, piece.id);
    store->object()->add<AutoSave>();
    addSaveButton(scene, *store);
    return store;
}

} // namespace game
