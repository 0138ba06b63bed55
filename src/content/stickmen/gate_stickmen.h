#pragma once

class Object;

// The templates of the stickmen whom a gate can bring along. Both reach a gate that stands 2 ahead of them.

// A boxer in big gloves.
void BuildHitterStickman(Object& object);
// With the area, well up the road, that sets him off.
void BuildPusherStickman(Object& object);
