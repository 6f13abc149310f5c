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
#include "game/decor/Laptop1.hpp"
#include "game/decor/PcSultan.hpp"
#include "game/store/Produk.hpp"
#include "game/store/Produk1.hpp"
#include "game/store/tipeRokok.hpp"
#include "game/store/LabelById.hpp"
#include "game/store/Rak.hpp"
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
    const char* label;   ///< the name on its label
    eng::Vec3 size;
    eng::Color color;
};

// One row per product id: snacks, drinks, noodles, soap... sized in metres.
constexpr std::array<ProductLook, Produk::kKinds> kProductLooks{{
    {Kind::Bag, "Keripik", {0.12f, 0.18f, 0.05f}, {0.95f, 0.75f, 0.10f, 1}},
    {Kind::Bag, "Kerupuk", {0.12f, 0.18f, 0.05f}, {0.20f, 0.55f, 0.90f, 1}},
    {Kind::Can, "Soda", {0.07f, 0.12f, 0.07f}, {0.85f, 0.15f, 0.15f, 1}},
    {Kind::Bottle, "Teh", {0.08f, 0.22f, 0.08f}, {0.15f, 0.65f, 0.30f, 1}},
    {Kind::Box, "Mie", {0.14f, 0.03f, 0.10f}, {0.95f, 0.55f, 0.10f, 1}},
    {Kind::Box, "Sereal", {0.14f, 0.20f, 0.06f}, {0.60f, 0.30f, 0.80f, 1}},
    {Kind::Can, "Susu", {0.07f, 0.12f, 0.07f}, {0.95f, 0.95f, 0.95f, 1}},
    {Kind::Bottle, "Air", {0.09f, 0.25f, 0.09f}, {0.30f, 0.80f, 0.85f, 1}},
    {Kind::Box, "Biskuit", {0.14f, 0.03f, 0.10f}, {0.90f, 0.25f, 0.45f, 1}},
    {Kind::Box, "Cokelat", {0.12f, 0.06f, 0.08f}, {0.55f, 0.35f, 0.20f, 1}},
    {Kind::Bag, "Roti", {0.16f, 0.22f, 0.08f}, {0.95f, 0.85f, 0.40f, 1}},
    {Kind::Bottle, "Sirup", {0.10f, 0.28f, 0.10f}, {0.10f, 0.35f, 0.20f, 1}},
    {Kind::Bottle, "Kecap", {0.10f, 0.28f, 0.10f}, {0.45f, 0.10f, 0.15f, 1}},
    {Kind::Jar, "Madu", {0.16f, 0.2f, 0.16f}, {0.85f, 0.70f, 0.20f, 1}},
    {Kind::Jar, "Selai", {0.14f, 0.14f, 0.14f}, {0.25f, 0.25f, 0.30f, 1}},
    {Kind::Can, "Energi", {0.06f, 0.10f, 0.06f}, {0.90f, 0.40f, 0.30f, 1}},
    {Kind::Bag, "Kacang", {0.14f, 0.16f, 0.07f}, {0.40f, 0.70f, 0.25f, 1}},
    {Kind::Bag, "Permen", {0.14f, 0.16f, 0.07f}, {0.70f, 0.20f, 0.70f, 1}},
    {Kind::Cup, "Yogurt", {0.08f, 0.1f, 0.08f}, {0.95f, 0.60f, 0.70f, 1}},
    {Kind::Box, "Daging", {0.2f, 0.08f, 0.14f}, {0.15f, 0.20f, 0.60f, 1}},
    {Kind::Bag, "Jagung", {0.12f, 0.18f, 0.05f}, {0.80f, 0.80f, 0.20f, 1}},
    {Kind::Box, "Sabun", {0.09f, 0.06f, 0.15f}, {0.35f, 0.60f, 0.95f, 1}},
    {Kind::Cup, "Pop Mie", {0.1f, 0.11f, 0.1f}, {0.95f, 0.35f, 0.10f, 1}},
    {Kind::Box, "Wafer", {0.14f, 0.04f, 0.10f}, {0.60f, 0.85f, 0.35f, 1}},
    {Kind::Can, "Kopi", {0.07f, 0.12f, 0.07f}, {0.45f, 0.3f, 0.2f, 1}},
    {Kind::Box, "Tisu", {0.13f, 0.09f, 0.13f}, {0.95f, 0.20f, 0.60f, 1}},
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
    {Kind::Box, "Kretek", {0.055f, 0.085f, 0.022f}, {0.85f, 0.10f, 0.10f, 1}},
    {Kind::Box, "Putih", {0.055f, 0.085f, 0.022f}, {0.95f, 0.95f, 0.95f, 1}},
    {Kind::Box, "Biru", {0.055f, 0.085f, 0.022f}, {0.15f, 0.25f, 0.60f, 1}},
    {Kind::Box, "Mentol", {0.055f, 0.085f, 0.022f}, {0.20f, 0.55f, 0.25f, 1}},
    {Kind::Box, "Emas", {0.055f, 0.085f, 0.022f}, {0.90f, 0.75f, 0.20f, 1}},
}};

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

