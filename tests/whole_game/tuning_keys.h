#pragma once

#include <string>
#include <vector>

struct TuningKey {
    enum class Type { Whole, Real, Flag, Numbers, Flags };

    std::string name;
    Type type;
    // What the game accepts of a number, or of each entry of a list of numbers.
    double low = 0, high = 0;
};

// Every key, in the order in which the game reads them. They are found by starting the game on a
// configuration in which all is out of range, and noting what it asks for and what it warns of.
std::vector<TuningKey> AskTheGameForItsKeys();
