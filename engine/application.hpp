#pragma once
// Application services: quitting, opening an address in the system browser,
// the running platform, the debug log and the cursor state.
#include <functional>
#include <string>
#include <vector>

namespace eng {

class Application {
public:
    /// Asks the game to end after this frame (the quit steps then run).
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    /// Opens an http or https address in the system browser, without a shell
    /// and without waiting. Any other address is refused. Returns whether it
    /// was accepted. Headless and in tests, accepted addresses are only noted.
    bool openURL(const std::string& url);
    const std::vector<std::string>& openedURLs() const { return opened_; }
    bool launchBrowser = false;   ///< set by the windowed front end

    /// "Desktop" or "Phone" (phone controls are chosen by this).
    std::string platform = "Desktop";
    int buildIndex = 0;   ///< the active scene's build index

    /// A line for whoever runs the game: a save that failed, a file skipped.
    void log(const std::string& line);
    /// A developer's trace line (a buyer set off, the world saved): it goes
    /// to the log sink when one is set, else to stderr only with `showDebug`,
    /// so a game's own output stays clean.
    void debug(const std::string& line);
    std::function<void(const std::string&)> logSink;   ///< where log lines go (stderr if empty)
    bool quietLog = false;
    bool showDebug = debugAsked();   ///< LAPAKRIA_DEBUG=1 in the environment

    // Cursor state: only the player's CursorOn / CursorOff change it.
    bool cursorLocked = false;
    bool cursorVisible = true;

private:
    static bool debugAsked();
    bool quitRequested_ = false;
    std::vector<std::string> opened_;
};

} // namespace eng
