#pragma once

#include "content/levels/piece.h"

struct Theme;

// A level file, read and checked. docs/levels.md explains the format.
struct Level {
    // Its file's name without the extension, and the name that tells its idea.
    std::string id, name;
    const Theme* theme;
    std::vector<Piece> pieces;

    // The one piece with that role; null if there is none.
    const Piece* Find(Piece::Role role) const;
    const Piece& Ending() const;
};

// Throws a LevelError that names the file, the piece and the reason.
Level ReadLevel(const std::string& fileName, const std::string& text);
void BuildLevel(Object& root, const Level& level);
