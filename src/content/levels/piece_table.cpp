/*
 * Maps the name of a kind of piece, as level files write it, to the function that reads it.
 */
#include "content/levels/piece_table.h"

#include "content/gates/gates.h"
#include "content/gates/take_apart.h"
#include "content/obstacles/ball_stack.h"
#include "content/obstacles/rows.h"
#include "content/obstacles/wall.h"
#include "content/stickmen/enemy_stickman.h"
#include "content/targets/corn_cob.h"
#include "content/targets/knife_rack.h"
#include "content/track/money.h"
#include "content/track/speed_bands.h"
#include "content/track/zones.h"

// A new kind needs a row here and a reader of the PieceReader type. The table is a compile-time
// constant, so loads on worker threads can search it at the same time.
PieceReader FindPieceReader(const std::string& kind) {
    static constexpr std::pair<std::string_view, PieceReader> READERS[] = {
        {"crafting_zone", ReadCraftingZone},
        {"entrance", ReadEntrance},

        {"money", ReadMoney},
        {"slow_band", ReadSlowBand},
        {"fast_band", ReadFastBand},

        {"gate", ReadStatGate},
        {"skill_gate", ReadSkillGate},
        {"double_hand_gate", ReadDoubleHandGate},
        {"pair", ReadGatePair},
        {"part_gate", ReadPartGate},
        {"take_apart", ReadTakeApartArea},

        {"corn_cob", ReadCornCob},
        {"knife_rack", ReadKnifeRack},

        {"wall", ReadWall},
        {"ball_stack", ReadBallStack},
        {"stickman", ReadStickman},
        {"rows", ReadRows},
    };
    for (const auto& [name, reader] : READERS) {
        // The text must match exactly, and the first match wins, so a name should stand here only
        // once.
        if (name == kind) return reader;
    }
    // ReadPiece turns this into an error that names the kind.
    return nullptr;
}
