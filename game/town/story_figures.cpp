/*
 * Assembles people for the story from simple meshes and gives them a place in the scene. A full
 * figure is an unscaled root holding a trigger volume, a chat label and a scaled body, while a
 * companion is just another body hung on an existing root. Both share one body builder, which
 * works in unscaled units with the feet near y = 0 and the face towards +z.
 */
#include "game/town/story_figures.hpp"

#include "engine/mesh_kit.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render.hpp"
#include "engine/scene.hpp"
#include "engine/ui.hpp"
#include "game/town/look_kit.hpp"

namespace game::story_town {

namespace {
using eng::Shape;
using eng::Vec3;

constexpr float kHeight = 1.8f;
const Vec3 kVolume{3.0f, 2.4f, 3.0f};
const eng::Color kGangPurple{0.45f, 0.16f, 0.62f, 1};

void addBody(eng::Scene& scene, eng::SceneObject& body, const FigureLook& look) {
    // The meshes are static, so they are built on the first call and shared by later figures;
    // differences in build come from part scales alone.
    static const auto limb = eng::share(eng::roundedBox({0.13f, 0.6f, 0.14f}, 0.05f, 1));
    static const auto torso = eng::share(eng::roundedBox({0.44f, 0.6f, 0.25f}, 0.08f, 1));
    // The profile runs from the crown down to 0.3 and closes there. Scaled by 0.27 and set at
    // 1.62, the hair covers about 1.70 to 1.89 on a standing figure.
    static const auto dome = eng::share(eng::lathe({{0.0f, 1.0f}, {0.3f, 0.95f}, {0.45f, 0.8f}, {0.5f, 0.5f}, {0.5f, 0.3f}, {0, 0.3f}}, 10));
    const auto shirt = looks::material("Baju", look.shirt);
    const auto trousers = looks::material("Celana", look.trousers);
    const auto skin = looks::material("Kulit", look.skin);
    // Seated, the upper body comes down to the seat and the thighs point forward.
    const float y = look.seated ? -0.33f : 0;
    for (float side : {-1.0f, 1.0f}) {
        // The limb mesh is 0.6 long, so a standing leg scaled by 1.5 reaches from 0.02 to 0.92.
        // Seated, a thigh of 0.45 lies along z and a shin of 0.57 hangs at its front end.
        if (look.seated) {
            looks::addPart(scene, body, "Paha", {limb, Shape::Box, {side * 0.11f, 0.6f, 0.2f}, {1.15f, 0.75f, 1.15f}, {90, 0, 0}}, trousers);
            looks::addPart(scene, body, "Kaki", {limb, Shape::Box, {side * 0.11f, 0.3f, 0.42f}, {1.15f, 0.95f, 1.15f}}, trousers);
        } else {
            looks::addPart(scene, body, "Kaki", {limb, Shape::Box, {side * 0.11f, 0.47f, 0}, {1.15f, 1.5f, 1.15f}}, trousers);
        }
        looks::addPart(scene, body, "Lengan", {limb, Shape::Box, {side * 0.29f, 1.2f + y, 0}, {1, 1, 1}}, shirt);
        looks::addPart(scene, body, "Tangan", {nullptr, Shape::Sphere, {side * 0.29f, 0.86f + y, 0}, Vec3(0.12f)}, skin);
    }
    looks::addPart(scene, body, "Dada", {torso, Shape::Box, {0, 1.25f + y, 0}}, shirt);
    looks::addPart(scene, body, "Kepala", {nullptr, Shape::Sphere, {0, 1.72f + y, 0}, {0.25f, 0.28f, 0.26f}}, skin);
    looks::addPart(scene, body, "Rambut", {dome, Shape::Box, {0, 1.62f + y, -0.01f}, {0.27f, 0.27f, 0.28f}},
                   looks::material("Rambut", look.hair));
    const auto dark = looks::material("Mata", {0.08f, 0.08f, 0.1f, 1});
    if (look.sunglasses)
        looks::addPart(scene, body, "Kacamata", {nullptr, Shape::Box, {0, 1.74f + y, 0.12f}, {0.22f, 0.05f, 0.03f}}, dark);
    else
        for (float side : {-1.0f, 1.0f})
            looks::addPart(scene, body, "Mata", {nullptr, Shape::Sphere, {side * 0.055f, 1.74f + y, 0.118f}, Vec3(0.035f)}, dark);
    // At 0.27 across, the band is wider than the 0.25 head, so it shows around it.
    if (look.headband)
        looks::addPart(scene, body, "IkatKepala", {nullptr, Shape::Cylinder, {0, 1.8f + y, 0}, {0.27f, 0.04f, 0.27f}},
                       looks::material("IkatKepala", kGangPurple));
}
} // namespace

Figure addFigure(eng::Scene& scene, const std::string& name, Vec3 foot, float yaw, const FigureLook& look,
                 const std::string& text, bool shown) {
    eng::SceneObject* root = scene.create(name);
    root->setPosition(foot);
    root->setEulerAngles({0, yaw, 0});
    root->layer = scene.layerByName("Ignore Raycast");
    eng::SceneObject* body = scene.create("Badan", root);
    // Only the body is scaled; the volume keeps its size for small and large figures alike.
    body->setLocalScale(Vec3(look.scale));
    addBody(scene, *body, look);

    auto* volume = root->add<eng::BoxCollider>();
    volume->isTrigger = true;
    volume->size = kVolume;
    volume->center = {0, kVolume.y / 2, 0};

    eng::SceneObject* bubble = scene.create("Chat", root);
    // The 0.33 must match the seated drop in addBody. At scale 1 the bubble hangs at 2.25 over a
    // standing figure and 1.92 over a seated one; the 0.45 gap does not scale.
    bubble->setLocalPosition({0, (kHeight - (look.seated ? 0.33f : 0)) * look.scale + 0.45f, 0});
    auto* chat = bubble->add<eng::TextLabel>();
    chat->worldSpace = true;
    chat->richText = true;
    chat->fontSize = 16;
    chat->rect = {0, 0, 280, 60};
    chat->worldRange = 30;
    chat->text = text;

    root->setActive(shown);
    return {root, chat, body};
}

// Offset and yaw are relative to the root, so the companion moves and turns with it. It has no
// volume or bubble of its own.
void addCompanion(eng::Scene& scene, eng::SceneObject& root, Vec3 offset, float yaw, const FigureLook& look) {
    eng::SceneObject* body = scene.create("Teman", &root);
    body->setLocalPosition(offset);
    body->setLocalEulerAngles({0, yaw, 0});
    body->setLocalScale(Vec3(look.scale));
    addBody(scene, *body, look);
}

} // namespace game::story_town
