/*
 * Opens the folder itself and holds an exclusive flock on its descriptor for as long as the object
 * lives.
 */
#include "engine/storage/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>

namespace {

int OpenWritableFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error) {
        // Opening a folder read-only does not show that it can be written, hence the separate
        // check. Whichever call fails leaves the errno that the message reports.
        const bool writable = access(folder.c_str(), W_OK) == 0;
        const int descriptor = writable ? open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
        if (descriptor >= 0) return descriptor;
        error.assign(errno, std::generic_category());
    }
    throw std::runtime_error("The data folder " + folder + " cannot be written: " + error.message());
}

} // namespace

FolderLock::FolderLock(const std::string& folder) : descriptor(OpenWritableFolder(folder)) {
    // Any other failure is a file system without locks, which is no reason not to play.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when the constructor throws, so the descriptor is closed
        // here.
        close(descriptor);
        throw std::runtime_error("Another game is already using the data folder " + folder);
    }
}

FolderLock::~FolderLock() {
    // Closing the descriptor also gives up the lock.
    close(descriptor);
}
