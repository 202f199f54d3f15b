#include "engine/media/text_mesh.h"

#include <GL/glu.h>
#include <ft2build.h>

#include "engine/media/utf8.h"
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <limits>
#include <memory>
#include <new>
#include <stdexcept>
#include <vector>

// GLU's callbacks carry the platform's calling convention; Linux has none.
#ifndef CALLBACK
#define CALLBACK
#endif

namespace engine {

namespace {

using DVec2 = glm::dvec2;
using Contour = std::vector<DVec2>;  // closed: the last point joins the first

// A glyph's contours, placed on the line, still in font units with y up.
struct PlacedGlyph {
    std::vector<Contour> contours;
    bool filledOnLeft = false;  // PostScript orientation; TrueType fills to the right
};

// The segment count comes from Wang's bound on how far a Bezier curve strays from the polyline
// through n evenly spaced parameters, so flat curves take one segment and round ones a few.
constexpr int kMaxCurveSegments = 64;

int curveSegments(double degreeFactor, double secondDifference, double tolerance) {
    const double n = std::ceil(std::sqrt(degreeFactor * secondDifference / tolerance));
    return static_cast<int>(std::clamp(n, 1.0, double{kMaxCurveSegments}));
}

class Flattener {
  public:
    explicit Flattener(double tolerance) : tolerance_(tolerance) {}

    std::vector<Contour> take() {
        for (Contour& contour : contours_)
            if (contour.size() > 1 && contour.back() == contour.front()) contour.pop_back();
        std::erase_if(contours_, [](const Contour& c) { return c.size() < 3; });
        return std::move(contours_);
    }

    void moveTo(DVec2 p) {
        contours_.emplace_back();
        add(p);
    }

    void lineTo(DVec2 p) { add(p); }

    void conicTo(DVec2 c, DVec2 p) {
        const DVec2 p0 = current_;
        const int n = curveSegments(2.0 / 8.0, glm::length(p0 - 2.0 * c + p), tolerance_);
        for (int i = 1; i <= n; ++i) {
            const double t = double(i) / n, s = 1.0 - t;
            add(s * s * p0 + 2.0 * s * t * c + t * t * p);
        }
    }

    void cubicTo(DVec2 c1, DVec2 c2, DVec2 p) {
        const DVec2 p0 = current_;
        const double bend =
            std::max(glm::length(p0 - 2.0 * c1 + c2), glm::length(c1 - 2.0 * c2 + p));
        const int n = curveSegments(6.0 / 8.0, bend, tolerance_);
        for (int i = 1; i <= n; ++i) {
            const double t = double(i) / n, s = 1.0 - t;
            add(s * s * s * p0 + 3.0 * s * s * t * c1 + 3.0 * s * t * t * c2 + t * t * t * p);
        }
    }

  private:
    void add(DVec2 p) {
        if (contours_.empty()) contours_.emplace_back();
        Contour& contour = contours_.back();
        // Repeated points would give shaft quads with no direction to face.
        if (contour.empty() || contour.back() != p) contour.push_back(p);
        current_ = p;
    }

