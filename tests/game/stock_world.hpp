#pragma once
// A tiny shop for the stock tests: the core objects (money, feeds, cues,
// notifier) after their first frame, plus ways to press a counter by name
// as the hand does and to count messages.
#include <algorithm>
#include <string>

#include "engine/behaviour.hpp"
#include "engine/operations.hpp"
#include "game/core/notifSystem.hpp"
#include "game/core/uangSystem.hpp"
#include "game/town/core_objects.hpp"
#include "tests/support/test_world.hpp"

namespace testing_support {

struct StockWorld : TestWorld {
    game::CoreObjects core;

    StockWorld() { startShop(); }

    /// Builds the core objects and runs their first frame (the money is read
    /// from the store there, so set it only afterwards).
    void startShop() {
        core = game::buildCoreObjects(scene());
        step();
        sounds();
    }
    void setMoney(float amount) { core.money->uang = amount; }
    float money() const { return core.money->uang; }

    /// Calls a public operation through the registry, as the hand and the
    /// buttons do; fails the test when the operation is not registered.
    static void press(eng::Behaviour& counter, const std::string& operation) {
        ASSERT_TRUE(eng::OperationRegistry::call(counter, operation)) << operation;
    }

    size_t messagesSaying(const std::string& text) const {
        const auto& m = core.notifications->messages;
        return static_cast<size_t>(std::count(m.begin(), m.end(), text));
    }
};

} // namespace testing_support
