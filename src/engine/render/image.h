#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace engine {

/// A file that claims a longer side than this is taken for damaged.
inline constexpr int kMaxImageSide = 8192;

/// Pixels in main memory: rows from the top, alpha premultiplied.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    Image() = default;
    Image(int columns, int rows, Color fill = kTransparent)
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill) {}

    bool isEmpty() const { return pixels.empty(); }
    Color& at(int x, int row) { return pixels[static_cast<std::size_t>(row) * width + x]; }
    const Color& at(int x, int row) const { return pixels[static_cast<std::size_t>(row) * width + x]; }
};

/// An image of 256 colours at most, in a quarter of the memory.
struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> indices;
    std::array<Color, 256> palette;

    const Color& at(int x, int row) const {
        return palette[indices[static_cast<std::size_t>(row) * width + x]];
    }
};

/// An image of one colour, such as a dimmer over the whole screen, which needs no memory at all.
struct FlatImage {
    int width = 0;
    int height = 0;
    Color color;

    const Color& at(int /*x*/, int /*row*/) const { return color; }
};

using AnyImage = std::variant<Image, IndexedImage, FlatImage>;

/// Copies the pixels from (`left`, `top`) on into `part`, as many as fill it.
void copyPart(const AnyImage& image, int left, int top, Image& part);

enum class Channels { Rgb, Rgba };

/// The product of two channels, where 255 stands for 1.
constexpr std::uint8_t scaled(int channel, int factor) {
    return static_cast<std::uint8_t>((channel * factor + 127) / 255);
}

constexpr Color premultiplied(Color straight) {
    const int alpha = straight.a;
    return {scaled(straight.r, alpha), scaled(straight.g, alpha), scaled(straight.b, alpha), straight.a};
}

Color unpremultiplied(Color color);

/// The size that the header of a PNG or JPEG file states; none for anything else.
std::optional<Size> probeImage(std::string_view fileBytes);
/// PNG or JPEG, told apart by content. None when the bytes are damaged. Any thread may call this.
std::optional<Image> decodeImage(std::string_view fileBytes);
/// The same, but a file with a palette keeps it, and one of a single colour is a `FlatImage`.
std::optional<AnyImage> decodeCompactly(std::string_view fileBytes);
/// Whether every pixel of the first row is opaque, read without the rows after it. None for a damaged
/// file, or one whose first row needs the others, as an interlaced PNG's does.
std::optional<bool> isFirstRowOpaque(std::string_view fileBytes);
/// RGB shows the image over black. Favours speed over size. Empty when the image is.
std::string encodePng(const Image& image, Channels channels);
/// The pixels that the file `encodePng` makes of `image` gives back when it is decoded: its alpha is
/// stored unpremultiplied, and RGB is opaque.
Image readBack(Image image, Channels channels);
/// Writes the file whole or not at all.
bool savePng(const Image& image, const std::string& path, Channels channels = Channels::Rgba);

}  // namespace engine
