#include "game/town/labels.hpp"

#include "engine/scene.hpp"
#include "engine/ui.hpp"
#include "game/player/namaInfo.hpp"

namespace game {

namespace {
constexpr float kSignFontSize = 14;
constexpr float kSignRange = 14;   ///< signs further away are not drawn: they would crowd the view outside
}

namaInfo* addName(eng::SceneObject& thing, const std::string& name, std::optional<std::string> price) {
    auto* info = thing.add<namaInfo>();
    info->namaObject = name;
    info->harga = std::move(price);
    return info;
}

eng::SceneObject* addSign(eng::Scene& scene, eng::SceneObject& stand, const std::string& text, float above) {
    eng::SceneObject* sign = scene.create("Papan" + stand.name, &stand);
    sign->localPosition = {0, above, 0};
    auto* label = sign->add<eng::TextLabel>();
    label->worldSpace = true;
    label->richText = true;
    label->text = text;
    label->fontSize = kSignFontSize;
    label->worldRange = kSignRange;
    return sign;
}

} // namespace game
