#pragma once

// Text as a solid: the glyph outlines of a font, extruded along z.

#include <string>

#include "engine/math/math.h"
#include "engine/media/font.h"
#include "engine/media/mesh.h"

namespace engine {

// One line of UTF-8 text, centred in a box of box.x by box.y by box.z around the origin and
// scaled so its ink is 0.8 * box.y high, or box.x wide when that height would not fit. Only the
// ink counts: "ace" comes out as tall as "Tubrix". The font's size is ignored.
//
// The front face lies at z = -box.z / 2 facing -z (towards a camera looking along +z), the back
// at z = +box.z / 2 facing +z, and the text reads left to right, upright, from the front. Parts
// are Front, Back and Shaft, in that order; empty text, or text with no ink, leaves them empty.
//
// Winding: every triangle is counter-clockwise seen from the side its normal points to, so
// culling back faces with glFrontFace(GL_CCW) keeps the outside of the solid. As stored in x, y
// (y down), a front triangle therefore has a negative signed area and a back triangle a
// positive one.
//
// UVs: caps map the box's x, y onto 0..1; the shaft runs u along each contour (0..1 once
// round) and v from the front (0) to the back (1).
//
// `flatness` is how far the straight segments may stray from the curves, in 1/500ths of the
// font's em: smaller is smoother and costs more triangles.
//
// Throws FontError when the font cannot be found or opened or has no outlines, and
// std::invalid_argument for a box without width or height (or with a negative depth) or a
// flatness that is not positive.
Mesh buildExtrudedText(const std::string& utf8Text, const FontSpec& font, Vec3 box,
                       float flatness = 1.0f);

// The same with a face already open. Its size is left alone; its glyph slot is overwritten.
Mesh buildExtrudedText(const std::string& utf8Text, FontFace& face, Vec3 box,
                       float flatness = 1.0f);

}  // namespace engine
