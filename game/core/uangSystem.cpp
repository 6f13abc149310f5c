/*
 * Holds the balance in memory and treats the store as its copy: the store is read once, at the
 * first frame, and from then on only written. Payments and incomes change the field, and the next
 * per-frame step passes it on.
 */
#include "game/core/uangSystem.hpp"

#include <bit>

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "engine/text.hpp"
#include "game/core/pref_keys.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<uangSystem>("uangSystem");

void uangSystem::onFirstFrame() { uang = prefs().getFloat(keys::duit); }

void uangSystem::onFrame() {
    // Label first, then the store: the stored value is never a frame behind.
    if (uangtxt) {
        // Comparing bits lets a NaN balance match itself, so its text is not rebuilt every frame.
        if (!hasText_ || std::bit_cast<uint32_t>(uang) != std::bit_cast<uint32_t>(shown_)) {
            shownText_ = eng::plainDecimal(uang);
            shown_ = uang;
            hasText_ = true;
        }
        if (uangtxt->text != shownText_) uangtxt->text = shownText_;
    }
    eng::PreferenceStore& store = prefs();
    if (keptAt_ == store.changeCount() && uang == kept_) return;
    store.setFloat(keys::duit, uang);
    kept_ = uang;
    // Read after the write, so this write does not itself count as a change.
    keptAt_ = store.changeCount();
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
