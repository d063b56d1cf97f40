#include "engine/render/render_texture.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <variant>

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
    : canvas_(Texture::canvas(Size{canvasSide(size.width), canvasSide(size.height)})) {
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
    // What the file decodes to, which packs to the same file: one copy of the pixels serves both the
    // writer and a sprite made from the file in the next steps, as a photo's often is. That sprite
    // shows them at once rather than wait for the file and decode it, and so does a new context until
    // the file is written.
    const auto pixels = std::make_shared<const AnyImage>(readBack(read(), channels));
    std::function<void(const std::string&)> written;
    if (!path.empty()) written = pictureCache().keepWhileWriting(path, Texture::ofPixels(pixels, path));
    // Packing the pixels takes longer than a frame, and is done beside the game.
    auto pack = [image = std::shared_ptr<const Image>(pixels, &std::get<Image>(*pixels)),
                 channels]() mutable {
        std::string bytes = encodePng(*image, channels);
        image.reset();
        return bytes;
    };
    return files().writeSoon(path, std::move(pack), std::move(written));
}

}  // namespace engine
