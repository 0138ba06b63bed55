#pragma once

#include <string>

// Keeps a second game out of a folder. The system lifts the lock when the process ends, however it ends.
class FolderLock {
public:
    // Makes the folder if need be. Throws, with a message for the player, if it cannot be written or is
    // locked already.
    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor;
};