eng::SceneObject* makeShelfLook(eng::Scene& scene, eng::SceneObject& root, int id) {
    const ShelfLook& look = kShelfLooks[static_cast<size_t>(id)];
    const std::string name = "Rak" + std::to_string(id);
    eng::SceneObject* child = scene.create(name, &root);
    addMesh(*child, {look.size.x, kBoardThickness, look.size.z}, look.color, name)->offset = {0, kBoardThickness / 2, 0};
    for (int b = 0; b < look.boards; ++b) {
        eng::SceneObject* board = scene.create("Papan" + std::to_string(b), child);
        board->tag = tags::rakProduk;
        board->localPosition = {0, look.size.y * static_cast<float>(b + 1) / static_cast<float>(look.boards + 1), 0};
        addMesh(*board, {look.size.x, kBoardThickness, look.size.z}, look.color, name);
        auto* surface = board->add<eng::BoxCollider>();
        surface->size = {look.size.x, kBoardCollider, look.size.z};
        surface->center = {0, kBoardThickness / 2 - kBoardCollider / 2, 0};
    }
    child->setActive(false);
    return child;
}

/// A hidden product look: its kind's mesh in its size, wearing its label.
eng::SceneObject* addProductLook(eng::Scene& scene, eng::SceneObject& root, const std::string& name, const ProductLook& look) {
    eng::SceneObject* child = scene.create(name, &root);
    auto mat = looks::material(name, {1, 1, 1, 1}, textures::label(look.label, look.color, accentOf(look.color)));
    // Goods are small beside the shadow map's texels: they take shadows, casting none.
    looks::addMeshTo(*child, {kindMesh(look.kind), eng::Shape::Box, {0, 0, 0}, look.size}, mat)->castShadows = false;
    child->setActive(false);
    return child;
}

/// One hidden look per row of the table, named prefix + id.
template <size_t N>
std::vector<eng::Ref<eng::SceneObject>> addProductLooks(eng::Scene& scene, eng::SceneObject& root, const std::string& prefix,
                                                        const std::array<ProductLook, N>& table) {
    std::vector<eng::Ref<eng::SceneObject>> looks;
    for (size_t id = 0; id < N; ++id) looks.emplace_back(addProductLook(scene, root, prefix + std::to_string(id), table[id]));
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
    produk->rakOBJ = addProductLooks(scene, *root, "Produk", kProductLooks);
    addLooseBody(*root, kProductBody, 0.3f);
    addNameById(*root, LabelById::Kind::Product);
    return root;
}

eng::SceneObject* makePackTemplate(eng::Scene& scene) {
    eng::SceneObject* root = nullptr;
    auto* pack = makeRoot<Produk1>(scene, root, "Rokok", tags::rokok);
    pack->produk = addProductLooks(scene, *root, "Rokok", kPackLooksData);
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
    addLooseBody(*root, {0.2f, 0.4f, 0.42f}, 2.0f);
    addNameById(*root, LabelById::Kind::BudgetPc);
    return root;
}

eng::SceneObject* makeArtPieceTemplate(eng::Scene& scene) {
    eng::SceneObject* root = nullptr;
    auto* art = makeRoot<Laptop1>(scene, root, "Laptop1", tags::dekor);
    addMesh(*root, {0.6f, 0.8f, 0.04f}, {0.9f, 0.88f, 0.8f, 1}, "Laptop1");
    art->jenis = spreadMaterials("Art", Laptop1::kLooks);
    addLooseBody(*root, {0.6f, 0.8f, 0.04f}, 1.0f);
    addName(*root, "Lukisan");
    return root;
}

eng::SceneObject* makeDecorTemplate(eng::Scene& scene) {
    eng::SceneObject* root = nullptr;
    auto* foto = makeRoot<Foto>(scene, root, "DekorFoto", tags::dekor);
    // Flowers in pots and statues: each look a block in its own colour, growing taller with the id.
    for (int id = 0; id < Foto::kLooks; ++id) {
        const float h = 0.3f + 0.06f * static_cast<float>(id);
        const BoxLook look{{0.35f, h, 0.35f}, spreadColor(id, Foto::kLooks)};
        foto->objectDekor.emplace_back(addBoxLook(scene, *root, "Dekor" + std::to_string(id), look));
    }
    addLooseBody(*root, {0.35f, 0.4f, 0.35f}, 3.0f);
    return root;
}

eng::SceneObject* makeGamingPcTemplate(eng::Scene& scene) {
    eng::SceneObject* root = nullptr;
    auto* pc = makeRoot<PcSultan>(scene, root, "PcSultan", tags::dekor);
    const eng::Color base{0.15f, 0.15f, 0.17f, 1};
    addMesh(*root, {0.25f, 0.5f, 0.5f}, base, "PcSultan");
    // Entry 0 is the template's own finish; entries 1 to 5 are the looks.
    pc->mat = spreadMaterials("PcSultan", PcSultan::kLooks);
    pc->mat.insert(pc->mat.begin(), material("PcSultan0", base));
    // Part 0 is the monitor, always there; parts 1 and 2 are the lighting kits.
    const std::array<BoxLook, 3> parts{{{{0.55f, 0.35f, 0.05f}, base},
                                        {{0.02f, 0.45f, 0.45f}, {0.2f, 0.9f, 1.0f, 1}},
                                        {{0.02f, 0.45f, 0.45f}, {1.0f, 0.3f, 0.8f, 1}}}};
    for (size_t i = 0; i < parts.size(); ++i) {
        eng::SceneObject* part = addBoxLook(scene, *root, "Elemen" + std::to_string(i), parts[i]);
        part->setActive(i == 0);
        if (i == 0) part->localPosition = {0.45f, 0, 0};
        pc->elemen.emplace_back(part);
    }
    addLooseBody(*root, {0.25f, 0.5f, 0.5f}, 5.0f);
    addName(*root, "PC Sultan");
    return root;
}

} // namespace game
