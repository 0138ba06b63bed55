/*
 * Copies each component, settings and all, onto another object through Add.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/scene/object.h"

void MeshRenderer::CopyTo(Object& copy) const {
    copy.Add<MeshRenderer>(*this);
}

void Outline::CopyTo(Object& copy) const {
    copy.Add<Outline>(*this);
}
