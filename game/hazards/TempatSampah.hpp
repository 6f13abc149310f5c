#pragma once
// The rubbish bin: a product, decoration piece or box that falls into its
// volume is destroyed on the next frame, with a notification and a whoosh.
// A product still tagged "produk" then pays as a sale (the product's own rule).
#include "engine/behaviour.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"
#include "engine/sequence.hpp"

namespace game {

class TempatSampah : public eng::BehaviourOf<TempatSampah> {
public:
    void onTriggerEnter(eng::SceneObject& other) override;

    /// Whether the bin takes a body of this tag.
    static bool takes(const std::string& tag);

private:
    eng::Sequence throwAway(eng::Ref<eng::SceneObject> thing);
};

} // namespace game
