#pragma once

#include "engine/render/mesh_renderer.h"

// The merge stop's furniture: the bench with its belt and mat, and the pegboard wall under its sign.
// Gives the belt, whose texture repeats once in each unit of its length.
MeshRenderer& AddWorkbench(Object& parent);
// Fills the wall that a tall screen shows above the belt.
void HangTools(Object& bench);
