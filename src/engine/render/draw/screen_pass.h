#pragma once

class FlatWriter;

// Writes the graphics of all canvases, the bottom one first, with each button's tint and pressed look.
void WriteScreen(FlatWriter& writer, float pixelsPerUnit);
