#pragma once

#include <string>

// The files that come with the game. They stand in `assets` beside the executable or, once
// installed, in `../share/boltline`. Safe to call from any thread.
namespace Assets {

std::string PathOf(const std::string& name);
// Throws an error that names the file if it cannot be read.
std::string Read(const std::string& name);

} // namespace Assets
