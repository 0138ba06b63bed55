/*
 * Makes a uniquely named folder under the system's temporary directory and deletes the whole tree
 * with its owner, so that tests can use real files.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

// mkdtemp replaces the X's in place, leaving the real name in path.
TempFolder::TempFolder() : path(std::filesystem::temp_directory_path() / "boltline-test-XXXXXX") {
    if (!mkdtemp(path.data())) throw std::runtime_error("Cannot make the folder " + path);
}

TempFolder::~TempFolder() {
    std::filesystem::remove_all(path);
}

std::string TempFolder::Read(const std::string& name) const {
    std::ostringstream bytes;
    bytes << std::ifstream(PathOf(name), std::ios::binary).rdbuf();
    return bytes.str();
}

void TempFolder::Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(PathOf(name), std::ios::binary) << bytes;
}
