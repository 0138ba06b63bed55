/*
 * Builds the first scene: it makes the sprites, then the managers that hold the tunable values,
 * the levels, the ads and the sound. The level controller comes last, with the loading screen as
 * its load object.
 */
#include "content/scenes/loading_scene.h"

#include "content/data_assets.h"
#include "content/scenes/every_picture.h"
#include "content/screens/loading_screen.h"
#include "content/sounds.h"
#include "core/level_controller.h"
#include "core/level_manager.h"
#include "core/remote_variables.h"
#include "engine/widgets/image.h"
#include "services/ad_controller.h"

namespace {

void AddRemoteVariables(Object& root) {
    const DataAssets& assets = DataAssets::Current();
    auto& variables = root.AddChild("Remote Variables").Add<RemoteVariables>();
    variables.screwdriverPower = assets.screwdriverPower;
    variables.screwdriverRate = assets.screwdriverRate;
    variables.income = assets.income;
    variables.screwdriverXp = assets.screwdriverXp;
    variables.endGameParameters = assets.endGameParameters;
}

void AddLevelManager(Object& root, const LevelSource& levels) {
    auto& manager = root.AddChild("Level Manager").Add<LevelManager>();
    manager.TutorialLevel = LevelReference(levels, TUTORIAL_FILE);
    // Filled in order of index, so that Levels[i] is the file that LevelFileName(i) names. The
    // tutorial is kept apart and doesn't shift them.
    for (int index = 0; index < LEVEL_TEMPLATE_COUNT; ++index) {
        manager.Levels.push_back(LevelReference(levels, LevelFileName(index)));
    }
}

} // namespace

void BuildLoadingScene(Object& root, const LevelSource& levels) {
    // The returned list is dropped, since making the sprites here is the whole purpose.
    MakeEveryPicture();
    AddRemoteVariables(root);
    AddLevelManager(root, levels);
    root.AddChild("Ad Controller").Add<AdController>();
    BuildAudioManager(root.AddChild("Audio Manager"));
    root.AddChild("Level Controller").Add<LevelController>().loadObject = AddLoadingScreen(root);
}
