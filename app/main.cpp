#include <clocale>
#include <exception>

#include "app/game.h"

int main() {
    // The results file without a byte-order mark is in the system's code page; only the
    // character type is taken from the locale, so numbers keep their decimal point.
    std::setlocale(LC_CTYPE, "");
    try {
        Jeu jeu({});
        jeu.executer();
        return 0;
    } catch (const std::exception& error) {
        engine::reportError("Tubrix", error.what());
        return 1;
    }
}
