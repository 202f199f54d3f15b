#include "engine/gfx/layer_pool.h"

#include <stdexcept>

namespace engine {

namespace {

LayerPool::Layer makeLayer(int width, int height) {
    LayerPool::Layer layer{gl::makeFramebuffer(), gl::makeTexture()};
    glBindTexture(GL_TEXTURE_2D, layer.color.id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, layer.framebuffer.id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, layer.color.id(),
                           0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("the graphics driver refused an overlay's offscreen target");
    return layer;
}

}  // namespace

void LayerPool::resize(int width, int height) {
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    layers_.clear();
}

const LayerPool::Layer& LayerPool::at(std::size_t depth) {
    while (layers_.size() <= depth) layers_.push_back(makeLayer(width_, height_));
    return layers_[depth];
}

}  // namespace engine
