#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <system_error>
#include <utility>

#include "engine/files/regular_file.h"
#include "engine/media/font.h"

namespace engine {

namespace {

const char* weightName(FontWeight weight) {
    switch (weight) {
        case FontWeight::Regular:
            return "Regular";
        case FontWeight::Medium:
            return "Medium";
        case FontWeight::Semibold:
            return "Semibold";
        case FontWeight::Bold:
            return "Bold";
        case FontWeight::Black:
            return "Black";
    }
    return "Regular";
}

std::string quoted(const std::filesystem::path& file) {
    return "\"" + file.string() + "\"";
}

// Debian's FreeType is built without error strings, so the common failures are told here.
std::string freetypeReason(FT_Error error) {
    if (const char* text = FT_Error_String(error)) return text;
    switch (error) {
        case FT_Err_Cannot_Open_Resource:
            return "it is missing or cannot be read";
        case FT_Err_Unknown_File_Format:
            return "it is not a font file FreeType can read";
        case FT_Err_Invalid_File_Format:
            return "the file is damaged";
        case FT_Err_Invalid_Argument:
            return "the face index is out of range";
        case FT_Err_Out_Of_Memory:
            return "out of memory";
        default:
            return "FreeType error " + std::to_string(error);
    }
}

}  // namespace

std::string describeFont(const FontSpec& wanted) {
    std::string style = weightName(wanted.weight);
    if (wanted.slant == FontSlant::Italic)
        style = wanted.weight == FontWeight::Regular ? "Italic" : style + " Italic";
    std::string name =
        wanted.family.empty() ? "the default sans-serif font" : "\"" + wanted.family + "\"";
    return name + " (" + style + ")";
}

void FontFace::LibraryDone::operator()(FT_Library library) const {
    FT_Done_FreeType(library);
}
void FontFace::FaceDone::operator()(FT_Face face) const {
    FT_Done_Face(face);
}

FontFace::FontFace(const std::filesystem::path& file, long index) : file_(file) {
    FT_Library library = nullptr;
    if (FT_Error error = FT_Init_FreeType(&library))
        throw FontError("cannot open the font file " + quoted(file) +
                        ": the font library failed to start (" + freetypeReason(error) + ")");
    library_.reset(library);
    // FreeType opens the file as it comes, and a FIFO put where a font was found would block the
    // game: what is there is first opened as a regular file, without waiting. FreeType then
    // maps the file, so that reading a glyph's advance as text is laid out costs no call.
    ReadEnding why = ReadEnding::Whole;
    int openError = 0;
    if (!openRegularFile(file, why, openError))
        throw FontError("cannot open the font file " + quoted(file) + ": " +
                        freetypeReason(FT_Err_Cannot_Open_Resource));
    FT_Face face = nullptr;
    if (FT_Error error = FT_New_Face(library, file.c_str(), index, &face))
        throw FontError("cannot open the font file " + quoted(file) + ": " + freetypeReason(error));
    face_.reset(face);
}

FontFace::~FontFace() = default;

FontFace::FontFace(FontFace&& other) noexcept
    : file_(std::move(other.file_)),
      library_(std::move(other.library_)),
      face_(std::move(other.face_)) {}

FontFace& FontFace::operator=(FontFace&& other) noexcept {
    if (this != &other) {
        // The face must go before the library that owns it; member-wise assignment would
        // release the library first.
        face_.reset();
        library_ = std::move(other.library_);
        face_ = std::move(other.face_);
        file_ = std::move(other.file_);
    }
    return *this;
}

void FontFace::setPixelSize(unsigned pixels) {
    if (FT_Error error = FT_Set_Pixel_Sizes(face_.get(), 0, pixels))
        throw FontError("the font " + quoted(file_) + " cannot be drawn at " +
                        std::to_string(pixels) + " pixels: " + freetypeReason(error));
}

void FontFace::setCharSize(float points, unsigned dpi) {
    const auto size = static_cast<FT_F26Dot6>(std::lround(points * 64.0f));
    if (FT_Error error = FT_Set_Char_Size(face_.get(), 0, size, dpi, dpi))
        throw FontError("the font " + quoted(file_) + " cannot be drawn at " +
                        std::to_string(points) + " points: " + freetypeReason(error));
}

}  // namespace engine
