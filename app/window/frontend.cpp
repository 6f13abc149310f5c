/*
 * Joins one running session to the window. Events enter through handleEvent, beforeFrame closes
 * the frame's input, and once the session has run its frame, playSounds and drawPicture read the
 * scene. What the player clicks or types into the interface waits in painter_ and console_ until
 * runRequests hands it to the session. An open console suspends the cursor lock, and watching_
 * cuts the player's input off at each of these entrances.
 */
#include "app/window/frontend.hpp"

#include <SDL.h>
#include <imgui.h>

#include "app/window/hud.hpp"
#include "app/window/resident_libraries.hpp"
#include "app/window/touch_stick.hpp"
#include "app/window/ui_theme.hpp"
#include "game/player/PlayerController.hpp"
#include "game/player/PlayerMovement.hpp"
#include "game/core/pref_keys.hpp"
#include "game/shell/ComfortSettings.hpp"
#include "game/shell/KeyBindingSettings.hpp"

namespace frontend {

std::unique_ptr<Frontend> Frontend::create(GameWindow& window, game::Session& session, std::string& error) {
    // The constructor is private, so std::make_unique could not reach it.
    std::unique_ptr<Frontend> f(new Frontend(session));
    // A failed renderer skips the interface's setup, and the half-built front end is freed on
    // return.
    if (!f->renderer_.init(error) || !f->ui_.init(window.sdl(), window.glContext(), error))
        return nullptr;
    // Needs the fonts of an initialised ui_. The other methods use painter_ and sound_ without a
    // null check, so both must exist before create returns.
    f->painter_ = std::make_unique<CanvasPainter>(f->ui_.fonts());
    f->sound_ = std::make_unique<SoundOutput>(session.scene().app());
    keepLoadedLibrariesResident();   // the drivers are all in by now
    int w = 0, h = 0;
    // Gives the input its first screen size; later ones come with size-changed events in
    // handleEvent.
    SDL_GetWindowSize(window.sdl(), &w, &h);
    f->input_.setScreenSize(w, h);
    return f;
}

Frontend::Frontend(game::Session& session) : session_(session), input_(session.scene().input()) {}

// The console overrides the lock without touching the app's own flag, so closing it brings the
// lock back.
bool Frontend::cursorLocked() const { return session_.scene().app().cursorLocked && !console_.isOpen(); }

void Frontend::handleEvent(const SDL_Event& e) {
    if (watching_) return;
    // Key repeats are passed over here, or holding the key down would flip the console or the
    // hints again and again.
    if (e.type == SDL_KEYDOWN && !e.key.repeat) {
        const SDL_Scancode code = e.key.keysym.scancode;
        if (code == SDL_SCANCODE_GRAVE || code == SDL_SCANCODE_F1) {
            console_.toggle();
            // Keys held when the console opens would stay held for the game.
            if (console_.isOpen()) session_.scene().input().releaseAll();
            return;
        }
        if (code == SDL_SCANCODE_F3) {
            hintsUnfolded_ = !hintsUnfolded_;
            return;
        }
    }
    ui_.processEvent(e);
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        input_.setScreenSize(e.window.data1, e.window.data2);
        keepDraggedSize(SDL_GetWindowFromID(e.window.windowID));
    }
    InputFeed::Capture capture;
    capture.keyboard = console_.isOpen() || ImGui::GetIO().WantTextInput;
    // A locked cursor points at nothing, so the interface cannot claim the mouse while the game
    // holds it.
    capture.mouse = !cursorLocked() && (painter_->mouseOverWidget() || console_.hovered());
    input_.handle(e, capture, cursorLocked());
}

void Frontend::beforeFrame() {
    auto& app = session_.scene().app();
    if (watching_) {
        // Same arguments as below: not locked, visible, console not open.
        cursor_.apply(false, true, false);
        return;
    }
    if (app.platform == "Phone") touchLook_.feed(input_.touches(), session_.scene().input());
    input_.finishFrame();
    cursor_.apply(app.cursorLocked, app.cursorVisible, console_.isOpen());
}

void Frontend::playSounds() {
    // Read afresh on each call, and set before the new sounds start, so a changed volume already
    // applies to them.
    const game::ComfortValues v = game::ComfortSettings::stored(session_.scene().prefs());
    sound_->setVolumes({v.master, v.effects, v.music});
    sound_->play(session_.scene().drainSounds());
    sound_->hold(session_.scene().heldSounds());
}

