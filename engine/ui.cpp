/*
 * Carries button presses and slider changes to the behaviours' bound operations, skipping null
 * targets.
 */
#include "engine/ui.hpp"

#include <algorithm>

#include "engine/behaviour.hpp"
#include "engine/operations.hpp"

namespace eng {

void BoundOperation::run() const {
    if (Behaviour* b = target.get()) OperationRegistry::call(*b, operation);
}

void Button::press() const {
    if (!interactable) return;
    auto ops = onClick;   // an operation may rebind the button
    for (auto& op : ops) op.run();
}

void Slider::setValue(float v) {
    value = std::clamp(v, minValue, maxValue);
    // Copied as in press(); the operations run after the clamped value is stored.
    auto ops = onChange;
    for (auto& op : ops) op.run();
}

} // namespace eng
