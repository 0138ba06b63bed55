#pragma once

#include "core/data/gun_part_types.h"
#include "engine/scene/object.h"

// The gun parts as they lie on the workbench: on their side, barrel towards -x and scope towards +z.

// Where a part belongs in a slot's gun, about the gun's origin, and where its label does: the four labels
// make a list on the gun's right.
Vec3 MountedPartCenter(MergeItemType type);
Vec3 MountedLabelPlace(MergeItemType type);
// A hidden group with a labelled model of that part for each level.
Object& AddMountedPartSet(Object& gun, MergeItemType type);

// The template of a loose part.
void BuildMergeItem(Object& item);

// A child that the camera above reads the right way round, for images and texts.
Object& AddFacingUp(Object& parent, std::string name, Vec3 position);
// Where the label of that part lies, about the origin of a slot's gun: the four make a list on its right.
Vec3 MountedLabelPlace(MergeItemType type);
