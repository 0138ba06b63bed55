#include "runner/guns/model_list.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

void ModelList::Show(int index) {
    shown = std::max(index, NONE);
    if (shown != NONE) GetObject().Get<MeshRenderer>()->mesh = modelAt(shown);
    GetObject().SetActive(shown != NONE);
}
