/*
 * Gives sounds to events of the game. AddGameSounds puts one GameSounds component into the scene,
 * which subscribes on creation: most events get a fixed sound, while money and defeat go through
 * handlers that remember what came before. Sounds are found by id through AudioManager::instance,
 * which must be set before one plays.
 */
#include "content/sound_cues.h"

#include "content/scenes/game_scene.h"
#include "runner/obstacles/ball_obstacle_controller.h"
#include "runner/player_controller.h"
#include "runner/stickmen/stickman_controller.h"
#include "services/audio_manager.h"
#include "ui/game_over_panel.h"
#include "workshop/take_apart/side_band_controller.h"

namespace {

class GameSounds : public Component {
    void OnCreate() override {
        PlaySoundOn(PlayerController::OnWallHit, *this, "Crash");
        PlaySoundOn(GameController::OnScrewSliderFilled, *this, "LevelUp");
        PlaySoundOn(SideBandController::OnPartBoxed, *this, "IntoTheBox");
        PlaySoundOn(BallObstacleController::OnBallLayerDestroyed, *this, "Pop");
        PlaySoundOn(StickmanController::OnStickmanDestroyed, *this, "Topple");
        GameController::OnCollectableChanged.Subscribe(this, &GameSounds::RingUpMoney);
        GameOverPanel::onGameOverPanelShown.Subscribe(this, &GameSounds::Lament);
    }

    // Spending changes the counter too, and has a sound of its own.
    void RingUpMoney(float, float pickedUp) {
        // The total is stored on every call, and only a rise rings: after 5, another 5 is silent
        // and 8 plays.
        if (pickedUp > std::exchange(lastPickedUp, pickedUp)) PlaySound("Till");
    }

    // The screen is shown again after the settings.
    void Lament() {
        if (!std::exchange(hasLamented, true)) PlaySound("Defeat");
    }

    float lastPickedUp = 0;
    bool hasLamented = false;
};

} // namespace

void SoundCue::OnEnable() {
    PlaySound(id);
}

void PlaySound(const std::string& id) {
    AudioManager::instance->Play(id);
}

void AddGameSounds(GameScene& scene) {
    scene.root.AddChild("Sounds").Add<GameSounds>();
}
