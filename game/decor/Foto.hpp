#pragma once
// A decoration piece: shows the look of its id and never hides one. Every
// piece is saved with the world. Sellers write the id into the template
// before copying it, so the copy carries it.
#include <string>
#include <vector>

#include "engine/behaviour.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"

namespace game {

class Foto : public eng::BehaviourOf<Foto> {
public:
    std::string name;                                    ///< the decoration id; empty when made
    std::vector<eng::Ref<eng::SceneObject>> objectDekor; ///< the looks, element i for id i (template)

    /// Looks every decoration template holds (ids 0 to 14).
    static constexpr int kLooks = 15;

    void onCreate() override;
    void onFrame() override;
    void onDestroy() override;
};

} // namespace game
