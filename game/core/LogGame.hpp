#pragma once
// A debug line on screen: shows `log`, or nothing while it is none.
#include <optional>
#include <string>

#include "engine/behaviour.hpp"
#include "engine/ref.hpp"
#include "engine/ui.hpp"

namespace game {

class LogGame : public eng::BehaviourOf<LogGame> {
public:
    eng::Ref<eng::TextLabel> txtLog;   ///< where the line is shown
    std::optional<std::string> log;    ///< the line; none shows the empty text

    void onFrame() override;
};

} // namespace game
