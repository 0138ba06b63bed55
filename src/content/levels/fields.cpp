/*
 * Checks the fields of one JSON object and converts them to plain values. The readers go through
 * Get, which notes each name in `read`, and RefuseUnread later holds the object's keys against
 * those notes, so it must come after the last read. Only a pointer to the JSON is kept: the parsed
 * document must outlive its Fields and the groups taken from them.
 */
#include "content/levels/fields.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

// Keeps out values such as 1e300, which a float can't hold. The limit itself passes.
constexpr double LARGEST_NUMBER = 1e6;

bool IsNumber(const json& value) {
    return value.is_number() && std::abs(value.get<double>()) <= LARGEST_NUMBER;
}

} // namespace

Fields::Fields(const json& object) : object(&object) {
    if (!object.is_object()) throw LevelError{fmt::format("expected an object, not {}", object.dump())};
}

bool Fields::Has(const std::string& name) const {
    return object->contains(name);
}

float Fields::Number(const std::string& name, std::optional<float> fallback) {
    if (fallback && !Has(name)) return *fallback;
    if (!IsNumber(Get(name))) Refuse(name, "a number");
    return Get(name);
}

float Fields::Positive(const std::string& name, std::optional<float> fallback) {
    const float number = Number(name, fallback);
    // Only a written value is checked. A fallback of 0 is returned as it is, while a 0 in the file
    // is refused.
    if (Has(name) && number <= 0) Refuse(name, "above 0");
    return number;
}

int Fields::WholeNumber(const std::string& name, int low, int high, std::optional<int> fallback) {
    if (fallback && !Has(name)) return *fallback;
    const json& value = Get(name);
    // Both bounds are allowed. JSON's 3.0 counts as a fraction and is refused, and the range is
    // checked before the value is narrowed to int.
    if (!value.is_number_integer() || value < low || value > high) {
        Refuse(name, fmt::format("a whole number from {} to {}", low, high));
    }
    return value;
}

bool Fields::Flag(const std::string& name, bool fallback) {
    if (!Has(name)) return fallback;
    if (!Get(name).is_boolean()) Refuse(name, "true or false");
    return Get(name);
}

std::string Fields::Word(const std::string& name) {
    if (!Get(name).is_string()) Refuse(name, "a text");
    return Get(name);
}

std::vector<float> Fields::Numbers(const std::string& name) {
    if (!Has(name)) return {};
    const json& list = Get(name);
    // An empty list passes and gives the same result as a missing field.
    if (!list.is_array() || !std::all_of(list.begin(), list.end(), IsNumber))
        Refuse(name, "a list of numbers");
    return list;
}

Fields Fields::Group(const std::string& name) {
    if (!Get(name).is_object()) Refuse(name, "an object");
    // The group keeps its own notes of what was read, so it needs a RefuseUnread of its own.
    return Fields{Get(name)};
}

std::vector<Fields> Fields::Groups(const std::string& name) {
    const json& list = Get(name);
    if (!list.is_array()) Refuse(name, "a list");
    // Each element goes through the constructor, which throws for one that isn't an object.
    return {list.begin(), list.end()};
}

void Fields::RefuseUnread() const {
    for (const auto& field : object->items()) {
        if (!read.contains(field.key())) throw LevelError{fmt::format("unknown field \"{}\"", field.key())};
    }
}

const json& Fields::Get(const std::string& name) {
    if (!Has(name)) throw LevelError{fmt::format("\"{}\" is missing", name)};
    read.insert(name);
    return object->at(name);
}

void Fields::Refuse(const std::string& name, const std::string& wanted) const {
    // The field must exist, as its value is quoted: "x" must be a number, not "left".
    throw LevelError{fmt::format("\"{}\" must be {}, not {}", name, wanted, object->at(name).dump())};
}
