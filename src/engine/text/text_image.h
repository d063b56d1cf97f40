#pragma once

#include <memory>
#include <string>

#include "engine/render/image.h"
#include "engine/text/text_style.h"

namespace engine {

struct TextImage {
    /// Empty when there is nothing to see.
    Image image;
    /// Where it lies, in points from the lower-left corner of the text's box.
    Rect place;
};

/// A text whose letters are traced and placed, ready to be painted on any thread: shaping needs the
/// frame thread, and painting takes most of the time.
class TracedText {
public:
    TracedText(const std::string& text, const TextStyle& style, float pixelsPerPoint);
    TracedText(TracedText&&) noexcept;
    TracedText& operator=(TracedText&&) noexcept;
    ~TracedText();

    /// In pixels; none when there is nothing to see.
    Size imageSize() const { return imageSize_; }
    /// As in `TextImage`.
    const Rect& place() const { return place_; }
    /// The pixels that `rasterizeText` gives.
    Image paint() const;

private:
    struct Path;

    TextStyle style_;
    float density_ = 1;
    Rect area_;
    Size imageSize_;
    Rect place_;
    std::unique_ptr<Path> shadow_;
    std::unique_ptr<Path> letters_;
};

/// The style's box, with the text's own extent for an unbounded side.
Size measureText(const std::string& text, const TextStyle& style);
TextImage rasterizeText(const std::string& text, const TextStyle& style, float pixelsPerPoint);

}  // namespace engine
