#include <exception>

#include "app/game.h"

int main() {
    try {
        Jeu jeu({});
        jeu.executer();
        return 0;
    } catch (const std::exception& error) {
        engine::reportError("Tubrix", error.what());
        return 1;
    }
}
