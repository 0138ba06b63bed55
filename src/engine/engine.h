#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/system.h"

// Owns the scene and the systems that act on it, and advances them one fixed step at a time.
// It needs no window and no GL. Whatever its objects use when they are destroyed (the save store,
// the sound device) must outlive it.
class Engine : public System<Engine> {
public:
    explicit Engine(uint64_t seed);
    ~Engine();

    void Step();

    // Holds the game, as a phone does while another app covers it: its clocks stand, and a step only
    // hands presses to widgets and calls `eachStep`, until Resume.
    static void Hold(std::function<void()> eachStep) { Current().heldStep = std::move(eachStep); }
    static void Resume() { Current().heldStep = nullptr; }
    static bool IsHeld() { return Current().heldStep != nullptr; }

    // The game cannot go on. Whoever runs the engine stops, and exits with an error.
    static void Fail(const std::string& reason);
    static const std::optional<std::string>& Failure() { return Current().failure; }

private:
    struct Systems;

    void StepGame();

    std::unique_ptr<Systems> systems;
    std::function<void()> heldStep;
    std::optional<std::string> failure;
};
