/*
 * Gathers quads as six vertices each and draws every run of equal mode with one call. add drops
 * what the clip hides entirely and otherwise stores the whole quad with the clip in its vertices.
 * flush lets the Prepare callback set up the mode, then uploads and draws into whatever target is
 * bound, so pending quads have to be flushed before the target changes. The extent is gathered
 * separately and outlives a flush until takeExtent.
 */
#include "engine/gfx/quad_batch.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace engine {

namespace {

void floatAttribute(GLuint location, GLint size, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(CanvasVertex),
                          reinterpret_cast<void*>(offset));
}

void uintAttribute(GLuint location, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // The integer form passes all 32 bits of the packed colour unchanged; a float could not hold
    // each such value exactly.
    glVertexAttribIPointer(location, 1, GL_UNSIGNED_INT, sizeof(CanvasVertex),
                           reinterpret_cast<void*>(offset));
}

}  // namespace

void Extent::include(const Extent& other) {
    if (other.empty()) return;
    // Without this case the zeros of an empty box would count as a corner: including 100 to 120
    // would give 0 to 120.
    if (empty()) {
        *this = other;
        return;
    }
    left = std::min(left, other.left);
    top = std::min(top, other.top);
    right = std::max(right, other.right);
    bottom = std::max(bottom, other.bottom);
}

QuadBatch::QuadBatch(Prepare prepare)
    : prepare_(std::move(prepare)), vao_(gl::makeVertexArray()), buffer_(gl::makeBuffer()) {
    glBindVertexArray(vao_.id());
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.id());
    // The vertex array remembers buffer_ with each pointer, so flush can give the buffer new
    // storage without describing the attributes again.
    floatAttribute(0, 2, offsetof(CanvasVertex, position));
    floatAttribute(1, 2, offsetof(CanvasVertex, texel));
    floatAttribute(2, 4, offsetof(CanvasVertex, box));
    floatAttribute(3, 4, offsetof(CanvasVertex, gradient));
    floatAttribute(4, 3, offsetof(CanvasVertex, shape));
    floatAttribute(5, 4, offsetof(CanvasVertex, clip));
    uintAttribute(6, offsetof(CanvasVertex, color0));
    uintAttribute(7, offsetof(CanvasVertex, color1));
    glBindVertexArray(0);
}

void QuadBatch::add(std::uint32_t mode, const CanvasVertex& style, const RectF& area,
                    Vec2 texelOrigin) {
    const Extent clipped{std::max(area.x, clip_.x), std::max(area.y, clip_.y),
                         std::min(area.right(), clip_.z), std::min(area.bottom(), clip_.w)};
    if (clipped.empty()) return;
    // Has to come before mode_ changes, because flush passes mode_ to prepare_ for the quads
    // already waiting. A quad dropped above never breaks a run.
    if (mode != mode_) flush();
    mode_ = mode;
    // Two triangles, corners as offsets from the top-left.
    static constexpr float kCorners[6][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 0}, {1, 1}, {0, 1}};
    for (const auto& corner : kCorners) {
        CanvasVertex v = style;
        // For an area 10 wide with its texel origin at 5, the right corners get texel 15, which
        // keeps one texel per pixel.
        const Vec2 offset{corner[0] * area.width, corner[1] * area.height};
        v.position = area.origin() + offset;
        v.texel = texelOrigin + offset;
        v.clip = clip_;
        vertices_.push_back(v);
    }
    // Only the visible part counts, which keeps the box within the clip.
    extent_.include(clipped);
}

Extent QuadBatch::takeExtent() {
    return std::exchange(extent_, Extent{});
}

void QuadBatch::flush() {
    if (vertices_.empty()) return;
    prepare_(mode_);
    glBindVertexArray(vao_.id());
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.id());
    // Fresh storage each time, so the driver need not wait for the previous draw to finish.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(CanvasVertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    vertices_.clear();
}

}  // namespace engine
