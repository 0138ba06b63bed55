#include "content/levels/piece_table.h"

#include "content/obstacles/ball_stack.h"
#include "content/obstacles/rows.h"
#include "content/obstacles/wall.h"
#include "content/stickmen/enemy_stickman.h"
#include "content/targets/corn_cob.h"
#include "content/targets/knife_rack.h"
#include "content/track/zones.h"

PieceReader FindPieceReader(const std::string& kind) {
    static constexpr std::pair<std::string_view, PieceReader> READERS[] = {
        {"crafting_zone", ReadCraftingZone},
        {"entrance", ReadEntrance},

        //@runner money, speed bands

        //@gates gates

        {"corn_cob", ReadCornCob},
        {"knife_rack", ReadKnifeRack},

        {"wall", ReadWall},
        {"ball_stack", ReadBallStack},
        {"stickman", ReadStickman},
        {"rows", ReadRows},
    };
    for (const auto& [name, reader] : READERS) {
        if (name == kind) return reader;
    }
    return nullptr;
}
