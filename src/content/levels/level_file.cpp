#include "content/levels/level_file.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

namespace {

std::vector<Piece> ReadPieces(Fields& file) {
    std::vector<Piece> pieces;
    for (Fields& fields : file.Groups("pieces")) {
        try {
            pieces.push_back(ReadPiece(fields));
        } catch (const LevelError& error) {
            throw LevelError{fmt::format("piece {}: {}", pieces.size() + 1, error.what())};
        }
    }
    return pieces;
}

} // namespace

const Piece* Level::Find(Piece::Role role) const {
    for (const Piece& piece : pieces) {
        if (piece.role == role) return &piece;
    }
    return nullptr;
}

Level ReadLevel(const std::string& fileName, const std::string& text) {
    try {
        const nlohmann::json json = nlohmann::json::parse(text);
        Fields file{json};
        Level level{.name = file.Word("name"), .pieces = ReadPieces(file)};
        file.RefuseUnread();
        return level;
    } catch (const std::exception& error) {
        throw LevelError{fmt::format("{}: {}", fileName, error.what())};
    }
}

void BuildLevel(Object& root, const Level& level) {
    root.name = level.name;
    std::vector<Footprint> clearings;
    for (const Piece& piece : level.pieces) {
        piece.AddTo(root);
        if (piece.clearsScrews) clearings.push_back(piece.OnRoad());
    }
    //@runner AddScrewBed(root, clearings);
}
