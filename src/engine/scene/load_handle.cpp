/*
 * Reads a template on a worker thread and ties its completion to the step count. An exception
 * caught there travels back as text in the Outcome, beside an empty template.
 */
#include "engine/scene/load_handle.h"

#include <future>

#include "engine/scene/game_time.h"

namespace {

constexpr int STEPS_TO_LOAD = 2;

struct Outcome {
    Template result;
    std::string error;
};

Outcome Read(const TemplateReference& reference) {
    try {
        return {.result = reference()};
    } catch (const std::exception& error) {
        return {.error = error.what()};
    }
}

} // namespace

struct LoadHandle::Load {
    int64_t doneAtStep;
    std::shared_future<Outcome> outcome;
};

LoadHandle::LoadHandle(TemplateReference reference)
    : load(new Load{Time::StepCount() + STEPS_TO_LOAD,
                    std::async(std::launch::async, Read, std::move(reference))}) {}

bool LoadHandle::IsDone() const {
    // A load started at step 100 is done at 102. If the worker is still busy then, get() waits for
    // it.
    return load && Time::StepCount() >= load->doneAtStep;
}

bool LoadHandle::Succeeded() const {
    return IsDone() && Result();
}

const Template& LoadHandle::Result() const {
    return load->outcome.get().result;
}

const std::string& LoadHandle::Error() const {
    return load->outcome.get().error;
}