    double tolerance_;
    std::vector<Contour> contours_;
    DVec2 current_{0.0};
};

DVec2 toVec(const FT_Vector* v) {
    return {double(v->x), double(v->y)};
}
Flattener& flattener(void* user) {
    return *static_cast<Flattener*>(user);
}

int onMoveTo(const FT_Vector* to, void* user) {
    flattener(user).moveTo(toVec(to));
    return 0;
}
int onLineTo(const FT_Vector* to, void* user) {
    flattener(user).lineTo(toVec(to));
    return 0;
}
int onConicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
    flattener(user).conicTo(toVec(control), toVec(to));
    return 0;
}
int onCubicTo(const FT_Vector* control1, const FT_Vector* control2, const FT_Vector* to,
              void* user) {
    flattener(user).cubicTo(toVec(control1), toVec(control2), toVec(to));
    return 0;
}

bool fillsOnLeft(FT_Outline* outline) {
    switch (FT_Outline_Get_Orientation(outline)) {
        case FT_ORIENTATION_POSTSCRIPT:
            return true;
        case FT_ORIENTATION_TRUETYPE:
            return false;
        default:
            return (outline->flags & FT_OUTLINE_REVERSE_FILL) != 0;
    }
}

std::vector<PlacedGlyph> layOut(const std::string& utf8Text, FT_Face face, double tolerance) {
    std::vector<PlacedGlyph> glyphs;
    FT_Outline_Funcs funcs{};
    funcs.move_to = onMoveTo;
    funcs.line_to = onLineTo;
    funcs.conic_to = onConicTo;
    funcs.cubic_to = onCubicTo;

    double pen = 0.0;
    FT_UInt previous = 0;
    for (char32_t code : decodeUtf8(utf8Text)) {
        // One line only: breaks and tabs keep words apart but start nothing new.
        if (code == '\t' || code == '\n' || code == '\r') code = ' ';
        if (code < 0x20 || code == 0x7F) continue;
        const FT_UInt index = FT_Get_Char_Index(face, code);
        if (index == 0) continue;
        // Font units, unhinted: the mesh does not depend on any size a rasteriser set on the
        // face, and hinting is meant for pixels.
        if (FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING))
            continue;
        if (previous != 0 && FT_HAS_KERNING(face)) {
            FT_Vector kerning{};
            if (FT_Get_Kerning(face, previous, index, FT_KERNING_UNSCALED, &kerning) == 0)
                pen += double(kerning.x);
        }
        previous = index;

        FT_GlyphSlot slot = face->glyph;
        if (slot->format == FT_GLYPH_FORMAT_OUTLINE && slot->outline.n_contours > 0) {
            Flattener flat(tolerance);
            if (FT_Outline_Decompose(&slot->outline, &funcs, &flat) == 0) {
                PlacedGlyph glyph;
                glyph.contours = flat.take();
                glyph.filledOnLeft = fillsOnLeft(&slot->outline);
                for (Contour& contour : glyph.contours)
                    for (DVec2& p : contour) p.x += pen;
                if (!glyph.contours.empty()) glyphs.push_back(std::move(glyph));
            }
        }
        pen += double(slot->advance.x);
    }
    return glyphs;
}

// --- Caps: the GLU tessellator turns the contours into triangles -------------------------------

struct TessVertex {
    GLdouble xyz[3];
    std::uint32_t index;
};

struct TessRun {
    std::deque<TessVertex> vertices;  // GLU keeps pointers to these until the polygon ends
    std::vector<std::uint32_t> triangles;
    bool failed = false;
};

TessRun& run(void* data) {
    return *static_cast<TessRun*>(data);
}

void CALLBACK onTessBegin(GLenum type, void* data) {
    // With an edge-flag callback GLU promises plain triangles; anything else is not handled.
    if (type != GL_TRIANGLES) run(data).failed = true;
}

void CALLBACK onTessVertex(void* vertex, void* data) {
    try {
        run(data).triangles.push_back(static_cast<TessVertex*>(vertex)->index);
    } catch (...) {  // no exception may cross GLU's C frames
        run(data).failed = true;
    }
}

void CALLBACK onTessEdgeFlag(GLboolean, void*) {}

void CALLBACK onTessCombine(GLdouble coords[3], void* neighbours[4], GLfloat[4], void** out,
                            void* data) {
    TessRun& r = run(data);
    try {
        const auto index = static_cast<std::uint32_t>(r.vertices.size());
        r.vertices.push_back({{coords[0], coords[1], coords[2]}, index});
        *out = &r.vertices.back();
    } catch (...) {
        r.failed = true;
        *out = neighbours[0];
    }
}

void CALLBACK onTessError(GLenum, void* data) {
    run(data).failed = true;
}

template <typename F>
_GLUfuncptr glu(F* f) {
    return reinterpret_cast<_GLUfuncptr>(f);
}

class Tessellator {
  public:
    Tessellator() : tess_(gluNewTess()) {
        if (!tess_) throw std::bad_alloc();
        GLUtesselator* t = tess_.get();
        gluTessCallback(t, GLU_TESS_BEGIN_DATA, glu(onTessBegin));
        gluTessCallback(t, GLU_TESS_VERTEX_DATA, glu(onTessVertex));
        gluTessCallback(t, GLU_TESS_EDGE_FLAG_DATA, glu(onTessEdgeFlag));
        gluTessCallback(t, GLU_TESS_COMBINE_DATA, glu(onTessCombine));
        gluTessCallback(t, GLU_TESS_ERROR_DATA, glu(onTessError));
        // Overlapping contours (accents, joined strokes) must fill once, not cancel out.
        gluTessProperty(t, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_NONZERO);
        gluTessNormal(t, 0.0, 0.0, 1.0);
    }

