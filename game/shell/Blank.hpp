#pragma once
// The black screen: a three-second fade to black and back, played by the
// animator on its own object over a full-screen image.
#include "engine/animator.hpp"
#include "engine/behaviour.hpp"
#include "engine/ref.hpp"
#include "engine/sequence.hpp"
#include "engine/ui.hpp"

namespace game {

class Blank : public eng::BehaviourOf<Blank> {
public:
    static constexpr float kSeconds = 3;
    static constexpr const char* kDarkState = "Gelap";

    eng::Ref<eng::Image> layar;   ///< the full-screen image the fade darkens

    /// Follows the animator: while it plays, the image's darkness follows the fade.
    void onFrame() override;

    void blankScreen3Second();

    /// How dark the screen is `t` seconds into the fade: in over the first
    /// second, black for one, out over the last.
    static float darkness(float t);

private:
    eng::Sequence run();
    float elapsed_ = 0;
};

} // namespace game
