#pragma once

#include <string>
#include <vector>

// Reads keys of the remote configuration. A value that is of no use gets a warning that names its key,
// and the default. Lists, and their defaults, are comma-separated texts.
namespace Tuning {

// For a number, or for each entry of a list. The widest ones still keep every product of tuning
// values finite, and every difference of two within an int.
struct Limits {
    double low = -1e7, high = 1e7;
    bool mayBeEmpty = false;
};

int Int(const std::string& key, int fallback, Limits limits = {});
float Float(const std::string& key, float fallback, Limits limits = {});
// Configured as a whole number, used as a real one.
float WholeFloat(const std::string& key, int fallback, Limits limits = {});
bool Flag(const std::string& key, bool fallback);

std::vector<int> Ints(const std::string& key, const std::string& fallback, Limits limits = {});
std::vector<float> Floats(const std::string& key, const std::string& fallback, Limits limits = {});
std::vector<bool> Flags(const std::string& key, const std::string& fallback);

} // namespace Tuning
