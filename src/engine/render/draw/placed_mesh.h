/*
 * Decides whether a mesh renderer is in view, gathers its look and hands its mesh to the writer.
 * IsShown has to come first, as the other steps that use the mesh don't check that there is one.
 */
#pragma once

#include "engine/render/draw/mesh_writer.h"
#include "engine/render/draw/view.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

// What the solid and the transparent pass do alike with a mesh renderer.
namespace PlacedMesh {

inline Bounds BoundsOf(const MeshRenderer& renderer) {
    return Bounds::Of(renderer.mesh->boundsMin, renderer.mesh->boundsMax, renderer.GetObject().WorldMatrix());
}

inline bool IsShown(const MeshRenderer& renderer, const Frustum& frustum) {
    // The mesh is tested first, since BoundsOf reads through it.
    return renderer.mesh && frustum.Shows(BoundsOf(renderer), renderer.drawDistance);
}

inline MeshWriter::Look LookOf(const MeshRenderer& renderer) {
    return {.color = renderer.color,
            .transparent = renderer.transparent,
            .lit = renderer.surface != Surface::Unlit,
            .gloss = renderer.surface == Surface::Glossy ? 1.f : 0.f,
            .uvOffset = renderer.textureOffset};
}

inline void Write(MeshWriter& writer, const MeshRenderer& renderer, const MeshWriter::Look& look) {
    // Must precede both ways of adding, which use the transform and look set here.
    writer.Place(renderer.GetObject().WorldMatrix(), look);
    // A full mesh takes the cheaper way, without clipping and with shared vertices.
    if (renderer.fillRate < 1) {
        writer.AddFilled(*renderer.mesh, renderer.fillRate, renderer.emptyColor);
    } else {
        writer.Add(*renderer.mesh);
    }
}

} // namespace PlacedMesh
