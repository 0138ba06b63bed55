#include "content/guns/gun_parts.h"

#include <algorithm>
#include <array>

#include "content/palette.h"

using namespace Shapes;

namespace {

constexpr std::array<uint32_t, GUN_PART_LEVELS> COLORS{0x8FD14F, 0x22C7B8, 0x2D9CFF, 0xA66BFF,
                                                       0xFF5FB0, 0xFF4D4D, 0xFF8A2B, 0xFFC933};

int Existing(int level) {
    return std::clamp(level, 0, GUN_PART_LEVELS - 1);
}

} // namespace

Shape GunPartShape(MergeItemType type, int level) {
    const Color color = GunLevelColor(level);
    switch (type) {
        case MergeItemType::Body:
            return {RoundedBox({0.42f, 0.46f, 1.1f}, 0.1f).Painted(color),
                    RoundedBox({0.24f, 0.55f, 0.28f}, 0.06f).At(GUN_GRIP).Painted(Palette::INK)};
        case MergeItemType::Scope: return Cylinder(0.13f, 0.6f).Turned({90, 0, 0}).Painted(color);
        case MergeItemType::Barrel: return Cylinder(0.15f, 0.8f).Turned({90, 0, 0}).Painted(color);
        case MergeItemType::Mag: return RoundedBox({0.24f, 0.5f, 0.28f}, 0.06f).Painted(color);
    }
    return {};
}

Mesh GunPartMesh(MergeItemType type, int level) {
    level = Existing(level);
    return SharedMesh("gun part " + std::to_string(static_cast<int>(type)) + " " + std::to_string(level),
                      [=] { return GunPartShape(type, level); });
}

Mesh WholeGunMesh(int level) {
    return SharedMesh("whole gun " + std::to_string(Existing(level)), [=] {
        Shape gun;
        for (MergeItemType type :
             {MergeItemType::Body, MergeItemType::Scope, MergeItemType::Barrel, MergeItemType::Mag}) {
            gun.Add(GunPartShape(type, level).At(GunPartOffset(type)));
        }
        return gun;
    });
}

Vec3 GunPartOffset(MergeItemType type) {
    constexpr std::array<Vec3, 4> OFFSETS{{{0, 0, 0}, {0, 0.4f, 0}, {0, 0, 0.9f}, {0, -0.46f, 0.26f}}};
    return OFFSETS[static_cast<size_t>(type)];
}

Vec3 GunMuzzle(int barrelLevel) {
    return {0, 0, barrelLevel < 0 ? 0.6f : 1.3f};
}

Color GunLevelColor(int level) {
    return Color::Hex(COLORS[Existing(level)]);
}

Sprite GunPartIcon(MergeItemType type) {
    return Sprite::OfModel("gun part icon " + std::to_string(static_cast<int>(type)),
                           [type] { return GunPartMesh(type, 2); },
                           {.turn = {0, -70, 0}, .outlineColor = Palette::INK});
}
