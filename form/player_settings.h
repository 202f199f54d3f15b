#pragma once

// The player's settings as the game keeps them: read at start, written whole and atomically at
// each change, with what another copy of the game changed meanwhile kept. A file that cannot be
// used gives the defaults and one word in the banner; one that was not read whole, or had lines
// the game did not understand, is copied aside before it is first replaced; one that is no
// regular file, or a link another user planted, is never replaced.

#include <filesystem>
#include <functional>
#include <optional>

#include "form/settings_file.h"
#include "form/warnings.h"

class ReglagesJoueur {
  public:
    struct Options {
        // The settings file; unset: the defaults, for this run only.
        std::optional<std::filesystem::path> fichier;
        // Told after the file was written whole.
        std::function<void()> ecrits;
        // The time now on the file system's clock, to clear what a killed save left; unset:
        // nothing is cleared away.
        std::function<std::filesystem::file_time_type()> heureFichiers;
    };

    // Reads the file. `avertissements` must outlive this.
    ReglagesJoueur(Options options, Avertissements& avertissements);

    const reglages::Reglages& valeurs() const { return valeurs_; }
    // Changes the settings in force and, when that changes any, writes them (with any change
    // still waiting).
    void changer(const std::function<void(reglages::Reglages&)>& changement);
    // Changes them in force only, to be written by the next change or `enregistrerEnAttente`:
    // a slider dragged through many values reaches the disk once.
    void changerPlusTard(const std::function<void(reglages::Reglages&)>& changement);
    void enregistrerEnAttente();

  private:
    void signalerLecture();
    void enregistrer(const reglages::Reglages& avant);
    bool mettreDeCote();

    Options options_;
    Avertissements& avertissements_;
    reglages::Lecture lu_;
    reglages::Reglages valeurs_;
    // What was on disk before the changes not written yet, while there are some.
    std::optional<reglages::Reglages> avantAttente_;
    // The file on disk holds what a rewrite would not give back: copied aside first.
    bool copierAvantDeRemplacer_ = false;
    // No regular file of the player's is at the name: the settings stay in memory.
    bool remplacable_ = true;
};
