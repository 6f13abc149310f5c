/*
 * Offers the operation `Close`, which deactivates the referenced page, or does nothing without
 * one.
 */
#include "game/shell/butonCloseUI.hpp"

#include "engine/operations.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<butonCloseUI>("butonCloseUI", {LAPAK_OP(butonCloseUI, Close)});

void butonCloseUI::Close() {
    if (UI) UI->setActive(false);
}

} // namespace game
