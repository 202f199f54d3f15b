#pragma once

// The form's window as the game opens it: its caption, and the client area (in window units)
// that every overlay's stored layout was made for. A player may shrink it to half that size.

inline constexpr const char* kTitreFenetre = "Form1";
inline constexpr int kLargeurFenetre = 640;
inline constexpr int kHauteurFenetre = 360;
inline constexpr int kLargeurMinFenetre = kLargeurFenetre / 2;
inline constexpr int kHauteurMinFenetre = kHauteurFenetre / 2;
