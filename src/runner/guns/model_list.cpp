/*
 * Any negative index counts as NONE and hides the object.
 */
#include "runner/guns/model_list.h"

#include "engine/scene/object.h"

void ModelList::Show(int index) {
    shown = std::max(index, NONE);
    if (shown != NONE) becomeModel(shown);
    GetObject().SetActive(shown != NONE);
}
