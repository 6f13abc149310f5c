#pragma once
// Two labels with the day and the weather, copied once at the first frame.
#include <string>

#include "engine/behaviour.hpp"
#include "engine/ref.hpp"
#include "engine/ui.hpp"

namespace game {

class Stats : public eng::BehaviourOf<Stats> {
public:
    eng::Ref<eng::TextLabel> dayTXT;
    eng::Ref<eng::TextLabel> cycleTXT;

    void onFirstFrame() override;
    void onFrame() override;

private:
    std::string cycle;
    int day = 0;
};

} // namespace game
