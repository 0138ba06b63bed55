/*
 * Reads the player's level afresh at each call, so a shown caption changes only when this runs
 * again.
 */
#include "ui/level_text.h"

#include "core/game_controller.h"
#include "core/number_text.h"
#include "engine/widgets/text.h"

void AdjustLevelText(Object& holder, Text& caption, bool isShown) {
    holder.SetActive(isShown);
    if (isShown) caption.text = LevelCaption(Record().level);
}
