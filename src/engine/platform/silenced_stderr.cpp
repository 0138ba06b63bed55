/*
 * Points the process's stderr at /dev/null, and keeps a duplicate descriptor to restore it from.
 */
#include "engine/platform/silenced_stderr.h"

#include <fcntl.h>
#include <unistd.h>

SilencedStderr::SilencedStderr() : original(dup(STDERR_FILENO)) {
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

SilencedStderr::~SilencedStderr() {
    dup2(original, STDERR_FILENO);
    close(original);
}
