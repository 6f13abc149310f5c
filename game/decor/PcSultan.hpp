#pragma once
// A gaming PC: a furnishing with five looks by id; each look sets the
// material and switches two parts of the model on or off.
#include <memory>
#include <string>
#include <vector>

#include "engine/behaviour.hpp"
#include "engine/ref.hpp"
#include "engine/render.hpp"
#include "engine/scene_object.hpp"

namespace game {

class PcSultan : public eng::BehaviourOf<PcSultan> {
public:
    eng::Ref<eng::MeshRenderer> mesh;                  ///< the object's own renderer, taken at creation
    std::vector<std::shared_ptr<eng::Material>> mat;   ///< entries 1 to 5 are the looks (template)
    std::vector<eng::Ref<eng::SceneObject>> elemen;    ///< model parts; entries 1 and 2 are switched (template)
    std::string name;                                  ///< the id, "1" to "5"; empty when made

    static constexpr int kLooks = 5;

    void onCreate() override;
    void onFrame() override;
    void onDestroy() override;
};

} // namespace game
