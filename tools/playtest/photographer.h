#pragma once

#include <string>

class Renderer;
class Window;

// Takes a picture of each phase and screen once it has settled, and more while a long one lasts.
class Photographer {
public:
    Photographer(Window& window, Renderer& renderer, std::string folder);

    // After every step.
    void Watch();

private:
    Window& window;
    Renderer& renderer;
    std::string folder;

    std::string phase;
    int stepsInPhase = 0;
    int level = 0, picturesOfLevel = 0;
};
