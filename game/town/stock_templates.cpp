#include "game/town/stock_templates.hpp"

#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render.hpp"
#include "engine/scene.hpp"
#include "engine/text.hpp"
#include "engine/ui.hpp"
#include "game/core/pref_keys.hpp"
#include "game/core/tags.hpp"
#include "game/decor/BurstPuff.hpp"
#include "game/store/KardusProduk.hpp"
#include "game/store/Produk.hpp"
#include "game/store/SystemBeliBarang.hpp"
#include "game/store/alatManager.hpp"
#include "game/store/beliProduk.hpp"
#include "game/store/jualAlat.hpp"
#include "game/store/item_names.hpp"
#include "game/store/rakJualBeli.hpp"
#include "game/town/labels.hpp"
#include "game/town/look_kit.hpp"
#include "game/town/town_layout.hpp"
#include "game/town/town_textures.hpp"

namespace game {

namespace {

struct BoxPriceRow {
    std::string_view id;
    float price;
};
// About six tenths of what the ten products fetch on the shelves.
constexpr std::array<BoxPriceRow, Produk::kKinds> kBoxPrices{{
    {"0", 90},  {"1", 90},  {"2", 60},  {"3", 120}, {"4", 60},   {"5", 90},   {"6", 90},
    {"7", 90},  {"8", 60},  {"9", 60},  {"10", 110}, {"11", 150}, {"12", 150}, {"13", 1300},
    {"14", 360}, {"15", 60}, {"16", 120}, {"17", 120}, {"18", 70}, {"19", 210}, {"20", 90},
    {"21", 80}, {"22", 70}, {"23", 70}, {"24", 60}, {"25", 90},
}};

/// One item button: the look it sells, its price band and its opening price.
struct ItemRow {
    const char* id;
    bool diToko;
    float startPrice;
};
// Ten batches sell for 200 to 290, so every band leaves a margin.
constexpr std::array<ItemRow, 10> kItems{{
    {"1", true, 120}, {"2", true, 135}, {"3", true, 150}, {"4", true, 165}, {"5", true, 140},
    {"6", false, 45}, {"7", false, 55}, {"8", false, 60}, {"9", false, 70}, {"10", false, 50},
}};

const eng::Vec3 kBoxSize{0.5f, 0.35f, 0.4f};
constexpr float kBoxMass = 2;
const eng::Color kCardboard{0.72f, 0.55f, 0.35f, 1};
const eng::Vec3 kStandSize{0.8f, 0.8f, 0.8f};
const eng::Color kProductStandColor{0.2f, 0.5f, 0.85f, 1};
const eng::Color kPackStandColor{0.8f, 0.2f, 0.2f, 1};
const eng::Color kMopStandColor{0.3f, 0.7f, 0.4f, 1};

// Where the buttons sit on the 1280 x 720 reference canvas: the item grid
// and the shelf row below it fit one page together.
constexpr eng::UiRect kMopButtonRect{1150, 600, 100, 60};
// On the phone the hand's buttons run down the right edge: the broom's stands beside the last.
constexpr eng::UiRect kMopButtonPhoneRect{1010, 643, 110, 54};
constexpr float kItemLeft = 200, kItemTop = 130, kItemWidth = 400, kItemHeight = 56, kItemGap = 12, kColumnGap = 40;
constexpr float kShelfLeft = 280, kShelfTop = 476, kShelfWidth = 180, kShelfHeight = 72, kShelfGap = 40;
constexpr float kPriceFontSize = 18;   // the buttons' own text size, so a price lines up with its name

eng::SceneObject* makeBoxTemplate(eng::Scene& scene, const char* name, eng::SceneObject* contents, const char* jenis) {
    eng::SceneObject* root = scene.createTemplate(name);
    root->tag = tags::barang;
    // Like the goods it holds, the box stands on its origin.
    const eng::Vec3 centre{0, kBoxSize.y / 2, 0};
    // Cardboard, taped over its lid.
    looks::addMeshTo(*root, {nullptr, eng::Shape::Box, centre, kBoxSize},
                     looks::material(name, kCardboard, textures::cardboard()));
    auto* collider = root->add<eng::BoxCollider>();
    collider->size = kBoxSize;
    collider->center = centre;
    root->add<eng::RigidBody>()->mass = kBoxMass;
    addName(*root, std::string(jenis) == tags::rokok ? "Kardus Rokok" : "Kardus Produk");
    auto* box = root->add<KardusProduk>();
    root->add<BurstPuff>();
    box->produkDijual = contents;
    box->jenis = jenis;
    return root;
}

/// A display counter filling the stand's volume: a wooden cabinet with a
/// coloured front, a glass top and goods behind it.
void addDisplayLook(eng::Scene& scene, eng::SceneObject& counter, const std::string& name, eng::Color color) {
    static const auto cabinet = eng::share(eng::roundedBox({1, 1, 1}, 0.04f, 2));
    const eng::Vec3 s = kStandSize;
    looks::addMeshTo(counter, {cabinet, eng::Shape::Box, {0, -s.y * 0.12f, 0}, {s.x, s.y * 0.76f, s.z}},
                     looks::material(name, {0.62f, 0.45f, 0.3f, 1}, textures::wood()));
    looks::addPart(scene, counter, "Depan", {nullptr, eng::Shape::Box, {0, -s.y * 0.1f, s.z / 2 + 0.01f}, {s.x * 0.9f, s.y * 0.5f, 0.02f}},
                   looks::material(name + "Depan", color));
    looks::addPart(scene, counter, "Depan", {nullptr, eng::Shape::Box, {0, -s.y * 0.1f, -s.z / 2 - 0.01f}, {s.x * 0.9f, s.y * 0.5f, 0.02f}},
                   looks::material(name + "Depan", color));
    looks::addPart(scene, counter, "Kaca", {nullptr, eng::Shape::Box, {0, s.y * 0.38f, 0}, {s.x * 0.96f, s.y * 0.24f, s.z * 0.96f}},
                   looks::material(name + "Kaca", {0.75f, 0.9f, 1.0f, 0.35f}));
    looks::addPart(scene, counter, "Isi", {nullptr, eng::Shape::Box, {0, s.y * 0.33f, 0}, {s.x * 0.7f, s.y * 0.12f, s.z * 0.5f}},
                   looks::material(name + "Isi", looks::shade(color, 0.3f)));
}

/// What holds a counter up when it does not stand on the floor: a counter
/// hung on the shop's south wall rests on a plank and two brackets from the
/// wall; one a little over the floor stands on four legs. On the floor, or on
/// its legs, a soft shade grounds it.
void addCounterMount(eng::Scene& scene, eng::SceneObject& counter, const std::string& name, eng::Vec3 position) {
    const eng::Vec3 s = kStandSize;
    const float gap = position.y - s.y / 2 - layout::kGroundTop;
    const float wall = position.z - layout::kShopMinZ;   // how far the south wall stands behind it
    const auto metal = looks::material(name + "Penyangga", {0.3f, 0.31f, 0.33f, 1});
    const float under = -s.y / 2;
    if (gap > 1.2f && wall > s.z / 2 && wall < 2) {
        const float depth = wall + s.z / 2;
        looks::addPart(scene, counter, "Papan", {nullptr, eng::Shape::Box, {0, under - 0.03f, s.z / 2 - depth / 2}, {s.x + 0.1f, 0.05f, depth}},
                       looks::material(name + "Papan", {0.55f, 0.4f, 0.27f, 1}, textures::wood()));
        for (float side : {-1.0f, 1.0f})
            looks::addPart(scene, counter, "Siku",
                           {nullptr, eng::Shape::Box, {side * s.x * 0.35f, under - 0.3f, -wall + 0.3f}, {0.05f, 0.05f, 0.8f}, {45, 0, 0}}, metal);
        return;
    }
    if (gap > 0.05f) {
        for (float x : {-1.0f, 1.0f})
            for (float z : {-1.0f, 1.0f})
                looks::addPart(scene, counter, "Kaki", {nullptr, eng::Shape::Box, {x * s.x * 0.42f, under - gap / 2, z * s.z * 0.42f}, {0.05f, gap, 0.05f}},
                               metal);
    }
    looks::addGroundShade(scene, counter, {0, under - std::max(gap, 0.0f) + 0.015f, 0}, s.x + 0.5f, s.z + 0.5f);
}

/// A counter the hand presses: its volume is a trigger, so what it delivers
/// at its own position is not pushed about.
eng::SceneObject* makeCounter(eng::Scene& scene, const std::string& name, eng::Vec3 position, eng::Color color) {
    eng::SceneObject* counter = scene.create(name);
    counter->tag = tags::interaksi;
    counter->setLocalPosition(position);
    addDisplayLook(scene, *counter, name, color);
    addCounterMount(scene, *counter, name, position);
    auto* volume = counter->add<eng::BoxCollider>();
    volume->size = kStandSize;
    volume->isTrigger = true;
    return counter;
}

/// Its name for the label, and a sign on top: what it sells and the price.
void nameStand(eng::Scene& scene, eng::SceneObject& stand, const std::string& goods, float price) {
    addName(stand, goods, priceText(price));
    addSign(scene, stand, "<b>" + goods + "</b>\n" + priceText(price), kStandSize.y / 2 + 0.1f);
}

beliProduk* makeStand(eng::Scene& scene, const std::string& name, eng::SceneObject* boxTemplate,
                      const std::string& id, float price, eng::Vec3 position, eng::Color color,
                      const std::string& goods) {
    eng::SceneObject* counter = makeCounter(scene, name, position, color);
    nameStand(scene, *counter, goods, price);
    auto* stand = counter->add<beliProduk>();
    stand->ProdukPrefab = boxTemplate;
    stand->typeProduk = id;
    stand->hargaProduk = price;
    return stand;
}

/// A button on the interface that runs one operation of `target`.
eng::SceneObject* makeButton(eng::Scene& scene, eng::SceneObject& parent, const std::string& name,
                             const std::string& label, eng::UiRect rect, eng::Behaviour* target,
                             const char* operation) {
    eng::SceneObject* obj = scene.create(name, &parent);
    obj->layer = scene.layerByName("UI");
    auto* button = obj->add<eng::Button>();
    button->rect = rect;
    button->label = label;
    if (target) button->onClick.push_back({target, operation});
    return obj;
}

eng::TextLabel* addPriceLabel(eng::Scene& scene, eng::SceneObject& button, eng::UiRect rect) {
    eng::SceneObject* obj = scene.create("Harga", &button);
    obj->layer = button.layer;
    auto* label = obj->add<eng::TextLabel>();
    label->rect = rect;
    label->fontSize = kPriceFontSize;
    return label;
}

} // namespace

std::optional<float> boxPrice(std::string_view productId) {
    for (const BoxPriceRow& row : kBoxPrices)
        if (row.id == productId) return row.price;
    return std::nullopt;
}

eng::SceneObject* makeProductBoxTemplate(eng::Scene& scene, eng::SceneObject* productTemplate) {
    return makeBoxTemplate(scene, "KardusProduk", productTemplate, "produk");
}

eng::SceneObject* makePackBoxTemplate(eng::Scene& scene, eng::SceneObject* packTemplate) {
    return makeBoxTemplate(scene, "KardusRokok", packTemplate, tags::rokok);
}

beliProduk* makeProductStand(eng::Scene& scene, eng::SceneObject* boxTemplate, const std::string& productId,
                             eng::Vec3 position) {
    return makeStand(scene, "BeliProduk" + productId, boxTemplate, productId, boxPrice(productId).value_or(0),
                     position, kProductStandColor, "Kardus " + productName(productId));
}

beliProduk* makePackStand(eng::Scene& scene, eng::SceneObject* packBoxTemplate, const std::string& packId,
                          eng::Vec3 position) {
    return makeStand(scene, "BeliRokok" + packId, packBoxTemplate, packId, kPackBoxPrice, position, kPackStandColor,
                     "Kardus Rokok");
}

jualAlat* makeMopStand(eng::Scene& scene, eng::Vec3 position) {
    eng::SceneObject* counter = makeCounter(scene, "JualPel", position, kMopStandColor);
    nameStand(scene, *counter, "Pel", kMopPrice);
    auto* stand = counter->add<jualAlat>();
    stand->typeProduk = keys::pel;
    stand->hargaProduk = kMopPrice;
    return stand;
}

alatManager* makeToolButtons(eng::Scene& scene, eng::SceneObject& canvas) {
    auto* tools = scene.create("AlatManager")->add<alatManager>();
    const bool phone = scene.app().platform == "Phone";
    eng::SceneObject* mopButton =
        makeButton(scene, canvas, "PelBTN", "Pel", phone ? kMopButtonPhoneRect : kMopButtonRect, nullptr, "");
    mopButton->setActive(false);
    tools->pelBTN = mopButton;
    return tools;
}

std::vector<SystemBeliBarang*> makeItemButtons(eng::Scene& scene, eng::SceneObject& page,
                                               eng::SceneObject* budgetPcTemplate) {
    std::vector<SystemBeliBarang*> items;
    const size_t rows = kItems.size() / 2;
    for (size_t i = 0; i < kItems.size(); ++i) {
        const ItemRow& row = kItems[i];
        const eng::UiRect rect{kItemLeft + static_cast<float>(i / rows) * (kItemWidth + kColumnGap),
                               kItemTop + static_cast<float>(i % rows) * (kItemHeight + kItemGap), kItemWidth,
                               kItemHeight};
        const std::string id = row.id;
        eng::SceneObject* obj = makeButton(scene, page, "BeliPC" + id, "PC Kentang " + id, rect, nullptr, "");
        auto* item = obj->add<SystemBeliBarang>();
        obj->get<eng::Button>()->onClick.push_back({item, "klikBeliProduk"});
        item->Produk = budgetPcTemplate;
        // Its line stands where the button's centred name stands.
        item->hargaTXT = addPriceLabel(scene, *obj, {rect.x + rect.w - 100, rect.y + (rect.h - kPriceFontSize) / 2, 90,
                                                     kPriceFontSize});
        item->nama1 = id;
        item->hargaBarang = row.startPrice;
        item->DiToko = row.diToko;
        items.push_back(item);
    }
    return items;
}

rakJualBeli* makeShelfButtons(eng::Scene& scene, eng::SceneObject& parent, eng::SceneObject* shelfTemplate) {
    auto* shop = scene.create("RakJualBeli")->add<rakJualBeli>();
    shop->hargaRak = kShelfPrices;
    shop->rakObject = shelfTemplate;
    static constexpr const char* kOperations[] = {"klikBeliRak1", "klikBeliRak2", "klikBeliRak3"};
    for (size_t k = 0; k < kShelfPrices.size(); ++k) {
        const eng::UiRect rect{kShelfLeft + static_cast<float>(k) * (kShelfWidth + kShelfGap), kShelfTop,
                               kShelfWidth, kShelfHeight};
        const std::string number = std::to_string(k + 1);
        eng::SceneObject* obj = makeButton(scene, parent, "BeliRak" + number, "Rak " + number, rect, shop,
                                           kOperations[k]);
        // The price sits inside the button, under its name.
        addPriceLabel(scene, *obj, {rect.x + 12, rect.y + rect.h - kPriceFontSize - 8, rect.w - 24, kPriceFontSize})->text =
            std::string("$").append(eng::plainDecimal(kShelfPrices[k]));
    }
    return shop;
}

} // namespace game
