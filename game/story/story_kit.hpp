#pragma once
// What every story piece shares: reading and writing the story's flags, and
// showing, hiding and destroying the objects the chain hands from step to
// step. Every change goes through here so that an object already gone is
// skipped, never touched.
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"

namespace eng {
class PreferenceStore;
class Scene;
}

namespace game::story {

/// A story flag is set only when it holds exactly 1; a missing key reads 0.
bool flagSet(const eng::PreferenceStore& prefs, const char* key);

/// Writes a story flag. Writing "coomingsoon6" = 1 also writes "tarno6" = 0:
/// once the beef errand is done the pair has left the base, and a restart
/// must not offer the errand (and its 5000) again.
void writeFlag(eng::PreferenceStore& prefs, const char* key, float value);

/// Shows or hides the object, if it still exists.
void show(const eng::Ref<eng::SceneObject>& obj, bool shown = true);
inline void hide(const eng::Ref<eng::SceneObject>& obj) { show(obj, false); }
/// Gives the object to destruction, if it still exists.
void destroy(eng::Scene& scene, const eng::Ref<eng::SceneObject>& obj);

/// A body handed over to a story character counts once: one already given
/// to destruction (this frame) is skipped.
inline bool handedOverBefore(const eng::SceneObject& body) { return body.pendingDestroy(); }

/// One flash of the screen.
void flash(eng::Scene& scene);
/// The story's turn: one flash of the screen and the whoosh.
void storyTurn(eng::Scene& scene);

} // namespace game::story
