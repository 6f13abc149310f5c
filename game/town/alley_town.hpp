#pragma once
// The end of the chapter in the town: the alley behind the shop where the
// gang meets the weapons trader, the trader and the weapons at the gang base,
// and the child who brings the rival gang's message.
namespace eng { class Scene; }

namespace game {

class CHAPTER1;

/// Builds the alley, the trader at the base, the weapons and the ending's
/// child, and wires the registry's fields for them.
void buildAlleyAndArmsDeal(eng::Scene& scene, CHAPTER1& chapter);

} // namespace game
