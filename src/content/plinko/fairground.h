#pragma once

class Object;

// What is seen on the way to the cabinet's front: its roof and side, its balloons, and the sea below.
void AddFairground(Object& section);
