#pragma once

#include <functional>
#include <string>

#include "engine/scene/load_handle.h"

inline constexpr int LEVEL_TEMPLATE_COUNT = 45;
inline constexpr char TUTORIAL_FILE[] = "tutorial.json";

// Gives the text of the level file of that name, or throws. It is called on a worker thread.
using LevelSource = std::function<std::string(const std::string& fileName)>;

std::string ReadLevelAsset(const std::string& fileName);
// "00.json" to "44.json".
std::string LevelFileName(int index);
TemplateReference LevelReference(const LevelSource& source, const std::string& fileName);
