// Finding a font file where there is no font matching of the system (a browser): the page
// ships the four faces of one sans-serif family, named by weight and slant. Any family asked
// for is drawn with it.

#include <system_error>

#include "engine/media/font.h"

namespace engine {

namespace {
// Where the page's data file puts the fonts.
constexpr const char* kFontFolder = "/fonts";
}  // namespace

struct FontFinder::Config {
    std::filesystem::path folder = kFontFolder;
};

FontFinder::FontFinder() : config_(std::make_shared<Config>()) {}
FontFinder::~FontFinder() = default;
FontFinder::FontFinder(const FontFinder&) = default;
FontFinder& FontFinder::operator=(const FontFinder&) = default;
FontFinder::FontFinder(FontFinder&&) noexcept = default;
FontFinder& FontFinder::operator=(FontFinder&&) noexcept = default;

FontLocation FontFinder::locate(const FontSpec& wanted) const {
    const bool bold = static_cast<int>(wanted.weight) >= static_cast<int>(FontWeight::Semibold);
    const bool italic = wanted.slant == FontSlant::Italic;
    const char* const names[2][2] = {{"DejaVuSans.ttf", "DejaVuSans-Oblique.ttf"},
                                     {"DejaVuSans-Bold.ttf", "DejaVuSans-BoldOblique.ttf"}};
    // The nearest face there is: the regular one stands in for a missing style.
    for (const char* name : {names[bold][italic], names[0][0]}) {
        std::error_code error;
        const auto file = config_->folder / name;
        if (std::filesystem::is_regular_file(file, error)) return {file, 0};
    }
    throw FontError("no font could be found for " + describeFont(wanted) + " in " +
                    config_->folder.string());
}

std::filesystem::path findFontFile(const FontSpec& wanted) {
    return FontFinder().locate(wanted).file;
}

}  // namespace engine
