/*
 * Offers the operation `Open`, which activates the referenced page, or does nothing without one.
 */
#include "game/shell/butonOpenUI.hpp"

#include "engine/operations.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<butonOpenUI>("butonOpenUI", {LAPAK_OP(butonOpenUI, Open)});

void butonOpenUI::Open() {
    if (UI) UI->setActive(true);
}

} // namespace game