    // Fills `run` with the points (contour points first, then any GLU added where contours
    // cross) and triangles over them; run.failed tells whether they can be used.
    void fill(const std::vector<Contour>& contours, TessRun& r) {
        for (const Contour& contour : contours)
            for (DVec2 p : contour)
                r.vertices.push_back({{p.x, p.y, 0.0}, std::uint32_t(r.vertices.size())});
        GLUtesselator* t = tess_.get();
        gluTessBeginPolygon(t, &r);
        std::size_t at = 0;
        for (const Contour& contour : contours) {
            gluTessBeginContour(t);
            for (std::size_t i = 0; i < contour.size(); ++i, ++at) {
                TessVertex& v = r.vertices[at];
                gluTessVertex(t, v.xyz, &v);
            }
            gluTessEndContour(t);
        }
        gluTessEndPolygon(t);
        if (r.triangles.size() % 3 != 0) r.failed = true;
    }

  private:
    struct Done {
        void operator()(GLUtesselator* t) const { gluDeleteTess(t); }
    };
    std::unique_ptr<GLUtesselator, Done> tess_;
};

// --- The mesh ----------------------------------------------------------------------------------

struct Frame {
    DVec2 inkCentre;
    double scale;
    Vec3 box;

    // Font units (y up) to the box (y down), centred on the ink.
    DVec2 place(DVec2 p) const {
        return {(p.x - inkCentre.x) * scale, -(p.y - inkCentre.y) * scale};
    }
    Vec2 capUv(Vec2 p) const { return {(p.x + box.x / 2) / box.x, (p.y + box.y / 2) / box.y}; }
};

double cross(Vec2 a, Vec2 b) {
    return double(a.x) * b.y - double(a.y) * b.x;
}

class MeshBuilder {
  public:
    MeshBuilder(const Frame& frame) : frame_(frame) {
        mesh_.primitive = Primitive::Triangles;
        mesh_.closed = true;
        mesh_.parts = {
            {MaterialSlot::Front, {}}, {MaterialSlot::Back, {}}, {MaterialSlot::Shaft, {}}};
    }

    void addGlyph(const PlacedGlyph& glyph, Tessellator& tessellator) {
        std::vector<Contour> placed = glyph.contours;
        for (Contour& contour : placed)
            for (DVec2& p : contour) p = frame_.place(p);
        addCaps(placed, tessellator);
        if (frame_.box.z > 0) {
            for (std::size_t c = 0; c < placed.size(); ++c)
                addShaft(glyph.contours[c], placed[c], glyph.filledOnLeft);
        }
    }

    Mesh take() { return std::move(mesh_); }

  private:
    std::uint32_t addVertex(Vec3 position, Vec3 normal, Vec2 uv) {
        mesh_.vertices.push_back({position, normal, uv});
        return static_cast<std::uint32_t>(mesh_.vertices.size() - 1);
    }

    void addCaps(const std::vector<Contour>& contours, Tessellator& tessellator) {
        TessRun r;
        tessellator.fill(contours, r);
        if (r.failed) return;  // a glyph without caps beats no text at all

        const float front = -frame_.box.z / 2, back = frame_.box.z / 2;
        const auto base = static_cast<std::uint32_t>(mesh_.vertices.size());
        const auto count = static_cast<std::uint32_t>(r.vertices.size());
        std::vector<Vec2> points;
        points.reserve(count);
        for (const TessVertex& v : r.vertices) points.emplace_back(v.xyz[0], v.xyz[1]);
        for (Vec2 p : points) addVertex({p, front}, {0, 0, -1}, frame_.capUv(p));
        for (Vec2 p : points) addVertex({p, back}, {0, 0, 1}, frame_.capUv(p));

        // GLU's own orientation depends on the contours' direction, which differs between font
        // formats, so each triangle is put right here. Slivers that float rounding flattened
        // are dropped: they would only give the renderer degenerate normals.
        const double sliver = 1e-9 * double(frame_.box.x) * double(frame_.box.y);
        auto& frontIndices = mesh_.parts[0].indices;
        auto& backIndices = mesh_.parts[1].indices;
        for (std::size_t i = 0; i < r.triangles.size(); i += 3) {
            std::uint32_t a = r.triangles[i], b = r.triangles[i + 1], c = r.triangles[i + 2];
            const double area = cross(points[b] - points[a], points[c] - points[a]);
            if (std::abs(area) <= sliver) continue;
            if (area > 0) std::swap(b, c);  // now negative in x, y: CCW seen from -z
            frontIndices.insert(frontIndices.end(), {base + a, base + b, base + c});
            backIndices.insert(backIndices.end(),
                               {base + count + a, base + count + c, base + count + b});
        }
    }

