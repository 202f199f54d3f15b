#include "app/preparatifs.h"

#include <cstdio>
#include <utility>

namespace {

// The taskbar's picture of the game. A game without it still plays: the window keeps the
// system's default.
std::optional<engine::Picture> lireIcone(const std::filesystem::path& assets) {
    try {
        return engine::loadPicture(assets / "icons" / "tubrix-128.png");
    } catch (const engine::PictureError& e) {
        std::fprintf(stderr, "Tubrix: %s\n", e.what());
        return std::nullopt;
    }
}

#ifdef __EMSCRIPTEN__
constexpr auto kAPart = std::launch::deferred;
#else
constexpr auto kAPart = std::launch::async;
#endif

}  // namespace

std::future<Preparatifs> preparer(std::filesystem::path assets) {
    return std::async(kAPart, [assets = std::move(assets)] {
        ImagesFormulaire images = ImagesFormulaire::charger(assets);
        std::optional<engine::Picture> icone = lireIcone(assets);
        return Preparatifs{std::move(images), std::move(icone), engine::FontFinder()};
    });
}
