#pragma once

#include "content/levels/fields.h"
#include "engine/scene/object.h"

// A patch of the road, as x and z.
struct Footprint {
    Vec2 min, max;

    // `width` across, from `before` in front of the piece (towards the runner) to `beyond` behind it.
    static Footprint Around(float width, float before, float beyond) {
        return {{-width / 2, -before}, {width / 2, beyond}};
    }

    Footprint At(Vec2 offset) const { return {min + offset, max + offset}; }
    bool Overlaps(const Footprint& other) const;
};

// One entry of a level file, read and ready to be built.
struct Piece {
    enum class Half { Screw, Shooting, Either };
    enum class Role { None, BallTarget, CraftingZone, Entrance, Rows };

    // It is given an object that already stands at the piece's place.
    Template build;
    // Where it starts out, about its own position. No other piece may stand there.
    Footprint footprint;
    Half half = Half::Either;
    // The bed has no screws within its footprint.
    bool clearsScrews = true;
    Role role = Role::None;

    // ReadPiece fills in these two.
    std::string kind;
    Vec2 position;

    Footprint OnRoad() const { return footprint.At(position); }
    void AddTo(Object& parent) const;
};

// Reads the fields of one kind of piece, other than "piece", "x" and "z". It runs on a worker thread, so
// it only reads values: meshes, sprites and objects are for `build` to make.
using PieceReader = Piece (*)(Fields& fields);

// Whichever kind its "piece" field names. Throws a LevelError.
Piece ReadPiece(Fields& fields);

// The "move" field of gates, obstacles and stickmen, as the bits that their rules use.
int ReadMovement(Fields& fields);
