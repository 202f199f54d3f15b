// make-assets OUTPUT_DIR: draws the game's pictures into OUTPUT_DIR.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>

#include "drawings.h"
#include "engine/media/picture.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argc > 0 ? argv[0] : "make-assets");
        return 2;
    }
    const std::filesystem::path out = argv[1];

    struct Asset {
        const char* file;
        std::function<engine::Picture()> draw;
    };
    // Entries that need arguments are wrapped in lambdas, so the loop below can call each one the
    // same way; the paths are relative to OUTPUT_DIR.
    const Asset assets[] = {
        {"ball.png", make_assets::drawBall},
        {"chequer.png", make_assets::drawChequer},
        {"tunnel.png", make_assets::drawTunnel},
        {"title-card.png", [] { return make_assets::drawTitleCard("TUBRIX"); }},
        {"icons/tubrix-48.png", [] { return make_assets::drawIcon("TUBRIX", 48); }},
        {"icons/tubrix-128.png", [] { return make_assets::drawIcon("TUBRIX", 128); }},
        {"icons/tubrix-256.png", [] { return make_assets::drawIcon("TUBRIX", 256); }},
    };

    try {
        // Creates OUTPUT_DIR as well as its icons folder, and is no error when both exist already.
        std::filesystem::create_directories(out / "icons");
        // Each picture is saved before the next is drawn, so when no usable font is found the run
        // stops at the title card with the first three files already written.
        for (const Asset& asset : assets) engine::savePicture(asset.draw(), out / asset.file);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make-assets: %s\n", e.what());
        return 1;
    }
    return 0;
}
