#pragma once

// While they look for a display or a sound device, the system's libraries each print their complaints.
// As long as this exists they go nowhere, and the game can say in one line what is the matter.
class SilencedStderr {
public:
    SilencedStderr();
    SilencedStderr(const SilencedStderr&) = delete;
    ~SilencedStderr();

private:
    int original;
};
