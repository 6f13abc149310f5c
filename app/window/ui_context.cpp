/*
 * Owns the interface's ImGui context from init to destruction and wraps each of its frames. init
 * must succeed first; then each frame takes its events through processEvent, is opened by
 * beginFrame and is closed by render, with widgets built between those two. Fonts are looked up in
 * fixed system folders, with ImGui's built-in font as the fallback.
 */
#include "app/window/ui_context.hpp"

#include "app/window/ui_theme.hpp"

#include <filesystem>

#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

namespace frontend {

namespace {
constexpr float kFontBake = 36;   // baked large, drawn smaller: sharp at every window size
constexpr const char* kFontFolders[] = {"/usr/share/fonts/truetype/dejavu/", "/usr/local/share/fonts/"};

} // namespace

std::string fontFile(const char* name) {
    for (const char* folder : kFontFolders) {
        std::string path = std::string(folder) + name;
        std::error_code ec;
        // With an error code given, a folder that cannot be read counts as not having the file
        // instead of throwing.
        if (std::filesystem::exists(path, ec)) return path;
    }
    return {};
}

UiContext::~UiContext() {
    // ready_ is set only once both backends have started, so after a failed init, or none, there
    // is nothing to shut down here.
    if (!ready_) return;
    // The backends go before the context, because they keep their state in it.
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

bool UiContext::init(SDL_Window* window, void* glContext, std::string& error) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;   // no imgui.ini next to wherever the game was started
    io.LogFilename = nullptr;
    // The cursor follows the game's lock and visibility, never the interface's wishes.
    io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
    // The style belongs to the context, so this has to come after CreateContext.
    theme::apply(1);
    // The OpenGL backend is tried only if the SDL one started. The shader version needs a context
    // of OpenGL 3.3 or later.
    if (!ImGui_ImplSDL2_InitForOpenGL(window, glContext) || !ImGui_ImplOpenGL3_Init("#version 330 core")) {
        error = "the interface could not start on this OpenGL context";
        ImGui::DestroyContext();
        return false;
    }
    ready_ = true;
    loadFonts();
    return true;
}

void UiContext::loadFonts() {
    ImGuiIO& io = ImGui::GetIO();
    const std::string regular = fontFile("DejaVuSans.ttf");
    if (regular.empty()) {
        // Without the system font the built-in one serves, small but legible.
        fonts_.regular = fonts_.mono = io.Fonts->AddFontDefault();
        // The built-in font is made for 13 pixels. Bold stays null on this path, so drawText
        // strikes bold words twice.
        fonts_.baseSize = 13;
        return;
    }
    fonts_.baseSize = kFontBake;
    fonts_.regular = io.Fonts->AddFontFromFileTTF(regular.c_str(), kFontBake);
    if (const std::string bold = fontFile("DejaVuSans-Bold.ttf"); !bold.empty())
        fonts_.bold = io.Fonts->AddFontFromFileTTF(bold.c_str(), kFontBake);
    // The console always gets a font: the regular one stands in when the mono file is not
    // installed.
    const std::string mono = fontFile("DejaVuSansMono.ttf");
    fonts_.mono = mono.empty() ? fonts_.regular : io.Fonts->AddFontFromFileTTF(mono.c_str(), kFontBake);
}

void UiContext::processEvent(const SDL_Event& event) { ImGui_ImplSDL2_ProcessEvent(&event); }

void UiContext::beginFrame(std::optional<glm::ivec2> pictureSize, bool mouse) {
    ImGuiIO& io = ImGui::GetIO();
    // The flag persists in the io between frames, so it is written both ways every time.
    if (mouse) io.ConfigFlags &= ~ImGuiConfigFlags_NoMouse;
    else io.ConfigFlags |= ImGuiConfigFlags_NoMouse;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    // This must come after the SDL backend's new frame, which writes the window's size here, and
    // before ImGui::NewFrame, which reads it.
    if (pictureSize) {
        io.DisplaySize = ImVec2(static_cast<float>(pictureSize->x), static_cast<float>(pictureSize->y));
        io.DisplayFramebufferScale = ImVec2(1, 1);
    }
    ImGui::NewFrame();
}

void UiContext::render() {
    // The draw data is complete only after this call, so it comes before GetDrawData.
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

// The size is the one set by the latest beginFrame, so a picture size given there is what callers
// see.
glm::vec2 UiContext::displaySize() const {
    const ImVec2 s = ImGui::GetIO().DisplaySize;
    return {s.x, s.y};
}

} // namespace frontend