void Frontend::followWindowSettings(GameWindow& window) {
    windowMode_.follow(window.sdl(), game::WindowSettings::stored(session_.scene().prefs()));
}

void Frontend::keepDraggedSize(SDL_Window* window) {
    const auto dragged = windowMode_.draggedSize(window, game::WindowSettings::stored(session_.scene().prefs()));
    // Empty when there is no dragged size to store. A drag to 1600 by 900 runs two commands,
    // ending in "int 1600" and "int 900".
    if (!dragged) return;
    // Stored through the console, so that a recording keeps it as it keeps
    // every other change the player makes to the preferences.
    for (const auto& [key, value] : {std::pair{game::keys::lebarLayar, dragged->width},
                                     std::pair{game::keys::tinggiLayar, dragged->height}})
        session_.console().execute("pref set " + std::string(key) + " int " + std::to_string(value));
}

void Frontend::drawPicture(GLuint target, glm::ivec2 size, float realSeconds, std::optional<glm::ivec2> interfaceSize) {
    eng::Scene& scene = session_.scene();
    // Both sides are cast first, since whole-number division would turn 1280 by 720 into 1 instead
    // of about 1.78. The height must not be zero.
    collectFrame(scene, static_cast<float>(size.x) / static_cast<float>(size.y), view_);
    // Must follow collectFrame, which fills the emitters, and precede the draw, which takes the
    // resulting instances.
    particles_.update(view_.emitters, scene.time().time(), realSeconds);

    renderer_.draw(view_, scene.renderSettings(), particles_.instances(), target, size);

    // The interface over it.
    ui_.beginFrame(interfaceSize, !cursorLocked());
    // Read after beginFrame, which is told of any fixed interfaceSize. The one scale taken from it
    // serves the theme, crosshair, hints and console alike.
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    const float scale = CanvasPlacement::fit(display).scale;
    theme::apply(scale);
    painter_->draw(view_, scene.gui());
    if (cursorLocked()) drawCrosshair(scale);
    if (scene.app().platform == "Phone")
        drawTouchStick(touchStick(game::PlayerController::instance.get(), scene.input().screenSize(),
                                  {display.x, display.y}));
    // The key hints belong to play: they show while the page Play shows for them does.
    if (!hintsPage_) hintsPage_ = scene.findByName("Shortcut", true);
    // A modal page has the screen to itself.
    if (hintsPage_ && hintsPage_->activeInHierarchy() && !painter_->modalShown()) {
        // On the phone's controls the panel tells what the fingers and the buttons do.
        const HintRows rows = scene.app().platform == "Phone"
            ? phoneHints(scene.findFirst<game::PlayerMovement>() != nullptr)
            : keyHints([&scene](const std::string& action) {
                  // Looked up at the time of drawing, so a rebound key shows its new label.
                  // Without a settings object, or for an action with no key, the label is empty.
                  const auto found = scene.findAll<game::KeyBindingSettings>(true);
                  if (found.empty()) return std::string();
                  const eng::Key key = found.front()->bindings().keyOf(action);
                  return key == eng::Key::None ? std::string() : game::KeyBindingSettings::keyLabel(key);
              });
        drawKeyHints(ui_.fonts(), scale, hintsUnfolded_, rows);
    }
    console_.draw(ui_.fonts(), scale);
    // The scene pass may leave another framebuffer or viewport set, so both are set again before
    // the interface is rendered over the picture.
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, size.x, size.y);
    ui_.render();
}

void Frontend::runRequests() {
    // Both are taken before the watching check, so that clicks and lines made during a replay are
    // dropped rather than run once it ends.
    const auto requests = painter_->takeActions();
    auto line = console_.takeSubmitted();
    if (watching_) return;
    for (const auto& request : requests) session_.runWidgetRequest(request);
    if (line) {
        // Runs after the widget requests. A failed command's text is printed flagged as an error,
        // and an empty result prints nothing.
        const auto result = session_.console().execute(*line);
        if (!result.text.empty()) console_.print(result.text, !result.ok);
    }
}

} // namespace frontend
