#include "game/town/page_kit.hpp"

#include "engine/scene.hpp"

namespace game::pages {

eng::SceneObject* page(eng::Scene& scene, eng::SceneObject& parent, const char* name, bool shown, eng::UiRect backing,
                       eng::Color color) {
    eng::SceneObject* obj = scene.create(name, &parent);
    obj->layer = scene.layerByName("UI");
    if (backing.w > 0) {
        auto* image = obj->add<eng::Image>();
        image->rect = backing;
        image->color = color;
    }
    obj->setActive(shown);
    return obj;
}

eng::TextLabel* label(eng::Scene& scene, eng::SceneObject& parent, const char* name, const std::string& text,
                      eng::UiRect rect, float fontSize) {
    eng::SceneObject* obj = scene.create(name, &parent);
    obj->layer = parent.layer;
    auto* l = obj->add<eng::TextLabel>();
    l->text = text;
    l->rect = rect;
    l->fontSize = fontSize;
    l->richText = true;
    return l;
}

eng::SceneObject* button(eng::Scene& scene, eng::SceneObject& parent, const ButtonSpec& spec) {
    eng::SceneObject* obj = scene.create(spec.name, &parent);
    obj->layer = parent.layer;
    auto* b = obj->add<eng::Button>();
    b->label = spec.text;
    b->rect = spec.rect;
    b->onClick = spec.onClick;
    return obj;
}

void buttons(eng::Scene& scene, eng::SceneObject& parent, const std::vector<ButtonSpec>& specs) {
    for (const ButtonSpec& spec : specs) button(scene, parent, spec);
}

} // namespace game::pages
