/*
 * Runs a private Xvfb server and acts on one window in it. The constructor waits for the server to
 * report the display number it picked, and the commands and connections that follow use that
 * number. Mouse input and the window search go through xdotool, while the icon check and the close
 * request talk to the display through Xlib. FindWindow has to succeed before the window methods
 * are of use, since it stores the id they share.
 */
#include "whole_game/virtual_display.h"

#include <X11/Xlib.h>

#include <algorithm>
#include <csignal>
#include <memory>
#include <stdexcept>

namespace {

// The display is tall enough for the window to open at its full size.
constexpr Vec2 WINDOW_PIXELS{540, 960};
// The window's 540 by 960 pixels span 1080 by 1920 units. The point {-448, 868} becomes pixel {270
// - 224, 480 - 434}, which is {46, 46}.
constexpr float PIXELS_PER_UNIT = 0.5f;

auto Connect(const std::string& name) {
    std::unique_ptr<Display, decltype(&XCloseDisplay)> display{XOpenDisplay(name.c_str()), XCloseDisplay};
    if (!display) throw std::runtime_error("Cannot connect to the display " + name);
    return display;
}

} // namespace

VirtualDisplay::VirtualDisplay()
    : server({"Xvfb", "-displayfd", "1", "-screen", "0", "800x1200x24", "-nolisten", "tcp", "-noreset"}) {
    // The number is complete only once its newline has arrived. A server that has ended also stops
    // the wait, so a failed start is reported below without using up the whole timeout.
    Eventually([this] { return server.Output().ends_with('\n') || !server.IsRunning(); });
    if (server.Output().empty()) throw std::runtime_error("Xvfb did not start: " + server.Errors());
    name = ":" + std::to_string(std::stoi(server.Output()));
}

VirtualDisplay::~VirtualDisplay() {
    // Asked politely, it takes its socket with it.
    server.Signal(SIGTERM);
    server.Wait();
}

Arguments VirtualDisplay::Environment() const {
    return {"env", "DISPLAY=" + name, "SDL_VIDEODRIVER=x11"};
}

bool VirtualDisplay::FindWindow(const std::string& title) {
    // xdotool takes the name as a regular expression, so the anchors keep out longer titles that
    // contain this one.
    const std::string found = Xdotool({"search", "--onlyvisible", "--name", "^" + title + "$"});
    if (!found.empty()) window = std::stoul(found);
    return !found.empty();
}

bool VirtualDisplay::WindowHasIcon() const {
    const auto display = Connect(name);
    int count = 0;
    // For a window without properties this is null with a count of zero, and the search below then
    // runs over an empty range.
    const std::unique_ptr<Atom, decltype(&XFree)> properties{XListProperties(display.get(), window, &count),
                                                             XFree};
    return std::count(properties.get(), properties.get() + count,
                      XInternAtom(display.get(), "_NET_WM_ICON", False)) > 0;
}

void VirtualDisplay::Click(Vec2 point) const {
    Xdotool(MoveTo(point) + Arguments{"click", "1"});
}

void VirtualDisplay::Drag(Vec2 from, Vec2 to) const {
    Xdotool(MoveTo(from) + Arguments{"mousedown", "1"} + MoveTo(to) + Arguments{"mouseup", "1"});
}

// There is no window manager to ask, so this sends what one would.
void VirtualDisplay::CloseWindow() const {
    // XSendEvent only queues the event. Closing this connection at the end of the method is what
    // flushes it to the server.
    const auto display = Connect(name);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
    XSendEvent(display.get(), window, False, NoEventMask, &event);
}

Arguments VirtualDisplay::MoveTo(Vec2 point) const {
    // Window pixels count downwards from the top left corner, so y changes its sign.
    const glm::ivec2 pixel{WINDOW_PIXELS / 2.f + Vec2{point.x, -point.y} * PIXELS_PER_UNIT};
    return {"mousemove", "--window", std::to_string(window), std::to_string(pixel.x),
            std::to_string(pixel.y)};
}

std::string VirtualDisplay::Xdotool(const Arguments& commands) const {
    Process xdotool{Environment() + Arguments{"xdotool"} + commands};
    xdotool.Wait();
    return xdotool.Output();
}
