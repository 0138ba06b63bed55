/*
 * Builds the models of gun parts as they lie on the bench, with their pose and size put into the
 * mesh and not into the object, so that the labels keep their own. AddPartSet does the work for
 * loose and mounted parts alike, which differ in the shape function and label position passed to
 * it. BuildMergeItem gathers a loose set of each type into one template.
 */
#include "content/merge/part_sets.h"

#include "content/guns/gun_parts.h"
#include "content/kit/parts.h"
#include "content/palette.h"
#include "core/layers.h"
#include "engine/widgets/rect.h"
#include "workshop/merge/merge_item_holder_controller.h"
#include "workshop/merge/part_models.h"

namespace {

constexpr float MOUNTED_SCALE = 1.5f, LOOSE_SCALE = 0.88f;
// Not quite flat, so that a little of the top shows.
constexpr Vec3 TO_THE_LEFT{0, -90, 0}, ONTO_ITS_SIDE{76, 0, 0};

constexpr Vec3 LOOSE_LABEL{-0.32f, 0.35f, -0.34f};
constexpr float LABEL_SIZE = 0.52f;

Shape Lying(const Shape& shape, float scale) {
    return shape.Turned(TO_THE_LEFT).Turned(ONTO_ITS_SIDE).Scaled(scale);
}

Color LabelDisc(Vec2 point) {
    // Runs from 0 in the middle to 1 at the edge of the square: white up to 0.78, then a dark rim,
    // then a fade to nothing, which clears the corners.
    const float fromMiddle = 2 * glm::distance(point, Vec2{0.5f});
    return Color::WHITE.Darker(0.6f * glm::smoothstep(0.78f, 0.84f, fromMiddle))
        .WithAlpha(1 - glm::smoothstep(0.94f, 1.f, fromMiddle));
}

void AddLabel(Object& model, Vec3 position) {
    static const Sprite disc = Sprite::Painted("part label", 64, 64, LabelDisc);
    Object& label = AddFacingUp(model, "Label", position);
    label.Add<Rect>(Vec2{LABEL_SIZE});
    label.Add<Image>(disc);
    AddWorldText(label, "", LABEL_SIZE * 0.75f, {}).sortingOrder = 1;
}

Object& AddPartSet(Object& parent, const std::string& kind, MergeItemType type,
                   Shape (*shapeOf)(MergeItemType, int), Vec3 labelPosition) {
    Object& set = parent.AddChild(kind + " " + std::to_string(static_cast<int>(type)));
    for (int level = 0; level < GUN_PART_LEVELS; ++level) {
        // The mesh is shared by name, so the name has to tell kind, type and level apart: if two
        // shapes had the same one, they would be taken for one mesh.
        const Mesh mesh =
            SharedMesh(set.name + " " + std::to_string(level), [=] { return shapeOf(type, level); });
        Object& model = AddModel(set, "Model", mesh).GetObject();
        auto& outline = model.Add<Outline>();
        outline.color = Palette::INK;
        outline.width = 0.04f;
        AddLabel(model, labelPosition);
    }
    set.SetActive(false);
    return set;
}

Shape LoosePartShape(MergeItemType type, int level) {
    const Shape part = GunPartShape(type, level);
    if (type != MergeItemType::Body) return Lying(part, LOOSE_SCALE);
    // With its grip and stock, a body would hang out of its cell.
    return Lying(part.At({0, 0.2f, 0.25f}), LOOSE_SCALE * 0.75f);
}

Object& AddLoosePartSet(Object& item, MergeItemType type) {
    constexpr float LIFT = 0.3f;
    return AddPartSet(item, "Loose Part", type, LoosePartShape, LOOSE_LABEL).SetLocalPosition(UP * LIFT);
}

Shape MountedPartShape(MergeItemType type, int level) {
    // The offset goes in before the turn, so that mounted parts set at one origin join into a gun.
    return Lying(GunPartShape(type, level).At(GunPartOffset(type)), MOUNTED_SCALE);
}

} // namespace

Vec3 MountedPartCenter(MergeItemType type) {
    // Does to a point what MountedPartShape does to the mesh, with the right-hand turn applied
    // first. A change to the turns in Lying has to be made here too.
    return FromEuler(ONTO_ITS_SIDE) * FromEuler(TO_THE_LEFT) * GunPartOffset(type) * MOUNTED_SCALE;
}

Vec3 MountedLabelPlace(MergeItemType type) {
    constexpr float PITCH = 0.6f;
    // In the order of the counts on the screen.
    constexpr float BODY = 1.5f, MAG = 0.5f, SCOPE = -0.5f, BARREL = -1.5f;
    // The body's label lies at z = 0.6 * 1.5 = 0.9 and the barrel's at -0.9. The arguments go
    // body, scope, barrel, magazine, unlike the constants above.
    return {2.62f, -0.3f, PITCH * OfPartType(type, BODY, SCOPE, BARREL, MAG)};
}

Object& AddMountedPartSet(Object& gun, MergeItemType type) {
    return AddPartSet(gun, "Mounted Part", type, MountedPartShape, MountedLabelPlace(type));
}

void BuildMergeItem(Object& item) {
    constexpr float REACH = 0.85f;
    item.name = "Merge Item";
    AddTrigger(item, Layers::HOLDER, {REACH, 0.5f, REACH}, {0, 0.25f, 0}).SetEnabled(false);
    auto& holder = item.Add<MergeItemHolderController>();
    for (MergeItemType type : MERGE_ITEM_TYPES) {
        OfPartType(type, holder.bodyParent, holder.scopeParent, holder.barrelParent, holder.magParent) =
            AddLoosePartSet(item, type);
    }
}

Object& AddFacingUp(Object& parent, std::string name, Vec3 position) {
    return parent.AddChild(std::move(name), position).SetLocalEuler({90, 0, 0});
}
