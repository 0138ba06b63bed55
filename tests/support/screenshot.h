#pragma once

#include <string>

#include "engine/render/bitmap.h"
#include "engine/render/frame_stats.h"

// Both draw the current scene, with one pixel to two screen units, in an offscreen window that is opened
// when it is first needed.
Bitmap TakeScreenshot();
void SaveScreenshot(const std::string& path);

// What the last screenshot took to draw.
FrameStats LastFrameStats();
// False when it found the frame unchanged, and the window still held it.
bool LastScreenshotDrewAnything();
// Draws the whole frame anew, as after a change of window.
Bitmap TakeScreenshotFromScratch();
