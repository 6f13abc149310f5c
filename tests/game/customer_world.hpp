#pragma once
// A small town for the walker tests: the money, the notifier and the cues,
// plus helpers that place waypoints, goods and walkers made from the town's
// own templates. Walkers do not move here: their trigger steps are called
// directly, as the physics would on contact.
#include <string>
#include <vector>

#include "engine/animator.hpp"
#include "game/core/notifSystem.hpp"
#include "game/core/pref_keys.hpp"
#include "game/core/uangSystem.hpp"
#include "game/store/Produk.hpp"
#include "game/store/walker_steps.hpp"
#include "game/town/core_objects.hpp"
#include "tests/support/test_world.hpp"

namespace testing_support {

class CustomerWorld : public TestWorld {
protected:
    CustomerWorld() { core = game::buildCoreObjects(scene()); }

    /// A fresh town with no money, drawing from another seed.
    void restartTown(uint64_t seed) {
        restart(seed);
        prefs().setFloat(game::keys::duit, 0);
        core = game::buildCoreObjects(scene());
    }

    eng::SceneObject* place(const std::string& name, const char* tag, eng::Vec3 at) {
        eng::SceneObject* obj = scene().create(name);
        obj->tag = tag;
        obj->setLocalPosition(at);
        return obj;
    }
    /// A product of an id, tagged as given ("produk" is for sale).
    eng::SceneObject* product(const char* id, eng::Vec3 at, const char* tag = "produk") {
        eng::SceneObject* obj = place(std::string("Produk") + id, tag, at);
        obj->add<game::Produk>()->name = id;
        return obj;
    }
    /// A live copy of a walker template; its first frame runs on the next step.
    template <class W>
    W* walker(eng::SceneObject* (*makeTemplate)(eng::Scene&), eng::Vec3 at = {0, 0, 0}) {
        return scene().instantiate(*makeTemplate(scene()), at, eng::Quat{1, 0, 0, 0})->template get<W>();
    }
    void setShopOpen(bool open) { prefs().setFloat(game::keys::toko, open ? 1.0f : 0.0f); }

    static eng::NavAgent* agentOf(const eng::Behaviour* w) { return w->object()->get<eng::NavAgent>(); }
    static eng::Vec3 destinationOf(const eng::Behaviour* w) { return agentOf(w)->destination(); }
    static bool stopped(const eng::Behaviour* w) {
        return w->object()->get<eng::Animator>()->getBool(game::kIdleParameter) && agentOf(w)->speed == 0;
    }
    float money() const { return core.money->uang; }
    /// The notifications shown after a few seconds more.
    std::vector<std::string> messagesShown() {
        runSeconds(3);
        return core.notifications->takeShown();
    }

    game::CoreObjects core;
};

} // namespace testing_support
