#pragma once

class Object;

// Balloons, stars and treasure round the edges of the level-completed screen, and confetti over them.
void AddCelebration(Object& screen);
