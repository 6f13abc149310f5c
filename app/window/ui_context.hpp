#pragma once
// The Dear ImGui context of the window: its SDL and OpenGL backends, the
// fonts, and the begin and end of an interface frame.
#include <optional>
#include <string>

#include <SDL_events.h>
#include <glm/vec2.hpp>

struct ImFont;
struct SDL_Window;

namespace frontend {

struct Fonts {
    ImFont* regular = nullptr;
    ImFont* bold = nullptr;      ///< nullptr: bold is drawn twice, a pixel apart
    ImFont* mono = nullptr;      ///< the console's font
    float baseSize = 13;         ///< the size the fonts were baked at
};

/// The full path of one of the interface's font files, or empty when it is not installed.
std::string fontFile(const char* name);

class UiContext {
public:
    UiContext() = default;
    ~UiContext();
    UiContext(const UiContext&) = delete;
    UiContext& operator=(const UiContext&) = delete;

    bool init(SDL_Window* window, void* glContext, std::string& error);
    void processEvent(const SDL_Event& event);
    /// Starts an interface frame. `pictureSize` replaces the window's size (screenshots);
    /// without `mouse` the interface ignores the mouse (the cursor is locked).
    void beginFrame(std::optional<glm::ivec2> pictureSize, bool mouse);
    /// Draws the frame's interface into the bound framebuffer.
    void render();
    const Fonts& fonts() const { return fonts_; }
    /// The interface's size in its own units (window points, or the picture size).
    glm::vec2 displaySize() const;

private:
    void loadFonts();
    Fonts fonts_;
    bool ready_ = false;
};

} // namespace frontend
