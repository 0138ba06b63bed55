#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/render/bitmap.h"

struct SDL_Window;
union SDL_Event;

// The game's window, with an OpenGL ES 3.0 context that is current while it exists. The
// mouse or the first finger on it is the pointer. Without a display or GL it throws an error that says so.
class Window {
public:
    static constexpr glm::ivec2 DEFAULT_SIZE{540, 960};

    // In pixels, from the bottom left.
    struct Area {
        glm::ivec2 corner, size;
    };

    struct Offscreen {
        glm::ivec2 pixels = DEFAULT_SIZE;
    };

    // On the display: portrait and resizable.
    explicit Window(const std::string& title);
    // Needs no display, and is never seen: for screenshots and measurements.
    explicit Window(Offscreen offscreen);
    Window(const Window&) = delete;
    ~Window();

    void SetIcon(const Bitmap& icon);

    // Tells the engine's screen and input what has happened to the window. With `waitMilliseconds` it
    // first sleeps until something does, for that long at most.
    void HandleEvents(int waitMilliseconds = 0);
    // It was closed, or the program was told to end.
    bool WasClosed() const { return closed; }
    bool IsMinimised() const;

    glm::ivec2 PixelSize() const;
    // Where the screen is shown: all of the window, or the middle between two bars.
    Area Picture() const;

    void Present();
    // What has been drawn is still there after Present, so that the next frame may draw only what
    // differs.
    bool KeepsPicture() const { return keepsPicture; }
    // The window has lost what it showed since the last Present, and must be shown it again.
    bool WasExposed() const { return exposed; }
    // Returns only when the frame has been drawn to its last pixel.
    void PresentAndWait();
    // For an offscreen window: what has been drawn last.
    Bitmap ReadPixels() const;
    void SaveScreenshot(const std::string& path) const { ReadPixels().SavePng(path); }

private:
    // Keeps SDL's video running, and leaves its other subsystems alone.
    struct Video {
        explicit Video(bool offscreen);
        ~Video();
    };

    void Open(const std::string& title, glm::ivec2 size, uint32_t flags);
    void Handle(const SDL_Event& event);
    void HandleWindowChange(uint8_t change);
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void SetFocus(bool value);
    // From shares of the window's size, counted from its top left.
    Vec2 ToScreen(Vec2 share) const;

    Video video;
    SDL_Window* window = nullptr;
    void* context = nullptr;
    std::optional<int64_t> finger;
    bool focused = true, closed = false, keepsPicture = false, exposed = false;
};
