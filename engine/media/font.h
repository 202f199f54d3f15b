#pragma once

// Finding fonts on the system (fontconfig) and opening them (FreeType). The FreeType face is
// handed out as is to the media layer's own code (rasterising glyphs, reading outlines for the
// extruded text), which includes FreeType's headers itself; users of this header need none.

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

// The values are the OpenType (CSS) weights, so fontconfig can map them for us.
enum class FontWeight { Regular = 400, Medium = 500, Semibold = 600, Bold = 700, Black = 900 };
enum class FontSlant { Regular, Italic };

struct FontSpec {
    std::string family;  // empty: the system's default sans-serif user-interface font
    float size = 12;     // in pixels, for rasterised text; extruded text is scaled to its box
    FontWeight weight = FontWeight::Regular;
    FontSlant slant = FontSlant::Regular;
    bool operator==(const FontSpec&) const = default;
};

// Thrown with a message a player can act on: which font or file, and what is wrong with it.
class FontError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// `"Arial" (Black Italic)`, or `the default sans-serif font (Regular)`, for messages.
std::string describeFont(const FontSpec& wanted);

// A face inside a font file. Collections (.ttc) and variable fonts hold several, told apart by
// the index, which is passed to FreeType unchanged.
struct FontLocation {
    std::filesystem::path file;
    long index = 0;
};

// A fontconfig configuration, loaded once and shared by every copy: loading it reads every font
// directory's cache (several milliseconds), so the game's text measurer, its canvas and its 3D
// letters look up their fonts in one. Lookups happen on one thread at a time.
class FontFinder {
  public:
    FontFinder();  // throws FontError when fontconfig cannot load its configuration
    ~FontFinder();
    FontFinder(const FontFinder&);
    FontFinder& operator=(const FontFinder&);
    FontFinder(FontFinder&&) noexcept;
    FontFinder& operator=(FontFinder&&) noexcept;

    // fontconfig's closest outline font to the one asked for whose file is there. fontconfig falls
    // back to any font it knows, so this throws FontError only when there is no usable font at all.
    FontLocation locate(const FontSpec& wanted) const;

  private:
    struct Config;
    std::shared_ptr<Config> config_;
};

// A one-off lookup with its own configuration; see FontFinder::locate.
std::filesystem::path findFontFile(const FontSpec& wanted);

// An open font face. Each face has its own FreeType library: FreeType objects are not safe to
// share between threads, and faces are opened rarely enough that the extra library is cheap.
class FontFace {
  public:
    // Throws FontError naming the file when it is missing or not a font FreeType can read.
    explicit FontFace(const std::filesystem::path& file, long index = 0);
    explicit FontFace(const FontLocation& location) : FontFace(location.file, location.index) {}
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;
    FontFace(FontFace&&) noexcept;
    FontFace& operator=(FontFace&&) noexcept;

    void setPixelSize(unsigned pixels);
    void setCharSize(float points, unsigned dpi = 72);

    FT_FaceRec_* handle() const { return face_.get(); }
    const std::filesystem::path& file() const { return file_; }

  private:
    struct LibraryDone {
        void operator()(FT_LibraryRec_* library) const;
    };
    struct FaceDone {
        void operator()(FT_FaceRec_* face) const;
    };

    std::filesystem::path file_;
    // Declared before the face so the face is released first.
    std::unique_ptr<FT_LibraryRec_, LibraryDone> library_;
    std::unique_ptr<FT_FaceRec_, FaceDone> face_;
};

}  // namespace engine
