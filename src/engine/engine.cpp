#include "engine/engine.h"

#include "engine/physics/physics.h"
#include "engine/physics/physics_2d.h"
#include "engine/platform/input.h"
#include "engine/platform/log.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/game_time.h"
#include "engine/scene/random.h"
#include "engine/scene/routines.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/event_system.h"

struct Engine::Systems {
    Time time;
    Screen screen;
    Input input;
    Camera camera;
    Physics physics;
    Physics2D physics2D;
    Routines routines;
    Tweens tweens;
    // Last, so that its objects die while all the others still stand.
    Scene scene;
};

Engine::Engine(uint64_t seed) : systems(std::make_unique<Systems>()) {
    Random::Seed(seed);
}

Engine::~Engine() {
    systems.reset();
}

void Engine::Step() {
    // The clocks go first, so that the next step of a routine that a button starts is not this one.
    const bool wasHeld = IsHeld();
    if (!wasHeld) systems->time.Step();
    systems->input.Step();
    EventSystem::Step();
    // A copy, since it may end the hold.
    if (const std::function<void()> eachStep = heldStep) {
        eachStep();
    } else if (!wasHeld) {
        StepGame();
    }
    systems->scene.FinishStep();
    systems->camera.Step();
}

void Engine::StepGame() {
    systems->scene.RunStarts();
    if (Time::Scale() > 0) {
        systems->physics.Step();
        systems->physics2D.Step();
    }
    // What a contact has just shown starts before it is first drawn.
    systems->scene.RunStarts();
    systems->scene.RunUpdates();
    systems->routines.Step();
    systems->physics.StartSweeps();
    systems->tweens.Step();
}

void Engine::Fail(const std::string& reason) {
    Log::Error("{}", reason);
    Current().failure = reason;
}
