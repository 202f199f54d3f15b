#pragma once

// A record run played again beside the player's level, in a game of its own that nobody sees
// or hears and that touches no file: where its paddle and ball stand is the ghost the player
// races. The two keep step by the distance their player groups have come down the tunnel.

#include <memory>
#include <optional>

#include "engine/anim/clock.h"
#include "engine/math/math.h"
#include "engine/media/font.h"
#include "form/replay_file.h"

class TfPrincipale;
struct ImagesFormulaire;

class CourseFantome {
  public:
    // The game's pictures, copied, and its fonts, shared when it has them.
    CourseFantome(const ImagesFormulaire& images, const std::optional<engine::FontFinder>& polices);
    ~CourseFantome();
    CourseFantome(const CourseFantome&) = delete;
    CourseFantome& operator=(const CourseFantome&) = delete;

    // Starts the record run `r` from its level's start. False when this game cannot play it.
    bool commencer(const rejeu::Rejeu& r);
    // Plays the record run on until its player group has come as far as `distance` (the
    // player's group's place down the tunnel). False once the record
    // run's level has ended: there is nothing more to show.
    bool suivre(float distance);

    // Where the record run's paddle stands in its player group, how large it is, and where
    // its ball is in the scene.
    engine::Vec3 raquette() const;
    engine::Vec3 tailleRaquette() const;
    engine::Vec3 balle() const;

  private:
    engine::ManualClock horloge_;
    std::unique_ptr<TfPrincipale> jeu_;
};
