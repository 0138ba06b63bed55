#include "core/number_text.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

std::string OneDecimalText(float number) {
    // The float nearest to 1.55 lies just below it, so round the decimal that it stands for.
    const std::string text = fmt::format("{}", number);
    double decimal = 0;
    std::from_chars(text.data(), text.data() + text.size(), decimal);
    const double rounded = std::round(decimal * 10 * (1 + 1e-12)) / 10;
    return fmt::format("{:.1f}", rounded == 0 ? 0 : rounded);
}

std::string ShortestText(float number) {
    return fmt::format("{}", number == 0 ? 0 : number);
}

std::string LevelCaption(int level) {
    return fmt::format("Level {}", level);
}

int64_t WholeAmount(float amount) {
    constexpr double LIMIT = 9e18;
    return std::llrint(std::clamp<double>(amount, -LIMIT, LIMIT));
}
