#include "engine/platform/window.h"

#include <EGL/egl.h>
#include <GLES3/gl3.h>
#include <SDL.h>

#include <stdexcept>

#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/platform/silenced_stderr.h"

#ifdef __SANITIZE_ADDRESS__
// Once the graphics driver is unloaded, all that its globals hold looks leaked. So it stays loaded.
extern "C" int dlclose(void*) {
    return 0;
}

// The software rasteriser and D-Bus each leave a block behind when they shut down.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\nleak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif

namespace {

constexpr glm::ivec2 SMALLEST_SIZE{180, 320};
// Leaves room for the title bar.
constexpr float MOST_OF_DISPLAY = 0.92f;

glm::ivec2 SizeThatFitsDisplay() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return Window::DEFAULT_SIZE;
    const int height = std::min(Window::DEFAULT_SIZE.y, ToInt(usable.h * MOST_OF_DISPLAY));
    // In whole steps of 9 by 16, so that there are no bars.
    return glm::max(glm::ivec2{9, 16} * (height / 16), SMALLEST_SIZE);
}

void AskForContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // The world is drawn into a framebuffer of its own, which has the depth and the anti-aliasing.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

// With no display SDL falls back on a driver that shows nothing, and the game would run unseen.
bool FellBackOnNoDisplay() {
    const std::string driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

// Asks that a present leave the picture in the window's buffer, so that the next frame may redraw only what
// has changed. False without EGL, or where the driver will not.
bool AskToKeepPictureAfterPresent() {
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return false;
    eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED);
    EGLint behaviour = EGL_BUFFER_DESTROYED;
    return eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) &&
           behaviour == EGL_BUFFER_PRESERVED;
}

} // namespace

Window::Video::Video(bool offscreen) {
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Through EGL the window can be asked to keep its picture.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // Nobody reads an offscreen window's events, so SDL must not turn Ctrl-C into one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    const SilencedStderr silence;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string{"cannot open a display: "} + SDL_GetError());
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const std::string& title) : video(false) {
    if (FellBackOnNoDisplay()) throw std::runtime_error("cannot open a display: none was found");
    Open(title, SizeThatFitsDisplay(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(window, SMALLEST_SIZE.x, SMALLEST_SIZE.y);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
}

Window::Window(Offscreen offscreen) : video(true) {
    Open("", offscreen.pixels, SDL_WINDOW_HIDDEN);
    // Its surface is a buffer of pixels, which a present leaves as it is.
    keepsPicture = true;
}

Window::~Window() {
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
}

void Window::Open(const std::string& title, glm::ivec2 size, uint32_t flags) {
    AskForContext();
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              flags | SDL_WINDOW_OPENGL);
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (context) {
        keepsPicture = AskToKeepPictureAfterPresent();
        return;
    }
    const std::string failure = SDL_GetError();
    if (window) SDL_DestroyWindow(window);
    throw std::runtime_error("cannot open a window with OpenGL ES 3.0: " + failure);
}

void Window::SetIcon(const Bitmap& icon) {
    std::vector<Bitmap::Pixel> pixels = icon.PlainPixels();
    const glm::ivec2 size = icon.Size();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.data(), size.x, size.y, 32, size.x * sizeof(Bitmap::Pixel), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

void Window::HandleEvents(int waitMilliseconds) {
    if (waitMilliseconds > 0) SDL_WaitEventTimeout(nullptr, waitMilliseconds);
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    Screen::FitWindow(PixelSize());
}

bool Window::IsMinimised() const {
    return SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return glm::max(size, 1);
}

Window::Area Window::Picture() const {
    const glm::ivec2 pixels = PixelSize();
    const Vec2 scales = Vec2{pixels} / Screen::Size();
    const Vec2 fitted = Screen::Size() * std::min(scales.x, scales.y);
    const glm::ivec2 bar{(Vec2{pixels} - fitted + 0.5f) / 2.f};
    return {bar, glm::max(pixels - 2 * bar, 1)};
}

void Window::Present() {
    SDL_GL_SwapWindow(window);
    exposed = false;
}

void Window::PresentAndWait() {
    Present();
    glFinish();
}

Bitmap Window::ReadPixels() const {
    Bitmap bitmap{PixelSize()};
    glReadPixels(0, 0, bitmap.Size().x, bitmap.Size().y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Data());
    return bitmap;
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: closed = true; break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: HandleMouse(event); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: HandleFinger(event); break;
        case SDL_WINDOWEVENT: HandleWindowChange(event.window.event); break;
    }
}

void Window::HandleWindowChange(uint8_t change) {
    switch (change) {
        case SDL_WINDOWEVENT_EXPOSED: exposed = true; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: SetFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: SetFocus(false); break;
    }
}

void Window::HandleMouse(const SDL_Event& event) {
    if (finger) return;
    // Mouse positions are in the desktop's units, which on a dense display are not pixels.
    glm::ivec2 size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    if (event.type == SDL_MOUSEMOTION) {
        Input::ReportMove(ToScreen(Vec2{event.motion.x, event.motion.y} / Vec2{size}));
    } else if (event.button.button != SDL_BUTTON_LEFT) {
        return;
    } else if (event.type == SDL_MOUSEBUTTONDOWN) {
        Input::ReportPress(ToScreen(Vec2{event.button.x, event.button.y} / Vec2{size}));
    } else {
        Input::ReportRelease();
    }
}

void Window::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    const Vec2 point = ToScreen({touch.x, touch.y});
    if (event.type == SDL_FINGERDOWN && !finger) {
        finger = touch.fingerId;
        Input::ReportPress(point);
    } else if (event.type == SDL_FINGERMOTION && finger == touch.fingerId) {
        Input::ReportMove(point);
    } else if (event.type == SDL_FINGERUP && finger == touch.fingerId) {
        finger.reset();
        Input::ReportRelease();
    }
}

void Window::SetFocus(bool value) {
    if (value == focused) return;
    focused = value;
    finger.reset();
    Input::ReportFocus(value);
}

Vec2 Window::ToScreen(Vec2 share) const {
    const Area picture = Picture();
    const Vec2 pixel = Vec2{share.x, 1 - share.y} * Vec2{PixelSize()};
    return (pixel - Vec2{picture.corner}) / Vec2{picture.size} * Screen::Size();
}
