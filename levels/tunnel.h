#pragma once

// The tunnel every level is played in, in the frame of its group (`dmyScene`): a box centred
// on the group, the player's group near its open end, the camera just behind the paddle. The
// scene is built from these, the keys keep the paddle inside them and the bot aims within
// them. Header-only and plain C++ (no engine types), so every reader can take it.

namespace tunnel {

inline constexpr float kLargeur = 4;
inline constexpr float kHauteur = 2;
inline constexpr float kLongueur = 100;
inline constexpr float kDemiLargeur = kLargeur / 2;
inline constexpr float kDemiHauteur = kHauteur / 2;
inline constexpr float kDemiLongueur = kLongueur / 2;

// Where the group's centre stands in the world: the far wall at z = 100, the floor at y = 4.
inline constexpr float kCentreY = 3;
inline constexpr float kCentreZ = kDemiLongueur;

// The faces lie this far inside the box's edges, so its wire frame is drawn over them, and
// are this thin.
inline constexpr float kRetraitFace = 0.001f;
inline constexpr float kEpaisseurFace = 0.001f;
// The ball's shadow and the start and finish strips lie just above the floor's face.
inline constexpr float kSurLeSol = kDemiHauteur - 2 * kRetraitFace;

// Where the player's group (the paddle, its light and the camera) starts along the tunnel.
inline constexpr float kDepartJoueur = -23;
// The camera stands this far behind the paddle, looking down the tunnel.
inline constexpr float kReculCamera = 2;
// The paddle's depth along the tunnel; its width and height change with the bonuses.
inline constexpr float kProfondeurRaquette = 0.07f;

}  // namespace tunnel
