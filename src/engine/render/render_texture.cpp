#include "engine/render/render_texture.h"

#include <algorithm>
#include <cmath>

#include "engine/render/picture_cache.h"
#include "engine/render/renderer.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

float canvasSide(float wanted) {
    return wanted >= 1 ? std::min<float>(std::floor(wanted), kMaxImageSide) : 1;
}

}  // namespace

RenderTexture::RenderTexture(Size size)
    : canvas_(std::make_shared<Texture>(Size{canvasSide(size.width), canvasSide(size.height)})) {
    setPicture(Picture(canvas_));
}

void RenderTexture::paint(Node& node, const Affine& parentToCanvas) {
    renderer().drawInto(*canvas_, node, parentToCanvas);
}

void RenderTexture::clear(Color color) {
    renderer().clear(*canvas_, color);
}

Image RenderTexture::read() const {
    return renderer().read(*canvas_);
}

bool RenderTexture::save(const std::string& name, Channels channels) const {
    const std::string path = files().writablePath(name);
    pictureCache().forget(path);
    // Packing the pixels takes longer than a frame, and is done beside the game.
    return files().writeSoon(path, [image = read(), channels] { return encodePng(image, channels); });
}

}  // namespace engine
