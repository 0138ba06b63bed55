#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_folder.h"

using Arguments = std::vector<std::string>;

// Another program, which runs beside the test and ends with it at the latest.
class Process {
public:
    // To change its folder or environment, start it through `env`.
    explicit Process(Arguments command);
    ~Process();

    void Signal(int signal);
    bool IsRunning();
    // Its exit code, or minus the signal that ended it. One that does not end is killed.
    int Wait();

    std::string Output() const { return folder.Read("output"); }
    std::string Errors() const { return folder.Read("errors"); }

private:
    TempFolder folder;
    int id;
    std::optional<int> status;
};

// Long enough for a slow, busy machine. Only a test that fails waits this long.
inline constexpr double PATIENCE_SECONDS = 120;

// False if it has not come true in that time.
bool Eventually(const std::function<bool()>& condition, double seconds = PATIENCE_SECONDS);
void Sleep(double seconds);

Arguments operator+(Arguments first, const Arguments& second);
