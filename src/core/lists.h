#pragma once

#include <algorithm>
#include <vector>

// Reading tuning lists, which a configuration may make shorter than their readers expect.
// None of these takes an empty list.

template <class T>
int CountOf(const std::vector<T>& list) {
    return static_cast<int>(list.size());
}

// The entry at `index`, or the nearest one that there is.
template <class T>
const T& EntryOrLast(const std::vector<T>& list, int index) {
    return list.at(std::clamp(index, 0, std::max(CountOf(list) - 1, 0)));
}

// The last entry, carried on by `steps` times the difference of the last two. One entry stays as it is.
template <class T>
float ContinuedPastEnd(const std::vector<T>& list, int steps) {
    const auto last = static_cast<float>(list.back());
    return last +
           (last - static_cast<float>(EntryOrLast(list, CountOf(list) - 2))) * static_cast<float>(steps);
}

// Missing flags are false.
inline bool FlagAt(const std::vector<bool>& flags, size_t index) {
    return index < flags.size() && flags[index];
}