    // `font` is the contour in font units, where the fill side is known; `placed` the same
    // points in the box.
    void addShaft(const Contour& font, const Contour& placed, bool filledOnLeft) {
        const std::size_t n = placed.size();
        std::vector<double> along(n + 1, 0.0);
        for (std::size_t i = 0; i < n; ++i)
            along[i + 1] = along[i] + glm::length(placed[(i + 1) % n] - placed[i]);
        const double total = along[n];
        if (total <= 0) return;

        const float front = -frame_.box.z / 2, back = frame_.box.z / 2;
        auto& indices = mesh_.parts[2].indices;
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t j = (i + 1) % n;
            const DVec2 d = font[j] - font[i];
            // Outward is away from the filled side; the y flip then mirrors it with the points.
            const DVec2 out = filledOnLeft ? DVec2(d.y, -d.x) : DVec2(-d.y, d.x);
            const double length = glm::length(out);
            if (length == 0) continue;
            const Vec3 normal(float(out.x / length), float(-out.y / length), 0.0f);

            const Vec2 a(placed[i]), b(placed[j]);
            const float ua = float(along[i] / total), ub = float(along[i + 1] / total);
            const std::uint32_t af = addVertex({a, front}, normal, {ua, 0});
            const std::uint32_t bf = addVertex({b, front}, normal, {ub, 0});
            const std::uint32_t bb = addVertex({b, back}, normal, {ub, 1});
            const std::uint32_t ab = addVertex({a, back}, normal, {ua, 1});
            // (a, b, b') turns about (dy, -dx) in x, y: CCW from outside when that is outward.
            const Vec2 step = b - a;
            if (double(step.y) * normal.x - double(step.x) * normal.y > 0)
                indices.insert(indices.end(), {af, bf, bb, af, bb, ab});
            else
                indices.insert(indices.end(), {af, bb, bf, af, ab, bb});
        }
    }

    Frame frame_;
    Mesh mesh_;
};

Mesh emptyMesh() {
    Mesh mesh;
    mesh.primitive = Primitive::Triangles;
    mesh.closed = true;
    mesh.parts = {{MaterialSlot::Front, {}}, {MaterialSlot::Back, {}}, {MaterialSlot::Shaft, {}}};
    return mesh;
}

void checkArguments(Vec3 box, float flatness) {
    const auto positive = [](float v) { return std::isfinite(v) && v > 0; };
    if (!positive(box.x) || !positive(box.y) || !std::isfinite(box.z) || box.z < 0)
        throw std::invalid_argument(
            "a text's box needs a width and a height and no negative depth");
    if (!positive(flatness)) throw std::invalid_argument("a text's flatness must be above zero");
}

}  // namespace

Mesh buildExtrudedText(const std::string& utf8Text, const FontSpec& font, Vec3 box,
                       float flatness) {
    checkArguments(box, flatness);
    if (utf8Text.empty()) return emptyMesh();
    FontFace face(FontFinder().locate(font));
    return buildExtrudedText(utf8Text, face, box, flatness);
}

Mesh buildExtrudedText(const std::string& utf8Text, FontFace& face, Vec3 box, float flatness) {
    checkArguments(box, flatness);
    FT_Face ft = face.handle();
    if (!ft || !FT_IS_SCALABLE(ft))
        throw FontError("the font \"" + face.file().string() +
                        "\" has no outlines, so it cannot be made into solid text");

    const double em = ft->units_per_EM > 0 ? double(ft->units_per_EM) : 1000.0;
    const std::vector<PlacedGlyph> glyphs = layOut(utf8Text, ft, double(flatness) * em / 500.0);

    DVec2 low(std::numeric_limits<double>::max()), high(std::numeric_limits<double>::lowest());
    for (const PlacedGlyph& glyph : glyphs)
        for (const Contour& contour : glyph.contours)
            for (DVec2 p : contour) low = glm::min(low, p), high = glm::max(high, p);
    const DVec2 ink = high - low;
    if (glyphs.empty() || (ink.x <= 0 && ink.y <= 0)) return emptyMesh();

    double scale = ink.y > 0 ? 0.8 * box.y / ink.y : std::numeric_limits<double>::infinity();
    if (ink.x * scale > box.x) scale = box.x / ink.x;
    const Frame frame{(low + high) / 2.0, scale, box};

    MeshBuilder builder(frame);
    Tessellator tessellator;
    for (const PlacedGlyph& glyph : glyphs) builder.addGlyph(glyph, tessellator);
    return builder.take();
}

}  // namespace engine
