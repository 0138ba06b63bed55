/*
 * Gives the rest of the game its gun parts by kind and level: shapes, shared meshes, icons,
 * colours and the places where they sit on a gun. Levels are clamped before they choose a paint, a
 * design or a mesh's key, so a level out of range gives the nearest real part. A whole gun is the
 * four parts of one level moved by the same offsets that a carried gun uses.
 */
#include "content/guns/gun_parts.h"

#include <algorithm>
#include <array>

#include "content/guns/gun_part_shapes.h"
#include "content/palette.h"
#include "workshop/merge/part_models.h"

namespace {

constexpr GunPaint Paint(uint32_t main, uint32_t trim, uint32_t glow) {
    return {Color::Hex(main), Color::Hex(trim), Color::Hex(glow)};
}

// One row for each level, in order. A missing row would still compile and leave that level with
// default colours.
constexpr std::array<GunPaint, GUN_PART_LEVELS> PAINTS{
    Paint(0x7FD63E, 0xFFF4D6, 0xFF8A2B), Paint(0x1FCDBD, 0xF4FAFF, 0xFFD23F),
    Paint(0x2D9CFF, 0xF4FAFF, 0xFF8A2B), Paint(0xA66BFF, 0xEDE4FF, 0xB4F23C),
    Paint(0xFF5FB0, 0xFFF0F8, 0x4DEBFF), Paint(0xFF4545, 0xD5DDE8, 0xFFD23F),
    Paint(0xFF8A1F, 0x434C85, 0x6BFFB0), Paint(0xFFCB2E, 0x7A45E6, 0x4DF0FF)};

int Existing(int level) {
    return std::clamp(level, 0, GUN_PART_LEVELS - 1);
}

std::string KeyOf(MergeItemType type, int level) {
    // The key holds the clamped level, so levels 7 and 9 share one mesh instead of building it
    // twice.
    return "gun part " + std::to_string(static_cast<int>(type)) + " " + std::to_string(Existing(level));
}

} // namespace

Shape GunPartShape(MergeItemType type, int level) {
    using namespace GunPartShapes;
    level = Existing(level);
    // The functions are given in the order body, scope, barrel, magazine. The level is clamped
    // first because it also indexes PAINTS.
    return OfPartType(type, Body, Scope, Barrel, Mag)(level, PAINTS[level]);
}

Mesh GunPartMesh(MergeItemType type, int level) {
    return SharedMesh(KeyOf(type, level), [=] { return GunPartShape(type, level); });
}

Mesh WholeGunMesh(int level) {
    return SharedMesh("whole gun " + std::to_string(Existing(level)), [=] {
        Shape gun;
        for (MergeItemType type : MERGE_ITEM_TYPES) {
            gun.Add(GunPartShape(type, level).At(GunPartOffset(type)));
        }
        return gun;
    });
}

Vec3 GunPartOffset(MergeItemType type) {
    // Indexed by the enum's value with no bounds check, so the order must follow MergeItemType.
    constexpr std::array<Vec3, 4> OFFSETS{{{0, 0, 0}, {0, 0.4f, 0}, {0, 0, 0.9f}, {0, -0.46f, 0.26f}}};
    return OFFSETS[static_cast<size_t>(type)];
}

Vec3 GunMuzzle(int barrelLevel) {
    constexpr Vec3 FRONT_OF_BODY{0, 0, 0.6f};
    // Tested before clamping, which would turn "no barrel" into level 0. With a barrel of level 0
    // the mouth is at 0.9 + 0.2 = 1.1.
    if (barrelLevel < 0) return FRONT_OF_BODY;
    return GunPartOffset(MergeItemType::Barrel) + FORWARD * GunPartShapes::BarrelTip(Existing(barrelLevel));
}

Color GunLevelColor(int level) {
    return PAINTS[Existing(level)].main;
}

Sprite GunPartIcon(MergeItemType type, int level) {
    return Sprite::OfModel(KeyOf(type, level), [=] { return GunPartMesh(type, level); },
                           {.turn = {0, -78, 0}, .outlineColor = Palette::INK, .outlineWidth = 0.035f});
}
