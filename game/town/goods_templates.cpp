#include "game/town/goods_templates.hpp"

#include <array>
#include <cmath>
#include <string>

#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render.hpp"
#include "engine/scene.hpp"
#include "game/core/tags.hpp"
#include "game/decor/Fish.hpp"
#include "game/decor/Foto.hpp"
#include "game/decor/JenisDekorART.hpp"
#include "game/decor/Laptop1.hpp"
#include "game/decor/PcSultan.hpp"
#include "game/player/PembantuNaruhBarang.hpp"
#include "game/store/Produk.hpp"
#include "game/store/Produk1.hpp"
#include "game/store/tipeRokok.hpp"
#include "game/store/LabelById.hpp"
#include "game/store/Rak.hpp"
#include "game/store/item_names.hpp"
#include "game/town/decor_looks.hpp"
#include "game/town/labels.hpp"
#include "game/town/look_kit.hpp"
#include "game/town/town_textures.hpp"

namespace game {

namespace {

struct BoxLook {
    eng::Vec3 size;
    eng::Color color;
};

/// How a product is made: each kind is one mesh made once, scaled to the look's size.
enum class Kind { Bag, Box, Can, Bottle, Cup, Jar };

struct ProductLook {
    Kind kind;
    eng::Vec3 size;
    eng::Color color;
};

// One row per product id, made as what the game names it (item_names): the
// bread's bag, the canned drink, the bottled water, the cup of noodles...
// sized in metres.
/// How much of a placed thing's body its placement volume fills: neighbours
/// that only touch its sides are not in its way.
constexpr float kPlacementAreaShare = 0.9f;

constexpr std::array<ProductLook, Produk::kKinds> kProductLooks{{
    {Kind::Bag, {0.12f, 0.18f, 0.06f}, {0.95f, 0.75f, 0.10f, 1}},     // Roti
    {Kind::Box, {0.14f, 0.05f, 0.09f}, {0.20f, 0.55f, 0.90f, 1}},     // Biskuit
    {Kind::Can, {0.07f, 0.12f, 0.07f}, {0.85f, 0.15f, 0.15f, 1}},     // Minuman Kaleng
    {Kind::Bottle, {0.08f, 0.22f, 0.08f}, {0.30f, 0.80f, 0.95f, 1}},  // Air Mineral
    {Kind::Bag, {0.14f, 0.03f, 0.10f}, {0.95f, 0.55f, 0.10f, 1}},     // Mie Instan
    {Kind::Box, {0.14f, 0.04f, 0.10f}, {0.60f, 0.30f, 0.80f, 1}},     // Wafer
    {Kind::Can, {0.07f, 0.12f, 0.07f}, {0.95f, 0.95f, 0.95f, 1}},     // Susu Kaleng
    {Kind::Bottle, {0.09f, 0.25f, 0.09f}, {0.15f, 0.65f, 0.30f, 1}},  // Teh Botol
    {Kind::Bag, {0.14f, 0.03f, 0.10f}, {0.90f, 0.25f, 0.45f, 1}},     // Mie Goreng
    {Kind::Box, {0.12f, 0.02f, 0.06f}, {0.55f, 0.35f, 0.20f, 1}},     // Cokelat
    {Kind::Box, {0.16f, 0.22f, 0.06f}, {0.95f, 0.85f, 0.40f, 1}},     // Sereal
    {Kind::Bottle, {0.10f, 0.28f, 0.10f}, {0.10f, 0.35f, 0.20f, 1}},  // Sirup
    {Kind::Bottle, {0.10f, 0.28f, 0.10f}, {0.45f, 0.10f, 0.15f, 1}},  // Kecap
    {Kind::Bag, {0.20f, 0.30f, 0.12f}, {0.85f, 0.70f, 0.20f, 1}},     // Beras
    {Kind::Box, {0.18f, 0.07f, 0.12f}, {0.25f, 0.25f, 0.30f, 1}},     // Telur
    {Kind::Jar, {0.08f, 0.10f, 0.08f}, {0.90f, 0.40f, 0.30f, 1}},     // Permen
    {Kind::Jar, {0.10f, 0.14f, 0.10f}, {0.40f, 0.70f, 0.25f, 1}},     // Kopi
    {Kind::Box, {0.14f, 0.08f, 0.07f}, {0.70f, 0.20f, 0.70f, 1}},     // Teh Celup
    {Kind::Box, {0.09f, 0.05f, 0.14f}, {0.95f, 0.60f, 0.70f, 1}},     // Sabun
    {Kind::Bottle, {0.12f, 0.30f, 0.12f}, {0.15f, 0.20f, 0.60f, 1}},  // Minyak Goreng
    {Kind::Bag, {0.12f, 0.18f, 0.05f}, {0.80f, 0.80f, 0.20f, 1}},     // Keripik
    {Kind::Box, {0.16f, 0.04f, 0.04f}, {0.35f, 0.60f, 0.95f, 1}},     // Pasta Gigi
    {Kind::Cup, {0.10f, 0.11f, 0.10f}, {0.95f, 0.35f, 0.10f, 1}},     // Mie Kuah
    {Kind::Bag, {0.14f, 0.04f, 0.15f}, {0.60f, 0.85f, 0.35f, 1}},     // Bihun
    {Kind::Can, {0.07f, 0.12f, 0.07f}, {0.75f, 0.75f, 0.80f, 1}},     // Minuman Soda
    {Kind::Bag, {0.13f, 0.19f, 0.06f}, {0.95f, 0.20f, 0.60f, 1}},     // Snack Jagung
}};

/// The mesh of a kind of product, filling a unit extent above its foot.
std::shared_ptr<const eng::Mesh> kindMesh(Kind kind) {
    static const std::array<std::shared_ptr<const eng::Mesh>, 6> meshes{
        // A pillow of a bag, rounded at its seams.
        eng::share([] {
            eng::Mesh m;
            eng::append(m, eng::roundedBox({1, 1, 1}, 0.35f, 2), {0, 0.5f, 0});
            return m;
        }()),
        eng::share([] {
            eng::Mesh m;
            eng::append(m, eng::roundedBox({1, 1, 1}, 0.04f, 1), {0, 0.5f, 0});
            return m;
        }()),
        eng::share(eng::lathe({{0, 0}, {0.44f, 0}, {0.44f, 0}, {0.5f, 0.05f}, {0.5f, 0.93f}, {0.42f, 1}, {0.42f, 1}, {0, 1}}, 10)),
        eng::share(eng::lathe({{0, 0}, {0.5f, 0}, {0.5f, 0}, {0.5f, 0.6f}, {0.3f, 0.78f}, {0.2f, 0.86f}, {0.2f, 0.86f},
                               {0.22f, 0.88f}, {0.22f, 1}, {0.22f, 1}, {0, 1}},
                              16)),
        eng::share(eng::lathe({{0, 0}, {0.36f, 0}, {0.36f, 0}, {0.5f, 0.96f}, {0.52f, 1}, {0.52f, 1}, {0, 1}}, 10)),
        eng::share(eng::lathe({{0, 0}, {0.45f, 0}, {0.45f, 0}, {0.5f, 0.08f}, {0.5f, 0.78f}, {0.42f, 0.84f}, {0.42f, 0.84f},
                               {0.44f, 0.86f}, {0.44f, 1}, {0.44f, 1}, {0, 1}},
                              16)),
    };
    return meshes[static_cast<size_t>(kind)];
}

/// A label colour that stands out on the product's own.
eng::Color accentOf(eng::Color c) {
    const float lum = 0.3f * c.r + 0.6f * c.g + 0.1f * c.b;
    return lum > 0.55f ? looks::shade(c, -0.55f) : looks::shade(c, 0.6f);
}

constexpr std::array<ProductLook, kPackLooks> kPackLooksData{{
    {Kind::Box, {0.055f, 0.085f, 0.022f}, {0.85f, 0.10f, 0.10f, 1}},
    {Kind::Box, {0.055f, 0.085f, 0.022f}, {0.95f, 0.95f, 0.95f, 1}},
    {Kind::Box, {0.055f, 0.085f, 0.022f}, {0.15f, 0.25f, 0.60f, 1}},
    {Kind::Box, {0.055f, 0.085f, 0.022f}, {0.20f, 0.55f, 0.25f, 1}},
    {Kind::Box, {0.055f, 0.085f, 0.022f}, {0.90f, 0.75f, 0.20f, 1}},
}};
/// The brands on the packs' labels.
constexpr std::array<const char*, kPackLooks> kPackBrands{"Kretek", "Putih", "Biru", "Mentol", "Emas"};

/// One shelf kind: its frame and how many boards (shelf surfaces) it holds.
struct ShelfLook {
    eng::Vec3 size;
    int boards;
    eng::Color color;
};
constexpr std::array<ShelfLook, Rak::kKinds> kShelfLooks{{
    {{1.2f, 1.6f, 0.45f}, 3, {0.75f, 0.75f, 0.78f, 1}}, {{1.8f, 1.8f, 0.50f}, 4, {0.55f, 0.38f, 0.22f, 1}},
    {{0.9f, 1.2f, 0.40f}, 2, {0.85f, 0.20f, 0.20f, 1}}, {{1.2f, 2.0f, 0.45f}, 4, {0.25f, 0.45f, 0.75f, 1}},
    {{2.4f, 1.0f, 0.60f}, 2, {0.30f, 0.30f, 0.32f, 1}}, {{1.0f, 1.9f, 0.60f}, 5, {0.95f, 0.95f, 0.95f, 1}},
    {{1.5f, 1.4f, 0.45f}, 3, {0.35f, 0.60f, 0.35f, 1}}, {{1.2f, 0.9f, 0.80f}, 1, {0.80f, 0.65f, 0.40f, 1}},
    {{1.8f, 2.1f, 0.50f}, 5, {0.20f, 0.20f, 0.22f, 1}}, {{0.8f, 1.6f, 0.40f}, 4, {0.90f, 0.60f, 0.20f, 1}},
    {{2.0f, 1.6f, 0.50f}, 3, {0.60f, 0.30f, 0.60f, 1}},
}};
/// Every product collides as the same small box, whatever its look.
constexpr eng::Vec3 kProductBody{0.14f, 0.22f, 0.14f};
constexpr float kBoardThickness = 0.03f;
/// Boards collide as thicker slabs (top face flush with the mesh) so that
/// falling goods cannot pass through them in one physics step.
constexpr float kBoardCollider = 0.12f;

/// Evenly spread colours for looks that differ only in their material.
eng::Color spreadColor(int i, int count) {
    const float h = 6.0f * static_cast<float>(i) / static_cast<float>(count);
    auto ch = [h](float shift) {
        float k = std::fmod(shift + h, 6.0f);
        return 0.9f - 0.7f * std::fmax(0.0f, std::fmin(std::fmin(k, 4.0f - k), 1.0f));
    };
    return {ch(5), ch(3), ch(1), 1};
}

std::shared_ptr<eng::Material> material(const std::string& name, eng::Color color) {
    return std::make_shared<eng::Material>(eng::Material{name, color});
}

eng::MeshRenderer* addMesh(eng::SceneObject& obj, eng::Vec3 size, eng::Color color, const std::string& name) {
    auto* mesh = obj.add<eng::MeshRenderer>();
    mesh->size = size;
    mesh->material = material(name, color);
    return mesh;
}

/// A hidden look child with one box mesh resting on the object's origin.
eng::SceneObject* addBoxLook(eng::Scene& scene, eng::SceneObject& root, const std::string& name, const BoxLook& look) {
    eng::SceneObject* child = scene.create(name, &root);
    addMesh(*child, look.size, look.color, name)->offset = {0, look.size.y / 2, 0};
    child->setActive(false);
    return child;
}

std::shared_ptr<eng::Material> priceStrip() {
    static const auto strip = looks::material("StripHarga", {0.98f, 0.85f, 0.25f, 1});
    return strip;
}

eng::SceneObject* makeShelfLook(eng::Scene& scene, eng::SceneObject& root, int id) {
    const ShelfLook& look = kShelfLooks[static_cast<size_t>(id)];
    const std::string name = "Rak" + std::to_string(id);
    eng::SceneObject* child = scene.create(name, &root);
    addMesh(*child, {look.size.x, kBoardThickness, look.size.z}, look.color, name)->offset = {0, kBoardThickness / 2, 0};
    for (int b = 0; b < look.boards; ++b) {
        eng::SceneObject* board = scene.create("Papan" + std::to_string(b), child);
        board->tag = tags::rakProduk;
        board->setLocalPosition({0, look.size.y * static_cast<float>(b + 1) / static_cast<float>(look.boards + 1), 0});
        addMesh(*board, {look.size.x, kBoardThickness, look.size.z}, look.color, name);
        auto* surface = board->add<eng::BoxCollider>();
        surface->size = {look.size.x, kBoardCollider, look.size.z};
        surface->center = {0, kBoardThickness / 2 - kBoardCollider / 2, 0};
        // A price strip along the board's front edge.
        looks::addPart(scene, *board, "StripHarga",
                       {nullptr, eng::Shape::Box, {0, -0.025f, look.size.z / 2 + 0.006f}, {look.size.x, 0.05f, 0.012f}}, priceStrip());
    }
    // Uprights at both ends and a back panel hold the boards (looks only).
    const auto frame = looks::material(name + "Rangka", looks::shade(look.color, -0.35f));
    for (float side : {-1.0f, 1.0f})
        looks::addPart(scene, *child, "Tiang",
                       {nullptr, eng::Shape::Box, {side * (look.size.x / 2 + 0.02f), look.size.y / 2, 0}, {0.04f, look.size.y, look.size.z}},
                       frame);
    looks::addPart(scene, *child, "Belakang",
                   {nullptr, eng::Shape::Box, {0, look.size.y / 2, -look.size.z / 2 + 0.01f}, {look.size.x, look.size.y, 0.02f}}, frame);
    // Thin boards cast jagged shadows at the map's texel size: shelves take
    // shadows and cast none.
    std::vector<eng::MeshRenderer*> parts;
    child->getAllInChildren(parts);
    for (auto* part : parts) part->castShadows = false;
    child->setActive(false);
    return child;
}

/// A hidden product look: its kind's mesh in its size, wearing its label.
eng::SceneObject* addProductLook(eng::Scene& scene, eng::SceneObject& root, const std::string& name, const ProductLook& look,
                                 const std::string& label) {
    eng::SceneObject* child = scene.create(name, &root);
    auto mat = looks::material(name, {1, 1, 1, 1}, textures::label(label, look.color, accentOf(look.color)));
    // Goods are small beside the shadow map's texels: they take shadows, casting none.
    looks::addMeshTo(*child, {kindMesh(look.kind), eng::Shape::Box, {0, 0, 0}, look.size}, mat)->castShadows = false;
    child->setActive(false);
    return child;
}

/// One hidden look per row of the table, named prefix + id.
template <size_t N, class Label>
std::vector<eng::Ref<eng::SceneObject>> addProductLooks(eng::Scene& scene, eng::SceneObject& root, const std::string& prefix,
                                                        const std::array<ProductLook, N>& table, Label labelOf) {
    std::vector<eng::Ref<eng::SceneObject>> looks;
    for (size_t id = 0; id < N; ++id)
        looks.emplace_back(addProductLook(scene, root, prefix + std::to_string(id), table[id], labelOf(id)));
    return looks;
}

/// Materials for ids 1 to count, named prefix + id, in evenly spread colours.
std::vector<std::shared_ptr<eng::Material>> spreadMaterials(const std::string& prefix, int count) {
    std::vector<std::shared_ptr<eng::Material>> out;
    for (int i = 0; i < count; ++i) out.push_back(material(prefix + std::to_string(i + 1), spreadColor(i, count)));
    return out;
}

/// A loose thing the hand can take: one box collider and a dynamic body.
void addLooseBody(eng::SceneObject& root, eng::Vec3 size, float mass) {
    auto* box = root.add<eng::BoxCollider>();
    box->size = size;
    box->center = {0, size.y / 2, 0};
    root.add<eng::RigidBody>()->mass = mass;
}

/// A loose body that the placement preview can judge: a trigger volume a
/// little inside the body tells whether goods or decorations are in the way.
void addPlacedBody(eng::Scene& scene, eng::SceneObject& root, eng::Vec3 size, float mass) {
    addLooseBody(root, size, mass);
    eng::SceneObject* area = scene.create("AreaTaruh", &root);
    area->layer = scene.layerByName("Ignore Raycast");   // the hand's rays look through it
    auto* volume = area->add<eng::BoxCollider>();
    volume->isTrigger = true;
    volume->size = size * kPlacementAreaShare;
    volume->center = {0, size.y / 2, 0};
    // Off at rest, where it costs every step; the preview switches it on while
    // the thing is set out, and the hand puts it back as it was when it lets go.
    volume->enabled = false;
    root.add<PembantuNaruhBarang>()->area = volume;
}

/// A name and price label that follows the thing's id.
void addNameById(eng::SceneObject& root, LabelById::Kind kind) {
    addName(root, "");
    root.add<LabelById>()->kind = kind;
}

template <class Behaviour>
Behaviour* makeRoot(eng::Scene& scene, eng::SceneObject*& root, const char* name, const char* tag) {
    root = scene.createTemplate(name);
    root->tag = tag;
    return root->add<Behaviour>();
}

} // namespace

eng::SceneObject* makeProductTemplate(eng::Scene& scene) {
    eng::SceneObject* root = nullptr;
    auto* produk = makeRoot<Produk>(scene, root, "Produk", tags::out);
    produk->rakOBJ = addProductLooks(scene, *root, "Produk", kProductLooks,
                                     [](size_t id) { return productName(std::to_string(id)); });
    addLooseBody(*root, kProductBody, 0.3f);
    addNameById(*root, LabelById::Kind::Product);
    return root;
}

eng::SceneObject* makePackTemplate(eng::Scene& scene) {
    eng::SceneObject* root = nullptr;
    auto* pack = makeRoot<Produk1>(scene, root, "Rokok", tags::rokok);
    pack->produk = addProductLooks(scene, *root, "Rokok", kPackLooksData,
                                   [](size_t id) { return std::string(kPackBrands[id]); });
    root->add<tipeRokok>();
    addLooseBody(*root, {0.06f, 0.09f, 0.03f}, 0.05f);
    addName(*root, "Rokok", "$30");
    return root;
}

eng::SceneObject* makeShelfTemplate(eng::Scene& scene) {
    eng::SceneObject* root = nullptr;
    auto* rak = makeRoot<Rak>(scene, root, "Rak", tags::rak);
    for (int id = 0; id < Rak::kKinds; ++id) rak->rakOBJ.emplace_back(makeShelfLook(scene, *root, id));
    addLooseBody(*root, {1.2f, 0.06f, 0.45f}, 20.0f);
    addNameById(*root, LabelById::Kind::Shelf);
    return root;
}

eng::SceneObject* makeBudgetPcTemplate(eng::Scene& scene) {
    eng::SceneObject* root = nullptr;
    auto* fish = makeRoot<Fish>(scene, root, "PcKentang", tags::out);
    fish->mesh = addMesh(*root, {0.2f, 0.4f, 0.42f}, {0.6f, 0.6f, 0.6f, 1}, "PcKentang");
    fish->produk = spreadMaterials("PcKentang", Fish::kLooks);
    fish->mesh->offset = {0, 0.2f, 0};
    // A small tower: a dark front with a drive slot and a lit power button.
    const auto front = looks::material("PcKentangDepan", {0.12f, 0.12f, 0.14f, 1});
    looks::addPart(scene, *root, "Depan", {nullptr, eng::Shape::Box, {0, 0.2f, 0.212f}, {0.18f, 0.38f, 0.01f}}, front);
    looks::addPart(scene, *root, "Laci", {nullptr, eng::Shape::Box, {0, 0.33f, 0.218f}, {0.14f, 0.02f, 0.005f}},
                   looks::material("PcKentangLaci", {0.35f, 0.35f, 0.38f, 1}));
    looks::addPart(scene, *root, "Tombol", {nullptr, eng::Shape::Cylinder, {0, 0.27f, 0.22f}, {0.025f, 0.01f, 0.025f}, {90, 0, 0}},
                   looks::material("PcKentangLampu", {0.3f, 1, 0.45f, 1}, nullptr, 0, 1));
    addLooseBody(*root, {0.2f, 0.4f, 0.42f}, 2.0f);
    addNameById(*root, LabelById::Kind::BudgetPc);
    return root;
}

eng::SceneObject* makeArtPieceTemplate(eng::Scene& scene) {
    eng::SceneObject* root = nullptr;
    auto* art = makeRoot<Laptop1>(scene, root, "Laptop1", tags::dekor);
    // The picture stands on the origin, as its collider does.
    addMesh(*root, {0.6f, 0.8f, 0.04f}, {0.9f, 0.88f, 0.8f, 1}, "Laptop1")->offset = {0, 0.4f, 0};
    art->jenis = spreadMaterials("Art", Laptop1::kLooks);
    // The picture hangs in a wooden frame.
    const auto wood = looks::material("Bingkai", {0.5f, 0.32f, 0.18f, 1}, textures::wood());
    for (float side : {-1.0f, 1.0f}) {
        looks::addPart(scene, *root, "Bingkai", {nullptr, eng::Shape::Box, {side * 0.32f, 0.4f, 0}, {0.05f, 0.86f, 0.06f}}, wood);
        looks::addPart(scene, *root, "Bingkai", {nullptr, eng::Shape::Box, {0, 0.4f + side * 0.42f, 0}, {0.6f, 0.05f, 0.06f}}, wood);
    }
    addPlacedBody(scene, *root, {0.6f, 0.8f, 0.04f}, 1.0f);
    addName(*root, "Lukisan");
    return root;
}

eng::SceneObject* makeDecorTemplate(eng::Scene& scene) {
    eng::SceneObject* root = nullptr;
    auto* foto = makeRoot<Foto>(scene, root, "DekorFoto", tags::dekor);
    foto->objectDekor = addDecorTemplateLooks(scene, *root);
    root->add<JenisDekorART>();
    addPlacedBody(scene, *root, {0.35f, 0.4f, 0.35f}, 3.0f);
    addNameById(*root, LabelById::Kind::Decor);
    return root;
}

eng::SceneObject* makeGamingPcTemplate(eng::Scene& scene) {
    eng::SceneObject* root = nullptr;
    auto* pc = makeRoot<PcSultan>(scene, root, "PcSultan", tags::dekor);
    const eng::Color base{0.15f, 0.15f, 0.17f, 1};
    // The case stands on the origin, as its collider does.
    addMesh(*root, {0.25f, 0.5f, 0.5f}, base, "PcSultan")->offset = {0, 0.25f, 0};
    // Entry 0 is the template's own finish; entries 1 to 5 are the looks.
    pc->mat = spreadMaterials("PcSultan", PcSultan::kLooks);
    pc->mat.insert(pc->mat.begin(), material("PcSultan0", base));
    // Piece 0 is the monitor, always there; pieces 1 and 2 are the lighting kits.
    const std::array<BoxLook, 3> parts{{{{0.55f, 0.35f, 0.05f}, base},
                                        {{0.02f, 0.45f, 0.45f}, {0.2f, 0.9f, 1.0f, 1}},
                                        {{0.02f, 0.45f, 0.45f}, {1.0f, 0.3f, 0.8f, 1}}}};
    for (size_t i = 0; i < parts.size(); ++i) {
        eng::SceneObject* part = addBoxLook(scene, *root, "Elemen" + std::to_string(i), parts[i]);
        part->setActive(i == 0);
        if (i == 0) part->setLocalPosition({0.45f, 0, 0});
        if (i > 0) part->get<eng::MeshRenderer>()->material->emission = 0.9f;   // the lighting kits glow
        pc->elemen.emplace_back(part);
    }
    // The monitor's screen and foot; the case's glass side and its fans.
    eng::SceneObject* monitor = pc->elemen[0].get();
    looks::addPart(scene, *monitor, "Layar", {nullptr, eng::Shape::Box, {0, 0.19f, -0.027f}, {0.5f, 0.3f, 0.005f}},
                   looks::material("LayarPc", {0.2f, 0.35f, 0.7f, 1}, nullptr, 0, 0.7f));
    looks::addPart(scene, *monitor, "Kaki", {nullptr, eng::Shape::Box, {0, -0.05f, 0.05f}, {0.04f, 0.12f, 0.04f}}, looks::material("KakiPc", base));
    looks::addPart(scene, *root, "Kaca", {nullptr, eng::Shape::Box, {0.128f, 0.25f, 0}, {0.005f, 0.44f, 0.44f}},
                   looks::material("KacaPc", {0.5f, 0.7f, 0.9f, 0.3f}));
    const auto fan = looks::material("KipasPc", {0.9f, 0.3f, 0.9f, 1}, nullptr, 0, 1);
    for (float y : {0.14f, 0.34f})
        looks::addPart(scene, *root, "Kipas", {nullptr, eng::Shape::Cylinder, {0.1f, y, 0}, {0.01f, 0.14f, 0.14f}, {0, 0, 90}}, fan);
    addPlacedBody(scene, *root, {0.25f, 0.5f, 0.5f}, 5.0f);
    addName(*root, "PC Sultan");
    return root;
}

} // namespace game
