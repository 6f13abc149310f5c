#pragma once
// The core objects of the running game: the interface canvas with the money
// label, the notification and flash feeds, the popup, the notifier, the sound
// cues and the debug line, wired to one another.
namespace eng {
class Scene;
class SceneObject;
}

namespace game {

class uangSystem;
class notifSystem;
class blinkSystem;
class PopupWindow;
class testfungsinotif;
class SfxManager;
class LogGame;

struct CoreObjects {
    eng::SceneObject* canvas = nullptr;
    uangSystem* money = nullptr;
    notifSystem* notifications = nullptr;
    blinkSystem* flashes = nullptr;
    PopupWindow* popup = nullptr;
    testfungsinotif* notifier = nullptr;
    SfxManager* sfx = nullptr;
    LogGame* log = nullptr;
};

/// Builds the core objects into the scene and returns them.
CoreObjects buildCoreObjects(eng::Scene& scene);

} // namespace game
