#pragma once
// A scripted player for headless runs: it plays the typical sale through the
// same operations a player's input reaches. It presses Play and opens the
// shop, walks the player's body up to a product stand and presses it with
// the E key, then carries each loose product onto a free spot of a shelf
// (E to take, Left Control to stand it up, Q to put it down), and repeats
// whenever the shelves run low and the money allows another box.
#include <string>
#include <vector>

#include "engine/behaviour.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"

namespace game {

class PlayerRayCast;
class Player;

class Autoplay : public eng::BehaviourOf<Autoplay> {
public:
    eng::Ref<eng::SceneObject> body;     ///< the player's body
    eng::Ref<eng::SceneObject> camera;   ///< the main camera on the body
    int shelvedTarget = 60;              ///< buy more stock while fewer products are for sale
    float keepMoney = 0;                 ///< money the autoplay never spends

    void onFirstFrame() override;

private:
    eng::Sequence play();
    /// Stands the body `distance` away from `target` on the floor and aims the camera at it.
    void standAndAim(const eng::Vec3& target, float distance, const eng::Vec3& from);
    /// Turns the body and tilts the camera towards `target` from where the body stands.
    void aimFromHere(const eng::Vec3& target);
    /// A free spot on a shelf surface with `headroom` of room above it (up
    /// to the board over it), or false when every shelf is full.
    bool freeShelfSpot(eng::Vec3& spot, eng::Vec3& aisle, float headroom = 0) const;
    /// Whether nothing solid lies within `height` straight above `spot`.
    bool roomAbove(const eng::Vec3& spot, float height) const;
    eng::SceneObject* nextLooseProduct();
    PlayerRayCast* hand() const;
    Player* controller() const;

    std::vector<eng::Ref<eng::SceneObject>> skipped_;   ///< loose products the hand could not reach
    std::vector<eng::Vec3> badSpots_;                    ///< shelf spots the goods fell off
    double lastForgiven_ = 0;                            ///< when both lists were last cleared
    size_t nextStand_ = 0;
};

} // namespace game
