#include "game/town/labels.hpp"

#include "engine/render.hpp"
#include "engine/scene.hpp"
#include "engine/ui.hpp"
#include "game/player/namaInfo.hpp"

namespace game {

namespace {
constexpr float kSignFontSize = 14;
constexpr float kSignRange = 14;   ///< signs further away are not drawn: they would crowd the view outside
constexpr float kMarkRange = 120;  ///< a delivery mark is found from anywhere in the streets around it
constexpr float kPostHeight = 4;
constexpr eng::Color kMarkColour{1.0f, 0.82f, 0.1f, 1};

void addMesh(eng::SceneObject& obj, eng::Shape shape, eng::Vec3 size, eng::Vec3 offset) {
    auto* mesh = obj.add<eng::MeshRenderer>();
    mesh->shape = shape;
    mesh->size = size;
    mesh->offset = offset;
    mesh->material = std::make_shared<eng::Material>(eng::Material{obj.name, kMarkColour});
}
} // namespace

namaInfo* addName(eng::SceneObject& thing, const std::string& name, std::optional<std::string> price) {
    auto* info = thing.add<namaInfo>();
    info->namaObject = name;
    info->harga = std::move(price);
    return info;
}

eng::SceneObject* addSign(eng::Scene& scene, eng::SceneObject& stand, const std::string& text, float above) {
    eng::SceneObject* sign = scene.create("Papan" + stand.name, &stand);
    sign->setLocalPosition({0, above, 0});
    auto* label = sign->add<eng::TextLabel>();
    label->worldSpace = true;
    label->richText = true;
    label->text = text;
    label->fontSize = kSignFontSize;
    label->worldRange = kSignRange;
    label->givesWay = true;   // rows of signs seen from aside show the nearest, not a heap
    return sign;
}

eng::SceneObject* addDeliveryMark(eng::Scene& scene, const std::string& name, eng::Vec3 ground,
                                  const std::string& text) {
    eng::SceneObject* mark = scene.create(name);
    mark->setLocalPosition(ground);
    addMesh(*mark, eng::Shape::Cylinder, {3, 0.04f, 3}, {0, 0.02f, 0});
    eng::SceneObject* post = scene.create(name + "Tiang", mark);
    post->setLocalPosition({1.8f, 0, 0});   // beside the pad, clear of what lands on it
    addMesh(*post, eng::Shape::Box, {0.15f, kPostHeight, 0.15f}, {0, kPostHeight / 2, 0});
    eng::SceneObject* sign = addSign(scene, *post, text, kPostHeight + 0.2f);
    sign->get<eng::TextLabel>()->worldRange = kMarkRange;
    sign->get<eng::TextLabel>()->fontSize = 18;
    return mark;
}

} // namespace game
