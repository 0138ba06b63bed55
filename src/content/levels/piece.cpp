/*
 * Reads one entry of a level file: its kind picks a reader, which returns a piece without a name
 * or a place, and ReadPiece adds both.
 */
#include "content/levels/piece.h"

#include "content/levels/piece_table.h"
#include "runner/movement.h"

bool Footprint::Overlaps(const Footprint& other) const {
    // Pieces that stand edge to edge are fine, whatever the rounding.
    constexpr float SLACK = 0.01f;
    // A piece that ends at z 10 and one that starts at 9.995 don't overlap. One that starts at
    // 9.98 does.
    return min.x + SLACK < other.max.x && other.min.x + SLACK < max.x && min.y + SLACK < other.max.y &&
           other.min.y + SLACK < max.y;
}

void Piece::AddTo(Object& parent) const {
    build(parent.AddChild(kind, {position.x, 0, position.y}));
}

Piece ReadPiece(Fields& fields) {
    const std::string kind = fields.Word("piece");
    const PieceReader read = FindPieceReader(kind);
    if (!read) throw LevelError{"unknown piece \"" + kind + "\""};

    Piece piece = read(fields);
    piece.kind = kind;
    // x may be left out and means the middle of the road; z must be given.
    piece.position = {fields.Number("x", 0), fields.Number("z")};
    // By now the reader has asked for its own fields, so what is left belongs to nobody.
    fields.RefuseUnread();
    return piece;
}

int ReadMovement(Fields& fields) {
    // The result is a set of bits, so "sideways_away" turns on two at once. Without the field
    // there are none.
    return fields.Choice<int>("move",
                              {{"sideways", Movement::Sideways},
                               {"away", Movement::PlusZ},
                               {"towards", Movement::MinusZ},
                               {"sideways_away", Movement::Sideways | Movement::PlusZ},
                               {"sideways_towards", Movement::Sideways | Movement::MinusZ}},
                              Movement::None);
}
