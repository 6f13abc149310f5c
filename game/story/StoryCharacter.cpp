#include "game/story/StoryCharacter.hpp"

#include "engine/scene.hpp"
#include "game/core/SfxManager.hpp"
#include "game/core/tags.hpp"

namespace game {

void StoryCharacter::onTriggerEnter(eng::SceneObject& other) {
    if (other.tag != tags::Player || gas) return;
    invoke("chatDimulai", kTalkDelay);
    gas = true;
}

void StoryCharacter::chatDimulai() { startSequence(chatUI()); }

void StoryCharacter::say(const char* text) {
    if (eng::TextLabel* label = chat.get()) label->text = text;
}

void StoryCharacter::popUp() { playSfx(world(), &SfxManager::sfxPopUp); }

} // namespace game
