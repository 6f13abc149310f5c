/*
 * Keeps the story's flags as floats in the preference store and acts on scene objects through
 * references that are looked up at the moment of use. The screen effects find their system in the
 * scene by type.
 */
#include "game/story/story_kit.hpp"

#include <cstring>

#include "engine/prefs.hpp"
#include "engine/scene.hpp"
#include "game/core/SfxManager.hpp"
#include "game/core/blinkSystem.hpp"
#include "game/core/pref_keys.hpp"

namespace game::story {

bool flagSet(const eng::PreferenceStore& prefs, const char* key) { return prefs.getFloat(key) == 1.0f; }

void writeFlag(eng::PreferenceStore& prefs, const char* key, float value) {
    prefs.setFloat(key, value);
    // The key is compared by its text, so any pointer to the same characters triggers the second
    // write.
    if (std::strcmp(key, keys::coomingsoon6) == 0 && value == 1.0f) prefs.setFloat(keys::tarno6, 0);
}

void show(const eng::Ref<eng::SceneObject>& obj, bool shown) {
    if (eng::SceneObject* o = obj.get()) o->setActive(shown);
}

void destroy(eng::Scene& scene, const eng::Ref<eng::SceneObject>& obj) {
    if (eng::SceneObject* o = obj.get()) scene.destroy(o);
}

void flash(eng::Scene& scene) {
    if (auto* flashes = scene.findFirst<blinkSystem>()) flashes->AddBlink("");
}

void storyTurn(eng::Scene& scene) {
    flash(scene);
    playSfx(scene, &SfxManager::sfxWhoost);
}

} // namespace game::story
