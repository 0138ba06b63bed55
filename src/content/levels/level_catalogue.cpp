/*
 * Names the level files, reads their text and wraps them up as loadable templates.
 */
#include "content/levels/level_catalogue.h"

#include <fmt/core.h>

#include "content/levels/level_file.h"
#include "engine/platform/assets.h"

std::string ReadLevelAsset(const std::string& fileName) {
    return Assets::Read("levels/" + fileName);
}

std::string LevelFileName(int index) {
    return fmt::format("{:02}.json", index);
}

TemplateReference LevelReference(const LevelSource& source, const std::string& fileName) {
    // The outer call reads and checks the level, the inner one builds it. Both carry copies, so
    // the caller's source and name may be gone by then.
    return [=]() -> Template {
        return [level = ReadLevel(fileName, source(fileName))](Object& root) { BuildLevel(root, level); };
    };
}
