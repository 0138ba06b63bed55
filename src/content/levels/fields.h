#pragma once

#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

// Why a level file is refused.
class LevelError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// One JSON object of a level file, read field by field. A field that is missing and has no fallback, or
// that holds the wrong thing, throws a LevelError that names it.
class Fields {
public:
    template <class T>
    using Options = std::initializer_list<std::pair<const char*, T>>;

    explicit Fields(const nlohmann::json& object);

    bool Has(const std::string& name) const;
    float Number(const std::string& name, std::optional<float> fallback = {});
    // Above 0.
    float Positive(const std::string& name, std::optional<float> fallback = {});
    int WholeNumber(const std::string& name, int low, int high, std::optional<int> fallback = {});
    bool Flag(const std::string& name, bool fallback = false);
    std::string Word(const std::string& name);
    // Empty if it is missing.
    std::vector<float> Numbers(const std::string& name);
    Fields Group(const std::string& name);
    std::vector<Fields> Groups(const std::string& name);

    template <class T>
    T Choice(const std::string& name, Options<T> options, std::optional<T> fallback = {}) {
        if (fallback && !Has(name)) return *fallback;
        const std::string word = Word(name);
        std::string known;
        for (const auto& [option, value] : options) {
            if (word == option) return value;
            known += (known.empty() ? "" : ", ") + std::string{option};
        }
        Refuse(name, "one of " + known);
    }

    // Call it last: a field that nobody has asked for is a slip of the pen.
    void RefuseUnread() const;

private:
    const nlohmann::json& Get(const std::string& name);
    [[noreturn]] void Refuse(const std::string& name, const std::string& wanted) const;

    const nlohmann::json* object;
    std::set<std::string> read;
};
