#pragma once

class Object;

// The template of a gun that the runner carries. It shows no part and no hand until it is told which.
void BuildGun(Object& gun);
