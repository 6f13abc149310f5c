#pragma once
// A door of the developer room: the hand's press flashes the screen and two
// seconds later moves the player through, in or out.
#include "engine/behaviour.hpp"
#include "engine/math.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"
#include "game/town/town_layout.hpp"

namespace game {

class tpKeDevRoom : public eng::BehaviourOf<tpKeDevRoom> {
public:
    bool pintuDalam = false;                 ///< the door inside the room
    eng::Ref<eng::SceneObject> PlayerNya;    ///< the player's object, which is moved
    bool pindahTertunda = false;             ///< a move is on its way: presses wait for it

    static constexpr float kMoveDelay = 2.0f;
    static inline const eng::Vec3 kDalam = layout::kDevRoomDoorNorth;   ///< inside the room
    static inline const eng::Vec3 kLuar = layout::kDevRoomDoorSouth;    ///< outside, south of the shop

    /// One press: a flash, and the move 2 seconds later. A key held down
    /// presses on every frame, so presses while a move is pending are ignored.
    void klikInteraksiDev();
    void masuk();
    void keluar();

private:
    void pindah(const eng::Vec3& to);
};

} // namespace game
