#pragma once

#include "content/levels/piece.h"
#include "engine/render/shape.h"

class BallTargetController;

// What the corn cob and the knife rack are both made of. Their balls sit in rings of eight round an
// upright axis, one ring to a step.
namespace BallTargetParts {

inline constexpr float RING_RADIUS = 0.72f, RING_PITCH = 0.5f;
// A ball is larger on its target than on the band.
inline constexpr float SEATED_BALL_RADIUS = 0.31f;

int RingCount(int balls);
int BallsInRing(int balls, int ring);
// Degrees round the axis from the side that faces the runner. Seats fill from the front, left and right
// in turn.
float SeatAngle(int seat);
// From the middle of a ring, at an angle counted in the same way.
Vec3 RingPoint(float degrees, float radius = RING_RADIUS);

void AddMiniBall(BallTargetController& target, Object& ring, int seat, Color color);
// The tag, the trigger, the shadow and the health number, which stands above `top`.
void FinishTarget(BallTargetController& target, const char* tag, float top);

// Reads the "balls" field, which `build` is given.
Piece ReadTarget(Fields& fields, void (*build)(Object& target, int balls));

} // namespace BallTargetParts
