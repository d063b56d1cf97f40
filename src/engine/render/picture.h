#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/geometry.h"
#include "engine/render/image.h"

namespace engine {

class Texture;

/// A box of pixels that can be drawn: a file, a part of one, or what a render texture holds. It is
/// cheap to copy and keeps its pixels alive. One pixel is one point.
class Picture {
public:
    Picture() = default;
    explicit Picture(std::shared_ptr<Texture> texture);
    explicit Picture(Image image);

    bool isEmpty() const { return !texture_; }
    Size size() const { return region_.size(); }
    /// `box` is in pixels from this picture's top-left corner, as paint programs count.
    Picture part(const Rect& box) const;

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    /// From the texture's top-left corner.
    const Rect& region() const { return region_; }

private:
    std::shared_ptr<Texture> texture_;
    Rect region_;
};

/// The frame of that name, else the file on the search paths. Only the file's header is looked at
/// now; it is decoded when first drawn. A missing or damaged file is logged and gives an empty
/// picture; "" gives one silently.
Picture loadPicture(std::string_view name);

/// Has a worker read the file now and keep what it shows, as a later load of a large file of one
/// colour, such as the dimmer that every popup lays over the screen, then needs no decoding. The first
/// read of such a file takes longer than a frame may. A file that is not such is read for nothing.
void surveyPictureAhead(std::string_view name);

/// Makes `picture` a named frame, which is found ahead of any file. An empty one ends the name.
void nameFrame(std::string name, Picture picture);
bool hasFrame(std::string_view name);

/// Frees at once the cached files that nothing shows. The cache also does so in its own time, and
/// notices a rewritten file by itself.
void releaseUnusedPictures();

}  // namespace engine
