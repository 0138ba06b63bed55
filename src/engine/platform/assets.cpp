/*
 * Resolves asset names against one folder, found from the executable's own location instead of the
 * working directory, and reads whole files into strings.
 */
#include "engine/platform/assets.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Assets {
namespace {

std::filesystem::path FindFolder() {
    const auto programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const auto installed = programFolder.parent_path() / "share/boltline";
    const auto beside = programFolder / "assets";
    // The installed folder wins only if it exists and `assets` does not. With neither, `assets` is
    // returned, and Read's error names a path in it.
    return !exists(beside) && exists(installed) ? installed : beside;
}

} // namespace

std::string PathOf(const std::string& name) {
    static const std::filesystem::path folder = FindFolder();
    return folder / name;
}

std::string Read(const std::string& name) {
    const std::string path = PathOf(name);
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path + ": " + std::strerror(errno));
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

} // namespace Assets
