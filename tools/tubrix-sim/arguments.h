#pragma once

// Reading a script line's words, with errors that say what was expected.

#include <stdexcept>
#include <string>
#include <vector>

namespace sim {

// An error in one script line: reported with its line number, and the run goes on.
class ErreurLigne : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

std::vector<std::string> mots(const std::string& ligne);
// What follows the command word and the blanks after it, so an argument may hold spaces.
std::string resteApresCommande(const std::string& ligne);
// Throws unless the line holds the command and exactly `count` more words.
void arguments(const std::vector<std::string>& m, std::size_t count, const char* usage);
// Throws unless the line holds the command and `min` to `max` more words.
void arguments(const std::vector<std::string>& m, std::size_t min, std::size_t max,
               const char* usage);
long entier(const std::string& texte, long min, long max, const char* quoi);
double reel(const std::string& texte, double min, double max, const char* quoi);

}  // namespace sim
