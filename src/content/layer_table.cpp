/*
 * Sets the layer rules for both kinds of physics: the 3D calls name pairs that may meet, the 2D
 * call a pair that may not.
 */
#include "content/layer_table.h"

#include "core/layers.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_2d.h"

void SetUpLayers() {
    using namespace Layers;
    // Each pair is named once, from one side.
    Physics::LetLayersMeet(PLAYER, MaskOf(GATE, TARGET, TRACK));
    Physics::LetLayersMeet(PROJECTILE, MaskOf(GATE, TARGET, PLAYER));
    Physics::LetLayersMeet(GATE, MaskOf(TARGET));
    Physics::LetLayersMeet(DEBRIS, MaskOf(GROUND, SCREW));
    Physics::LetLayersMeet(HOLDER, MaskOf(HOLDER));
    Physics::LetLayersMeet(BAG, MaskOf(BAG));
    Physics::SweepLayer(PROJECTILE);
    Physics2D::KeepLayersApart(DEBRIS, MaskOf(BAG_PLACEMENT_AREA));
}
