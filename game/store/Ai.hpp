#pragma once
// A customer: wanders between the outside waypoints, turns towards the goods
// now and then while the shop is open, stops where its volume touches goods
// or a shelf, orders for its drawn time and then takes one or two products
// for sale from anywhere and leaves. Nobody stays longer than 500 seconds.
// The cigarette buyer is a customer whose template sets beliRokok: while the
// shop is open it walks to the cigarette counter, shows the order panel there
// and buys the pack it is handed.
#include "engine/animator.hpp"
#include "engine/behaviour.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"
#include "engine/sequence.hpp"
#include "game/core/polled_pref.hpp"
#include "game/store/walker_steps.hpp"

namespace game {

class Ai : public eng::BehaviourOf<Ai> {
public:
    eng::Ref<eng::Animator> anim;
    eng::Ref<eng::NavAgent> robot;
    SceneObjects produk;                 ///< products of the last product search
    SceneObjects jalan;                  ///< waypoints of the last waypoint search
    float timerPesen = 0;                ///< seconds of ordering left; drawn at creation
    float buka = 0;                      ///< copy of "toko", refreshed every frame
    bool isorder = false;                ///< stopped at the goods and ordering
    bool beliRokok = false;              ///< a cigarette buyer (template value)
    eng::Ref<eng::SceneObject> awal;     ///< not used by any step
    eng::Ref<eng::SceneObject> kasirRokok;  ///< the cigarette counter spot once found

    static constexpr int kOrderMin = 20, kOrderMax = 29;
    static constexpr float kStayLimit = 500;
    static constexpr float kSecondChoiceDelay = 3;

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onTriggerEnter(eng::SceneObject& other) override;
    /// A cigarette buyer that goes, however it goes, hides the order panel and
    /// has the next buyer sent.
    void onDestroy() override;

    static constexpr float kPackPrice = 30;

private:
    // The last walk asked of the agent towards the counter: the spot's place
    // and where the agent put it on the mesh, so a path is searched again only
    // when either changed (another route step or a moved spot).
    eng::Vec3 counterAsked{}, counterOnMesh{};
    bool counterHeading = false;
    PolledFloat toko_;
    // The counter spot as last found, and the scene's tagged version then:
    // the search is made again only when what a tag search finds may have
    // changed (a tagged object shown, hidden, made, destroyed or retagged).
    eng::Ref<eng::SceneObject> spot_;
    uint64_t spotTags_ = 0;

    /// While the shop is open the cigarette buyer heads for the counter spot.
    void walkToCounter();
    eng::SceneObject* counterSpot();
    /// A pack the hand carries into the buyer's volume is handed over: the
    /// hand's colliders are off, so the volume alone would never see it.
    void takeCarriedPack();
    /// The pack is paid with a fixed 30 whatever its kind; a buyer buys once.
    void buyPack(eng::SceneObject& pack);
    bool inVolume(const eng::Vec3& worldPoint) const;
    /// Destroys the customer when its longest stay is over.
    eng::Sequence stayLimit();
    /// Three seconds after a waypoint: the goods with chance 1/2 while open.
    eng::Sequence secondRouteChoice();
    /// One or two takes from the products for sale, then the customer leaves.
    void takeGoods();
    /// Searches the products for sale anew and destroys one drawn uniformly.
    bool takeOneProduct();
    void headForGoods();
    bool shopOpen() const { return buka == 1; }
};

} // namespace game
