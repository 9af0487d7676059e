// Xlib, XTest and DAMAGE behind the frame timer's few operations.
#include "x_session.h"

#include "platform/steps.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <poll.h>

#include <algorithm>
#include <string_view>

namespace kelamor::bench {

// Drives one X connection that sends keys and clicks through XTest and times the drawing they
// cause by DAMAGE events. watchNewWindows() must come before the program starts;
// waitForMappedWindow() then gives each new top-level window a damage object and keeps that of the
// first one mapped, in watched_ and damage_. drain() and waitUntilQuiet() empty the same event
// queue and count damage of that window alone, so an event read by one is gone for the other.
// Times are taken when this process reads an event, not when the server made it.
double millisecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

namespace {

// The keysym of a character: Latin-1 as itself, the rest as Unicode keysyms.
unsigned long keysymOf(char32_t character) {
    // U+00E9 stays 0xE9, while U+0448 becomes 0x01000448.
    return character < 0x100 ? character : 0x01000000UL | character;
}

// A window that has gone takes its damage object with it, and a request on either then
// fails: harmless here, where Xlib's default would end the timer, its child processes
// left running.
int ignoreError(Display*, XErrorEvent*) {
    return 0;
}

}  // namespace

XSession::XSession() : display_(XOpenDisplay(nullptr)) {
    if (display_ == nullptr) {
        fail("cannot open the X display (is DISPLAY set?)");
    }
    // The handler holds for the whole process. A failed request then shows only in its own result,
    // such as a null image.
    XSetErrorHandler(ignoreError);
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(display_, &event, &error, &major, &minor)) {
        fail("the X server has no XTest extension");
    }
    // The server assigns extension event numbers at run time, so the base is kept to recognise
    // damage events later.
    if (!XDamageQueryExtension(display_, &damageEventBase_, &error)) {
        fail("the X server has no DAMAGE extension");
    }
}

XSession::~XSession() {
    // A damage object is either in created_ or in damage_, never in both, so none is destroyed
    // twice.
    for (const auto& made : created_) {
        XDamageDestroy(display_, made.second);
    }
    if (damage_ != 0) {
        XDamageDestroy(display_, damage_);
    }
    XCloseDisplay(display_);
}

unsigned XSession::keycodeOf(unsigned long keysym) const {
    // Our own mappings are searched first, because Xlib answers from a cached keyboard map that
    // may not show them yet. A result of 0 means that no key has the keysym.
    for (const auto& [mappedKeysym, keycode] : mapped_) {
        if (mappedKeysym == keysym) {
            return keycode;
        }
    }
    return XKeysymToKeycode(display_, keysym);
}

void XSession::mapCharacters(const std::u32string& characters) {
    int minCode = 0;
    int maxCode = 0;
    XDisplayKeycodes(display_, &minCode, &maxCode);
    int perCode = 0;
    // The table holds perCode keysyms for each key code: with minCode 8 and perCode 7, those of
    // code 10 start at index 14.
    KeySym* const map = XGetKeyboardMapping(display_, static_cast<KeyCode>(minCode),
                                            maxCode - minCode + 1, &perCode);
    std::vector<unsigned> freeCodes;
    // Collected from the top down, so that back() hands out the lowest free code first.
    for (int code = maxCode; code >= minCode; --code) {
        const KeySym* const symbols = map + (code - minCode) * perCode;
        if (std::all_of(symbols, symbols + perCode, [](KeySym s) { return s == NoSymbol; })) {
            freeCodes.push_back(static_cast<unsigned>(code));
        }
    }
    XFree(map);
    for (const char32_t character : characters) {
        const unsigned long keysym = keysymOf(character);
        // A character found only on a shifted level, such as a capital, gets a key of its own, as
        // pressCharacter() holds no modifier.
        const KeyCode existing = XKeysymToKeycode(display_, keysym);
        // A key whose first level is the character types it without a modifier.
        if (existing != 0 && XkbKeycodeToKeysym(display_, existing, 0, 0) == keysym) {
            continue;
        }
        // Catches a character repeated in the text and one mapped by an earlier call, since
        // mapped_ lasts as long as the session.
        if (std::any_of(mapped_.begin(), mapped_.end(),
                        [&](const auto& entry) { return entry.first == keysym; })) {
            continue;
        }
        if (freeCodes.empty()) {
            fail("no free key code is left for the characters of the texts");
        }
        // Both levels carry the character, so the state of Shift makes no difference.
        KeySym symbols[2] = {keysym, keysym};
        XChangeKeyboardMapping(display_, static_cast<int>(freeCodes.back()), 2, symbols, 1);
        mapped_.emplace_back(keysym, freeCodes.back());
        freeCodes.pop_back();
    }
    XSync(display_, False);
}

void XSession::watchNewWindows() {
    // Windows that were made but never chosen in an earlier wait still have their damage objects
    // here.
    for (const auto& made : created_) {
        XDamageDestroy(display_, made.second);
    }
    created_.clear();
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
    // The round trip makes sure the server has the selection before the caller starts a process;
    // otherwise its CreateNotify could be missed.
    XSync(display_, False);
}

