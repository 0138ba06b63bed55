#pragma once

#include <array>

#include "core/data/gun_part_types.h"
#include "engine/scene/object.h"

// What gun slots and loose parts do alike. Both keep a group of models for each type of part, in which
// child i is the part at level i, and the first child of every model is its label.

inline constexpr std::array MERGE_ITEM_TYPES{MergeItemType::Body, MergeItemType::Scope, MergeItemType::Barrel,
                                             MergeItemType::Mag};

// The one of the four that stands for this type.
template <class T>
T& OfPartType(MergeItemType type, T& body, T& scope, T& barrel, T& mag) {
    return *std::array{&body, &scope, &barrel, &mag}.at(static_cast<size_t>(type));
}

// What a part of this level is worth in parts of level 0.
constexpr int UnitsOfLevel(int level) {
    return 1 << level;
}

// Shows the group with only that level's model, and gives the model.
Object& ShowPartModel(Object& group, int level);
void SetPartLabel(Object& model, Color color, int level);
