#include "game/town/world_store.hpp"

#include <array>
#include <optional>

#include "engine/physics/box_collider.hpp"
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

/// One thing of a new shop: its kind, id, place and heading (degrees about
/// y). Goods for a shelf name the board and their spot on it instead.
struct StartingPiece {
    SavedKind kind;
    const char* id;
    eng::Vec3 position;
    float yaw;
    const char* board = nullptr;
    int spot = 0;
};

constexpr float kFloorTop = L::kGroundTop + 0.02f;
constexpr const char* kStartingBoard = "RakToko1Papan0";   ///< the lowest board of the middle row

const std::array<StartingPiece, 11> kStartingShop{{
    {SavedKind::Rak, "0", {-436.0f, kFloorTop, -454.5f}, 180},
    {SavedKind::Produk, "3", {}, 90, kStartingBoard, 0},
    {SavedKind::Produk, "3", {}, 90, kStartingBoard, 1},
    {SavedKind::Produk, "5", {}, 90, kStartingBoard, 2},
    {SavedKind::Produk, "5", {}, 90, kStartingBoard, 3},
    {SavedKind::Produk, "10", {}, 90, kStartingBoard, 4},
    {SavedKind::Produk, "10", {}, 90, kStartingBoard, 5},
    {SavedKind::Produk, "16", {}, 90, kStartingBoard, 6},
    {SavedKind::Fish, "1", {-453.0f, L::kPcTableTop + 0.02f, L::kPcGoodsRowStart.z}, 90},
    {SavedKind::Fish, "2", {-452.0f, L::kPcTableTop + 0.02f, L::kPcGoodsRowStart.z}, 90},
    {SavedKind::Foto, "5", {-423.0f, kFloorTop, -457.0f}, -90},
}};

/// Spot `spot` on a board: a product's gap apart along its length from one
/// end, near its front edge, just above its top face.
std::optional<eng::Vec3> boardSpot(const eng::Scene& scene, const char* boardName, int spot) {
    constexpr float kGap = 0.3f, kFront = 0.1f, kAbove = 0.02f;
    eng::SceneObject* board = scene.findByName(boardName);
    auto* box = board ? board->get<eng::BoxCollider>() : nullptr;
    if (!box) return std::nullopt;
    const bool alongZ = box->size.get().z >= box->size.get().x;
    const float length = alongZ ? box->size.get().z : box->size.get().x;
    const eng::Vec3 along = alongZ ? eng::Vec3(0, 0, 1) : eng::Vec3(1, 0, 0);
    const eng::Vec3 front = alongZ ? eng::Vec3(1, 0, 0) : eng::Vec3(0, 0, 1);
    const eng::Vec3 local = box->center + eng::Vec3(0, box->size.get().y / 2 + kAbove, 0) +
                            along * (-length / 2 + kGap * static_cast<float>(spot + 1)) + front * kFront;
    return board->transformPoint(local);
}

void placeStartingShop(eng::Scene& scene, SaveSystem& store) {
    for (const StartingPiece& piece : kStartingShop) {
        eng::Vec3 at = piece.position;
        if (piece.board) {
            auto spot = boardSpot(scene, piece.board, piece.spot);
            if (!spot) continue;   // a town without that board starts without those goods
            at = *spot;
        }
        store.spawn(piece.kind, at, {0, piece.yaw, 0}, piece.id);
    }
}

constexpr eng::UiRect kSaveButtonRect{1090, 230, 170, 44};   ///< above the play-time buttons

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
    if (!store->foundSavedWorld()) placeStartingShop(scene, *store);
    store->object()->add<AutoSave>();
    addSaveButton(scene, *store);
    return store;
}

} // namespace game
