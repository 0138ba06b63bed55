#pragma once

class Object;

// Adds a closed slot to the band: its tray, the models of its gun, its close button and its hint.
void AddGunSlot(Object& band);
