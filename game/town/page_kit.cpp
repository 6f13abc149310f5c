/*
 * Builds pages out of plain child objects: a page takes the UI layer, and each label or button
 * hung on it copies its parent's layer and gets its text and rect set directly. Order among
 * siblings decides what is drawn on top, which `bringToFront` relies on.
 */
#include "game/town/page_kit.hpp"

#include "engine/scene.hpp"

namespace game::pages {

eng::SceneObject* page(eng::Scene& scene, eng::SceneObject& parent, const char* name, bool shown, eng::UiRect backing,
                       eng::Color color) {
    eng::SceneObject* obj = scene.create(name, &parent);
    obj->layer = scene.layerByName("UI");
    // The width alone decides: a zero width gives a page without a backing, whatever the height.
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
    // Copied once, so the parent must have its layer before it is filled.
    obj->layer = parent.layer;
    auto* l = obj->add<eng::TextLabel>();
    l->text = text;
    l->rect = rect;
    l->fontSize = fontSize;
    l->richText = true;
    return l;
}

eng::SceneObject* button(eng::Scene& scene, eng::SceneObject& parent, const ButtonDesc& desc) {
    eng::SceneObject* obj = scene.create(desc.name, &parent);
    obj->layer = parent.layer;
    auto* b = obj->add<eng::Button>();
    b->label = desc.text;
    b->rect = desc.rect;
    b->onClick = desc.onClick;
    return obj;
}

void buttons(eng::Scene& scene, eng::SceneObject& parent, const std::vector<ButtonDesc>& descs) {
    for (const ButtonDesc& desc : descs) button(scene, parent, desc);
}

void bringToFront(eng::Scene& scene, const char* name) {
    eng::SceneObject* page = scene.findByName(name, true);
    eng::SceneObject* parent = page ? page->parent() : nullptr;
    // An unknown name or a page without a parent changes nothing.
    if (!parent) return;
    page->setParent(nullptr, false);   // out, then back in as the last child
    page->setParent(parent, false);
}

} // namespace game::pages
