#pragma once

// The tags by which rules know what an object is.
namespace Tags {

// What the runner touches.
inline constexpr char COLLECTABLE[] = "Collectable";
inline constexpr char GATE[] = "Gate";
inline constexpr char GUN_PART_GATE[] = "GunPartGate";
inline constexpr char FORCE_DOUBLE_HAND_GATE[] = "ForceDoubleHandGate";
inline constexpr char GUN_STROVA_AREA[] = "GunStrovaArea";
inline constexpr char GUN_CRAFTING_ZONE[] = "GunCraftingZone";
inline constexpr char END_GAME_ENTRANCE[] = "EndGameEntrance";
inline constexpr char LEVEL_END_GUN[] = "LevelEndGun";
inline constexpr char CORN_TARGET[] = "CornTarget";
inline constexpr char BALL_STUB[] = "BallStub";
inline constexpr char SLOW_BAND[] = "SlowBand";
inline constexpr char FAST_BAND[] = "FastBand";

// Pieces of gates and level ends.
inline constexpr char GATE_PLANE[] = "GatePlane";
inline constexpr char GATE_SCREWS[] = "GateScrews";
inline constexpr char DESTROY_SCREW[] = "DestroyScrew";
inline constexpr char GATE_SIDE[] = "GateSide";
inline constexpr char BALLOON[] = "Balloon";
inline constexpr char HIGHSCORE[] = "Highscore";

// What a plinko coin touches.
inline constexpr char DESTROY_OBJECT[] = "DestroyObject";
inline constexpr char PLINKO_OBSTACLE[] = "PlinkoObstacle";
inline constexpr char PIPE_COLLIDER[] = "PipeCollider";

} // namespace Tags
