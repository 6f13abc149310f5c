#pragma once
// The floor paint: five finishes for the shop's two floor surfaces, four
// bought with the shop's money and the fifth free. The number of the last
// finish is kept under "lantai" and laid again at every start.
#include <array>
#include <memory>

#include "engine/behaviour.hpp"
#include "engine/ref.hpp"
#include "engine/render.hpp"
#include "engine/scene_object.hpp"

namespace game {

class PaintShop : public eng::BehaviourOf<PaintShop> {
public:
    static constexpr int kFinishes = 5;

    eng::Ref<eng::SceneObject> PagePaintShop;                                 ///< the paint page
    std::array<std::shared_ptr<eng::Material>, kFinishes> TextureLantai{};    ///< entry i is finish i+1
    std::array<eng::Ref<eng::MeshRenderer>, 2> lantaiLapakria{};             ///< the two floor surfaces
    std::array<float, kFinishes - 1> hargaTextureLantai{};                    ///< prices of finishes 1 to 4
    float saveLoadPaint = 0;                                                  ///< "lantai" as read at creation

    void onCreate() override;
    /// Lays the stored finish; 0 or any other number keeps the scene's floor.
    void onFirstFrame() override;

    void klikPagePaint();
    // The paint buttons: T1 to T4 buy finishes 1 to 4, T5 lays the free one.
    void T1();
    void T2();
    void T3();
    void T4();
    void T5();

private:
    void buy(int finish);
    /// Puts finish `finish` (1..5) on both floor surfaces.
    void lay(int finish);
    void closePage();
};

} // namespace game
