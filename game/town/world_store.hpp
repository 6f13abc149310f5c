#pragma once
// The world store of the town: SaveSystem with its seven templates (it loads
// the saved world as it is created), the autosave, the save button, and at
// the very first start (no save yet) the new shop's starting shelves and goods.
namespace eng { class Scene; }

namespace game {

class SaveSystem;

SaveSystem* buildWorldStore(eng::Scene& scene);

/// Only the store with its templates (loading the saved world), nothing else.
SaveSystem* addSaveSystem(eng::Scene& scene);

} // namespace game
