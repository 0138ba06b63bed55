#pragma once

class Object;
class PlayerController;

// The two cameras behind the runner, on the object that carries it along the track.
void AddRunCameras(Object& carrier, PlayerController& player);
