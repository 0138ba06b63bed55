/*
 * Turns the text of a level file into a checked Level, and a Level into objects. ReadLevel does
 * all the checking, so BuildLevel can take the level as it is. An error gathers its context on the
 * way up: the piece's number first, then the file's name.
 */
#include "content/levels/level_file.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "content/track/screws.h"

#include "content/landscape/landscape.h"
#include "content/levels/level_catalogue.h"
#include "content/levels/level_checks.h"
#include "content/track_layout.h"
#include "core/game_controller.h"

namespace {

std::vector<Piece> ReadPieces(Fields& file) {
    std::vector<Piece> pieces;
    for (Fields& fields : file.Groups("pieces")) {
        try {
            pieces.push_back(ReadPiece(fields));
        } catch (const LevelError& error) {
            // The piece that failed isn't in the list yet, so with two read before it the message
            // says "piece 3".
            throw LevelError{fmt::format("piece {}: {}", pieces.size() + 1, error.what())};
        }
    }
    return pieces;
}

// It belongs to the scene, not to the level, which is gone while the peg board is played.
void AddLandscape(const Level& level) {
    const bool endsInRows = level.Ending().role == Piece::Role::Rows;
    const float roadEnd = endsInRows ? Track::LENGTH : level.Ending().position.y;
    Object::Instantiate([&](Object& landscape) { BuildLandscape(landscape, *level.theme, roadEnd); });

    // Only a level that ends in rows goes on, as it has no use for the peg board's parts. It needs
    // the GameController to be there already.
    if (!endsInRows) return;
    const GameController& controller = *GameController::instance;
    for (Ref<Object> plinkoPart :
         {controller.plinkoSection, controller.plinkoRoad, controller.plinkoSideBand}) {
        plinkoPart->SetActive(false);
    }
}

} // namespace

// Points into the level's own list, so it is good only while that list stays unchanged.
const Piece* Level::Find(Piece::Role role) const {
    for (const Piece& piece : pieces) {
        if (piece.role == role) return &piece;
    }
    return nullptr;
}

// Relies on CheckLayout, which lets no level pass without an entrance or rows.
const Piece& Level::Ending() const {
    const Piece* entrance = Find(Piece::Role::Entrance);
    return entrance ? *entrance : *Find(Piece::Role::Rows);
}

Level ReadLevel(const std::string& fileName, const std::string& text) {
    try {
        // `file` and the groups read from it point into this, so it must stay alive until the
        // reading is done.
        const nlohmann::json json = nlohmann::json::parse(text);
        Fields file{json};
        // "07.json" gives the id "07". The fields are read in the order they are written here, all
        // before RefuseUnread.
        Level level{.id = fileName.substr(0, fileName.rfind('.')),
                    .name = file.Word("name"),
                    .theme = &ReadTheme(file),
                    .pieces = ReadPieces(file)};
        file.RefuseUnread();
        CheckLayout(level, fileName == TUTORIAL_FILE);
        return level;
    } catch (const std::exception& error) {
        // Errors of the JSON parser are caught here as well, and leave as a LevelError like the
        // rest.
        throw LevelError{fmt::format("{}: {}", fileName, error.what())};
    }
}

void BuildLevel(Object& root, const Level& level) {
    root.name = level.id;
    AddLandscape(level);
    std::vector<Footprint> clearings;
    for (const Piece& piece : level.pieces) {
        piece.AddTo(root);
        if (piece.clearsScrews) clearings.push_back(piece.OnRoad());
    }
    // The bed comes last because it needs the footprints of all the pieces that clear it.
    AddScrewBed(root, clearings);
}
