#include "game/core/uangSystem.hpp"

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "engine/text.hpp"
#include "game/core/pref_keys.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<uangSystem>("uangSystem");

void uangSystem::onFirstFrame() { uang = prefs().getFloat(keys::duit); }

void uangSystem::onFrame() {
    // Label first, then the store: the stored value is never a frame behind.
    if (uangtxt) uangtxt->text = eng::plainDecimal(uang);
    prefs().setFloat(keys::duit, uang);
}

bool tryPay(eng::Scene& scene, float price) {
    auto* money = scene.findFirst<uangSystem>();
    if (!money || !(money->uang >= price)) return false;
    money->uang -= price;
    return true;
}

void addMoney(eng::Scene& scene, float amount) {
    if (auto* money = scene.findFirst<uangSystem>()) money->uang += amount;
}

} // namespace game
