#pragma once
// An art piece: a furnishing that shows the material of its id, "1" to "41";
// any other id (the wishing tree hands out "0") keeps the template's own.
#include <memory>
#include <string>
#include <vector>

#include "engine/behaviour.hpp"
#include "engine/ref.hpp"
#include "engine/render.hpp"

namespace game {

class Laptop1 : public eng::BehaviourOf<Laptop1> {
public:
    std::string name;                                  ///< the id; empty when made
    std::vector<std::shared_ptr<eng::Material>> jenis;   ///< entry i is the look of id i+1 (template)
    eng::Ref<eng::MeshRenderer> mesh;                  ///< the object's own renderer, taken at creation

    static constexpr int kLooks = 41;

    void onCreate() override;
    void onFrame() override;
    void onDestroy() override;
};

} // namespace game
