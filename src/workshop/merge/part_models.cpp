/*
 * Picks the model of a part's level out of its group and writes the label on it; levels count from
 * 0 in code but from 1 on screen.
 */
#include "workshop/merge/part_models.h"

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

Object& ShowPartModel(Object& group, int level) {
    for (int i = 0; i < group.ChildCount(); ++i) group.Child(i).SetActive(i == level);
    group.SetActive(true);
    return group.Child(level);
}

void SetPartLabel(Object& model, Color color, int level) {
    Object& label = model.Child(0);
    label.Get<Image>()->color = color;
    label.Child(0).Get<Text>()->text = std::to_string(level + 1);
}
