#include "game/shell/grafikHD.hpp"

#include "engine/operations.hpp"

namespace game {

static const bool registered =
    eng::registerBehaviour<grafikHD>("grafikHD", {LAPAK_OP(grafikHD, onHD), LAPAK_OP(grafikHD, offHD)});

void grafikHD::onFirstFrame() {
    // Without pcMode the volume stays as the scene set it.
    if (pcMode) onHD();
}

void grafikHD::onHD() {
    if (grafik) grafik->enabled = true;
}

void grafikHD::offHD() {
    if (grafik) grafik->enabled = false;
}

} // namespace game
