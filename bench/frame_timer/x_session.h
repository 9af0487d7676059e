// The X side of the frame timer: one connection to the server, the program's window
// found as it is made, its damage watched, and keys and clicks sent through XTest.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Xlib's own types, without its header: its macros (Bool, Status, None ...) would clash
// with Qt's names in every file that includes this one.
struct _XDisplay;

namespace kelamor::bench {

using Display = _XDisplay;
using Window = unsigned long;  // an XID
using Damage = unsigned long;  // an XID

using Clock = std::chrono::steady_clock;

double millisecondsBetween(Clock::time_point from, Clock::time_point to);

// What the window drew after a moment: the time from the moment to its last damage
// event before a quiet period, and how many damage events (rectangles) there were.
struct Settled {
    double lastDamageMs = 0;
    int damageEvents = 0;
};

class XSession {
  public:
    // Connects to $DISPLAY; fails (StepFailed) without a server, XTest or DAMAGE.
    XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;
    ~XSession();

    Display* display() const { return display_; }

    // Gives every character of the texts a key without modifiers, on a key code that
    // has none where the keyboard map lacks one. Done before the program starts: a
    // change of the map later would reach it as work of its own.
    void mapCharacters(const std::u32string& characters);

    // Watches the windows made from now on at the top level; the next call gives the
    // first of them to be mapped, or nothing by the timeout, and watches its damage from
    // its making on.
    void watchNewWindows();
    std::optional<Window> waitForMappedWindow(double timeoutMs);

    // Waits until the watched window has drawn nothing for `quietMs`; the times count
    // from `from`. Nothing when it drew nothing within `timeoutMs`.
    std::optional<Settled> waitUntilQuiet(Clock::time_point from, double quietMs, double timeoutMs);
    // Reads and drops pending events; gives the damage events among them.
    int drain();

    // Presses and releases the key of the character (mapped before) or of the keysym.
    void pressCharacter(char32_t character);
    void pressKeysym(unsigned long keysym, std::optional<unsigned long> modifier = std::nullopt);
    // Clicks the first button at the window's coordinates.
    void click(Window window, int x, int y);
    void focus(Window window);
    // A digest of the window's pixels.
    std::uint64_t pictureDigest(Window window);

  private:
    unsigned keycodeOf(unsigned long keysym) const;
    void keepDamageOf(Window window);

    Display* display_ = nullptr;
    int damageEventBase_ = 0;
    Window watched_ = 0;
    Damage damage_ = 0;
    std::vector<std::pair<Window, Damage>> created_;
    std::vector<std::pair<unsigned long, unsigned>> mapped_;  // keysym, keycode
};

}  // namespace kelamor::bench
