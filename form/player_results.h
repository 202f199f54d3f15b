#pragma once

// The player's results file as the game keeps it: where it lies, the lines and encoding it was
// read with (so a rewrite gives back every line it did not change, byte for byte), whether it
// could be read whole (if not, it is copied aside before its first rewrite), and what the
// player is told about it. Which result is a record is the game's rule, not this file's.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/files/atomic_file.h"
#include "engine/files/documents.h"
#include "form/results_file.h"
#include "form/warnings.h"

class ResultatsJoueur {
  public:
    struct Options {
        // The folder the file lives in; unset: the user's documents folder, as `environnement`
        // says (unset: the process's own environment).
        std::optional<std::filesystem::path> documents;
        engine::Environment environnement;
        // The system's code page, for files without a byte-order mark; empty: the locale's.
        std::string codeset;
        // Told after the file was written whole.
        std::function<void()> ecrits;
        // The time now on the file system's clock, to tell what a killed save left behind from
        // a save under way. Unset: nothing is cleared away.
        std::function<std::filesystem::file_time_type()> heureFichiers;
    };

    // `avertissements` must outlive this.
    ResultatsJoueur(Options options, Avertissements& avertissements);

    // The file's full path; empty when there is no usable home folder, and then the results
    // stay in memory for the run. Tells the player when the desktop's list of folders could
    // not be read.
    std::string chemin();
    // The entries of the file at `chemin` (none when it is missing or unreadable), after the
    // temporary files a killed save left beside it are cleared away.
    std::vector<std::string> charger(const std::string& chemin);
    // Replaces the file at `chemin` with `entrees` merged with what the file holds now (a
    // second copy of the game may have written since), atomically, and returns the merged
    // list. A failure keeps the list in memory and tells the player; the next record tries
    // again.
    std::vector<std::string> enregistrer(const std::string& chemin,
                                         const std::vector<std::string>& entrees);

  private:
    void signalerListeDesDossiers(const engine::DocumentsLookup& trouve);
    // What the file holds now, merged into `entrees`; the read becomes the one written back.
    std::vector<std::string> relire(const std::string& chemin,
                                    const std::vector<std::string>& entrees);
    void signalerLecture(const std::string& chemin, std::size_t entrees);
    bool mettreDeCote(const std::string& chemin);
    void signalerEcriture(const std::string& chemin, const engine::FileError& e);
    std::string codeset() const;

    Options options_;
    Avertissements& avertissements_;
    resultats::Lecture lu_;
    // The file on disk is more than a rewrite gives back (it could not be read whole, or its
    // encoding was told without its mark): it is copied aside before it is first replaced.
    bool copierAvantDeRemplacer_ = false;
};
