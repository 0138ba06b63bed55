#include "content/levels/piece_table.h"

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

        //@obstacles walls, ball stacks, stickmen, rows
    };
    for (const auto& [name, reader] : READERS) {
        if (name == kind) return reader;
    }
    return nullptr;
}
