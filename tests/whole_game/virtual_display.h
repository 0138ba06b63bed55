#pragma once

#include "engine/math.h"
#include "whole_game/process.h"

// An X display of the test's own, with a mouse. Points are in the game's screen units, from the centre.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();

    // Put before a command, this runs it on the display.
    Arguments Environment() const;
    // From now on the rest is about the window with this title. False if there is none yet.
    bool FindWindow(const std::string& title);

    bool WindowHasIcon() const;
    void Click(Vec2 point) const;
    void Drag(Vec2 from, Vec2 to) const;
    // As the button on a title bar does.
    void CloseWindow() const;

private:
    Arguments MoveTo(Vec2 point) const;
    std::string Xdotool(const Arguments& commands) const;

    Process server;
    std::string name;
    unsigned long window = 0;
};
