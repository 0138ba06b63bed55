#pragma once

#include <string>

#include "engine/scene/event.h"

struct GameScene;

// The rules play some sounds themselves. The others are hung on what happens, with these.

// Plays its sound whenever its object is shown: part of an effect.
class SoundCue : public Component {
public:
    explicit SoundCue(std::string id) : id(std::move(id)) {}

private:
    void OnEnable() override;

    std::string id;
};

void PlaySound(const std::string& id);

// For as long as the owner lasts.
template <class... Args>
void PlaySoundOn(Event<Args...>& event, Component& owner, std::string id) {
    event.Subscribe(&owner, [id = std::move(id)](Args...) { PlaySound(id); });
}

// The sounds of what the whole game announces: a crash, a better screwdriver, money on the counter.
void AddGameSounds(GameScene& scene);
