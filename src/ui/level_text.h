#pragma once

class Object;
class Text;

// Shows `holder` with the player's level in `caption`, or hides it and leaves the caption alone.
void AdjustLevelText(Object& holder, Text& caption, bool isShown);
