#pragma once

#include <string>

#include "engine/math.h"

struct View;

// One variant of the surface shader.
class Program {
public:
    // `switches` are the #define lines that choose the variant. Throws if it does not compile.
    explicit Program(const std::string& switches);
    Program(const Program&) = delete;
    ~Program();

    void Use() const;
    // Also uses it.
    void SetView(const View& view) const;

private:
    void Attach(unsigned stage, const std::string& assetName, const std::string& switches) const;
    void Set(const char* uniform, Vec3 value) const;

    unsigned id;
};
