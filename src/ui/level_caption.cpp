/*
 * Shows or hides a level caption, writing the record's level only when shown.
 */
#include "ui/level_caption.h"

#include "core/game_controller.h"
#include "core/number_text.h"
#include "engine/widgets/text.h"

void AdjustLevelCaption(Object& holder, Text& caption, bool isShown) {
    holder.SetActive(isShown);
    if (isShown) caption.text = LevelCaption(Record().level);
}
