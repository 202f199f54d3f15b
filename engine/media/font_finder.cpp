// Finding a font file by fontconfig, the system's own font matching.

#include <fontconfig/fontconfig.h>

#include <system_error>

#include "engine/media/font.h"

namespace engine {

namespace {

constexpr const char* kInstallHint = "install a sans-serif font such as fonts-dejavu-core";

struct PatternDone {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDone>;

struct FontSetDone {
    void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};
using FontSet = std::unique_ptr<FcFontSet, FontSetDone>;

}  // namespace

struct FontFinder::Config {
    struct Done {
        void operator()(FcConfig* loaded) const { FcConfigDestroy(loaded); }
    };
    std::unique_ptr<FcConfig, Done> config;
};

FontFinder::FontFinder() : config_(std::make_shared<Config>()) {
    // The configuration returned belongs to the caller and is not made fontconfig's current one,
    // so it has to be passed to each lookup and destroyed with the last copy of the finder.
    config_->config.reset(FcInitLoadConfigAndFonts());
    if (!config_->config)
        throw FontError("the font configuration (fontconfig) could not be loaded; " +
                        std::string(kInstallHint));
}

FontFinder::~FontFinder() = default;
FontFinder::FontFinder(const FontFinder&) = default;
FontFinder& FontFinder::operator=(const FontFinder&) = default;
// A moved-from finder holds no configuration, so locate() must not be called on it until it is
// assigned another.
FontFinder::FontFinder(FontFinder&&) noexcept = default;
FontFinder& FontFinder::operator=(FontFinder&&) noexcept = default;

FontLocation FontFinder::locate(const FontSpec& wanted) const {
    FcConfig* config = config_->config.get();
    Pattern pattern(FcPatternCreate());
    if (!pattern) throw FontError("out of memory while looking for " + describeFont(wanted));
    const std::string family = wanted.family.empty() ? "sans-serif" : wanted.family;
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    // fontconfig has its own weight scale: 400 becomes 80 and 700 becomes 200.
    FcPatternAddInteger(pattern.get(), FC_WEIGHT,
                        FcWeightFromOpenType(static_cast<int>(wanted.weight)));
    FcPatternAddInteger(pattern.get(), FC_SLANT,
                        wanted.slant == FontSlant::Italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern.get(), FC_OUTLINE, FcTrue);
    // Sorting expects both substitutions first: the configuration's rules, which expand aliases
    // such as sans-serif, then defaults for whatever is still unset.
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());

    // The sorted list rather than the single best match: a bitmap-only font, or one whose file
    // was removed after fontconfig cached it, should give way to the next best.
    FcResult result = FcResultNoMatch;
    FontSet fonts(FcFontSort(config, pattern.get(), FcTrue, nullptr, &result));
    if (fonts) {
        for (int i = 0; i < fonts->nfont; ++i) {
            const FcPattern* font = fonts->fonts[i];
            FcBool outline = FcFalse;
            FcChar8* file = nullptr;
            int index = 0;
            // Asking for an outline in the pattern only ranks fonts and excludes none, so each
            // candidate is checked again.
            if (FcPatternGetBool(font, FC_OUTLINE, 0, &outline) != FcResultMatch || !outline)
                continue;
            if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) continue;
            if (FcPatternGetInteger(font, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
            // The file name is owned by the font set, so it is copied into the path before the set
            // is freed on return.
            std::filesystem::path path(reinterpret_cast<const char*>(file));
            std::error_code error;
            // With an error code a failed check gives false instead of throwing, and the search
            // moves on to the next font.
            if (std::filesystem::is_regular_file(path, error)) return {path, index};
        }
    }
    // Reached when sorting gave no list as well as when every candidate was passed over.
    throw FontError("no font could be found for " + describeFont(wanted) + "; " + kInstallHint);
}

// The face index is dropped, so for a collection the caller does not learn which face matched.
std::filesystem::path findFontFile(const FontSpec& wanted) {
    return FontFinder().locate(wanted).file;
}

}  // namespace engine
