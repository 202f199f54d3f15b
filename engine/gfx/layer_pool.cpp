/*
 * Hands out one frame-sized framebuffer per nesting depth, transparent each time it is opened.
 * open makes the layers still missing, binds the one asked for and clears the box noted in its
 * used extent, which drawn widens afterwards; drawing not reported there would survive into the
 * next group. resize has to set the size before the first open, because layers are made from the
 * stored width and height.
 */
#include "engine/gfx/layer_pool.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

LayerPool::Layer makeLayer(int width, int height) {
    LayerPool::Layer layer{gl::makeFramebuffer(), gl::makeTexture(), {}};
    glBindTexture(GL_TEXTURE_2D, layer.color.id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // GL's default minifying filter expects mipmaps, and without them the texture would be
    // incomplete for sampling.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, layer.framebuffer.id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, layer.color.id(),
                           0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("the graphics driver refused an overlay's offscreen target");
    // A new texture's content is undefined: all of it counts as used.
    layer.used = {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
    return layer;
}

}  // namespace

void LayerPool::resize(int width, int height) {
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    layers_.clear();
}

// Making a deeper layer can move the vector's storage, so a reference from an earlier open must
// not be kept across it.
const LayerPool::Layer& LayerPool::open(std::size_t depth) {
    while (layers_.size() <= depth) layers_.push_back(makeLayer(width_, height_));
    Layer& layer = layers_[depth];
    glBindFramebuffer(GL_FRAMEBUFFER, layer.framebuffer.id());
    clear(layer);
    return layer;
}

void LayerPool::clear(Layer& layer) const {
    if (layer.used.empty()) return;
    // Whole pixels around what was used, within the layer; GL counts rows from the bottom.
    const int left = std::max(static_cast<int>(std::floor(layer.used.left)), 0);
    const int top = std::max(static_cast<int>(std::floor(layer.used.top)), 0);
    const int right = std::min(static_cast<int>(std::ceil(layer.used.right)), width_);
    const int bottom = std::min(static_cast<int>(std::ceil(layer.used.bottom)), height_);
    // Reset before the early return, so a box wholly outside the layer is forgotten too.
    layer.used = {};
    if (right <= left || bottom <= top) return;
    glEnable(GL_SCISSOR_TEST);
    // In a layer 600 high, a box from row 20 to row 50 gives a scissor starting at 550, 30 high.
    glScissor(left, height_ - bottom, right - left, bottom - top);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace engine
