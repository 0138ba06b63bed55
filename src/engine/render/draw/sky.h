#pragma once

class DrawList;
struct View;

// Writes the sky above the horizon, to be drawn before all else. From there down it is the horizon's
// colour, which the frame is cleared to.
void WriteSky(DrawList& list, const View& view);
