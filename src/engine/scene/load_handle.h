#pragma once

#include "engine/scene/object.h"

// Names a template that has to be read before it can be used. The function runs on a worker thread,
// so it may read and parse but not touch the scene; it throws to say why it failed.
using TemplateReference = std::function<Template()>;

// A template on its way in. The load counts as done a fixed number of steps after it was started,
// however fast the worker was, so that runs repeat.
class LoadHandle {
public:
    LoadHandle() = default;
    explicit LoadHandle(TemplateReference reference);

    // Never, for a handle that was not started or has been released.
    bool IsDone() const;
    bool Succeeded() const;
    // Only once it is done.
    const Template& Result() const;
    const std::string& Error() const;

    void Release() { load.reset(); }

private:
    struct Load;

    std::shared_ptr<Load> load;
};