std::optional<Window> XSession::waitForMappedWindow(double timeoutMs) {
    const Clock::time_point start = Clock::now();
    for (;;) {
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type == CreateNotify &&
                event.xcreatewindow.parent == DefaultRootWindow(display_)) {
                // Watched from its making, so that no drawing after its mapping is missed.
                const Window made = event.xcreatewindow.window;
                // The window's own structure events still report its mapping if a window manager
                // moves it under another parent.
                XSelectInput(display_, made, StructureNotifyMask);
                created_.emplace_back(made,
                                      XDamageCreate(display_, made, XDamageReportRawRectangles));
            } else if (event.type == MapNotify) {
                const auto mapped =
                    std::find_if(created_.begin(), created_.end(),
                                 [&](const auto& made) { return made.first == event.xmap.window; });
                // A window made before the watch began is not in created_, and its mapping is
                // passed over.
                if (mapped != created_.end()) {
                    keepDamageOf(mapped->first);
                    return watched_;
                }
            }
        }
        const double left = timeoutMs - millisecondsBetween(start, Clock::now());
        if (left <= 0) {
            return std::nullopt;
        }
        // The cast cuts off fractions, so 0.4 ms left would poll with 0 and spin; the added 1
        // makes it sleep for 1 ms.
        pollfd readable{.fd = ConnectionNumber(display_), .events = POLLIN, .revents = 0};
        ::poll(&readable, 1, static_cast<int>(left) + 1);
    }
}

// Ownership of the chosen window's damage object passes from created_ to damage_; the former one
// and those of the other new windows are destroyed.
void XSession::keepDamageOf(Window window) {
    if (damage_ != 0) {
        XDamageDestroy(display_, damage_);
        damage_ = 0;
    }
    for (const auto& [made, damage] : created_) {
        if (made == window) {
            watched_ = made;
            damage_ = damage;
        } else {
            XDamageDestroy(display_, damage);
        }
    }
    created_.clear();
    XSync(display_, False);
}

int XSession::drain() {
    int damageEvents = 0;
    // After this round trip, events the server has already sent are in the queue and cannot be
    // taken for the next key's. Other kinds of event are discarded too.
    XSync(display_, False);
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type == damageEventBase_ + XDamageNotify &&
            reinterpret_cast<const XDamageNotifyEvent&>(event).drawable == watched_) {
            ++damageEvents;
        }
    }
    return damageEvents;
}

std::optional<Settled> XSession::waitUntilQuiet(Clock::time_point from, double quietMs,
                                                double timeoutMs) {
    std::optional<Clock::time_point> last;
    int events = 0;
    for (;;) {
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type == damageEventBase_ + XDamageNotify &&
                reinterpret_cast<const XDamageNotifyEvent&>(event).drawable == watched_) {
                last = Clock::now();
                ++events;
            }
        }
        const Clock::time_point now = Clock::now();
        // Until the first damage the limit is timeoutMs from the start; after it, only quietMs
        // since the latest damage counts. With quietMs 100 and damage at 2 and 5 ms, the wait ends
        // at about 105 ms and returns 5 ms and 2 events.
        const double left = last ? quietMs - millisecondsBetween(*last, now)
                                 : timeoutMs - millisecondsBetween(from, now);
        if (left <= 0) {
            break;
        }
        pollfd readable{.fd = ConnectionNumber(display_), .events = POLLIN, .revents = 0};
        ::poll(&readable, 1, static_cast<int>(left) + 1);
    }
    // No value means that the window drew nothing in time, which callers treat apart from a fast
    // frame.
    if (!last) {
        return std::nullopt;
    }
    return Settled{millisecondsBetween(from, *last), events};
}

void XSession::pressCharacter(char32_t character) {
    pressKeysym(keysymOf(character));
}

void XSession::pressKeysym(unsigned long keysym, std::optional<unsigned long> modifier) {
    const unsigned keycode = keycodeOf(keysym);
    if (keycode == 0) {
        fail("no key types keysym " + std::to_string(keysym));
    }
    const unsigned modifierCode = modifier ? keycodeOf(*modifier) : 0;
    // The modifier goes down before the key and up after it, so that the press is seen with it
    // held and the next key is not.
    if (modifierCode != 0) {
        XTestFakeKeyEvent(display_, modifierCode, True, CurrentTime);
    }
    XTestFakeKeyEvent(display_, keycode, True, CurrentTime);
    XTestFakeKeyEvent(display_, keycode, False, CurrentTime);
    if (modifierCode != 0) {
        XTestFakeKeyEvent(display_, modifierCode, False, CurrentTime);
    }
    // Flushed without a round trip, which would add its own time to a timed press.
    XFlush(display_);
}

void XSession::click(Window window, int x, int y) {
    int rootX = 0;
    int rootY = 0;
    Window child = 0;
    // XTest moves the pointer in root coordinates: for a window at 100, 50 the point 200, 26
    // becomes 300, 76.
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), x, y, &rootX, &rootY,
                          &child);
    XTestFakeMotionEvent(display_, DefaultScreen(display_), rootX, rootY, CurrentTime);
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    XFlush(display_);
}

void XSession::focus(Window window) {
    // The server refuses the focus to a window that is not viewable, so call this only once the
    // window is mapped.
    XSetInputFocus(display_, window, RevertToParent, CurrentTime);
    XSync(display_, False);
}

std::uint64_t XSession::pictureDigest(Window window) {
    XWindowAttributes attributes{};
    XGetWindowAttributes(display_, window, &attributes);
    XImage* const image = XGetImage(display_, window, 0, 0, static_cast<unsigned>(attributes.width),
                                    static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr) {
        fail("cannot read the window's pixels back");
    }
    // The rows are hashed with their padding, hence bytes_per_line and not the width.
    const std::string_view bytes(image->data, static_cast<std::size_t>(image->bytes_per_line) *
                                                  static_cast<std::size_t>(image->height));
    // Good only for comparing pictures within one run, as std::hash promises no stable value
    // between runs.
    const std::uint64_t digest = std::hash<std::string_view>{}(bytes);
    // Frees the pixel data that bytes points into, so the digest has to be taken before.
    XDestroyImage(image);
    return digest;
}

}  // namespace kelamor::bench
