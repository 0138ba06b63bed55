#pragma once

class Object;

// Adds the audio manager with every sound of the game, the music, and the click of the buttons.
void BuildAudioManager(Object& object);
