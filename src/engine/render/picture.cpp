/*
 * Finds pictures by name and makes parts of them that share the texture. `loadPicture` tries the
 * frames set by `nameFrame` first, then has `pictureCache` load the file found for the name. The
 * frame table holds its pictures, and so their textures, until the name is ended or given to
 * another picture.
 */
#include "engine/render/picture.h"

#include <map>

#include "engine/core/log.h"
#include "engine/render/picture_cache.h"
#include "engine/render/texture.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

// `std::less<>` lets a `string_view` be looked up without building a string.
std::map<std::string, Picture, std::less<>>& frames() {
    static std::map<std::string, Picture, std::less<>> frames;
    return frames;
}

}  // namespace

Picture::Picture(std::shared_ptr<Texture> texture) : texture_(std::move(texture)) {
    if (texture_) region_ = {0, 0, texture_->size().width, texture_->size().height};
}

// An empty image becomes a null texture, so `isEmpty` is true of the picture.
Picture::Picture(Image image)
    : Picture(image.isEmpty() ? nullptr
                              : Texture::ofPixels(std::make_shared<const AnyImage>(std::move(image)))) {}

// Parts nest: a box at x 10 of a piece that starts at x 30 starts at x 40 of the texture. The box
// is not clipped to this picture.
Picture Picture::part(const Rect& box) const {
    Picture piece = *this;
    piece.region_ = {region_.x + box.x, region_.y + box.y, box.width, box.height};
    return piece;
}

Picture loadPicture(std::string_view name) {
    if (name.empty()) return {};
    if (const auto frame = frames().find(name); frame != frames().end()) return frame->second;
    const std::string path = files().find(name);
    if (path.empty()) {
        reportMissingFile(name);
        return {};
    }
    // The cache gives null for a damaged file, which makes an empty picture.
    return Picture(pictureCache().load(path));
}

void surveyPictureAhead(std::string_view name) {
    // Named frames are not consulted here, only files.
    const std::string path = files().find(name);
    if (path.empty()) return reportMissingFile(name);
    if (std::optional<std::string> bytes = files().read(path)) Texture::surveyAhead(std::move(*bytes));
}

void nameFrame(std::string name, Picture picture) {
    if (picture.isEmpty()) {
        frames().erase(name);
    } else {
        frames()[std::move(name)] = std::move(picture);
    }
}

bool hasFrame(std::string_view name) {
    return frames().contains(name);
}

void releaseUnusedPictures() {
    pictureCache().dropUnused();
}

}  // namespace engine
