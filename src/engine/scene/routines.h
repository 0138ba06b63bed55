#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/system.h"

// Keeps the started routines and resumes those whose wait is over, in the order they were started.
class Routines : public System<Routines> {
public:
    Routines();
    ~Routines();

    RoutineHandle Start(Component& owner, Routine routine);
    void Step();

private:
    std::vector<std::unique_ptr<RunningRoutine>> running;
};
