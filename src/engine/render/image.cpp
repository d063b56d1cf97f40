/*
 * Reads PNG and JPEG bytes into pixels and saves images as PNG. Both decoders and the first-row
 * test go through `probeImage`, so a file whose header states an unusable size is refused before a
 * codec allocates any pixels. `decodeCompactly` picks the codec by content, and `decodeImage`
 * widens its result to plain RGBA with `copyPart`, which has one `copyRow` for each alternative of
 * `AnyImage`.
 */
#include "engine/render/image.h"

#include <algorithm>
#include <span>

#include "engine/render/codecs.h"
#include "engine/storage/files.h"

namespace engine {

static_assert(sizeof(Color) == 4, "pixels are handed to GL and the codecs as RGBA bytes");

namespace {

void copyRow(const Image& image, int left, int row, std::span<Color> into) {
    std::copy_n(&image.at(left, row), into.size(), into.begin());
}

void copyRow(const IndexedImage& image, int left, int row, std::span<Color> into) {
    const std::uint8_t* index = &image.indices[static_cast<std::size_t>(row) * image.width + left];
    for (Color& pixel : into) pixel = image.palette[*index++];
}

void copyRow(const FlatImage& image, int /*left*/, int /*row*/, std::span<Color> into) {
    std::ranges::fill(into, image.color);
}

}  // namespace

// Nothing is clipped here: `left` + `part.width` and `top` + `part.height` must stay within the
// image, or the rows are read out of bounds.
void copyPart(const AnyImage& image, int left, int top, Image& part) {
    for (int row = 0; row < part.height; ++row) {
        const std::span<Color> line(&part.at(0, row), part.width);
        std::visit([&](const auto& whole) { copyRow(whole, left, top + row, line); }, image);
    }
}

// Adding half of alpha rounds to the nearest value: channel 64 at alpha 128 gives (16320 + 64) /
// 128 = 128. A channel above its alpha would pass 255, hence the `min`.
Color unpremultiplied(Color color) {
    // Also keeps the division below from meeting a zero alpha.
    if (color.a == 0) return kTransparent;
    if (color.a == 255) return color;
    const auto restore = [alpha = color.a](int channel) {
        return static_cast<std::uint8_t>(std::min(255, (channel * 255 + alpha / 2) / alpha));
    };
    return {restore(color.r), restore(color.g), restore(color.b), color.a};
}

std::optional<Size> probeImage(std::string_view fileBytes) {
    const std::optional<Size> size = isPng(fileBytes) ? probePng(fileBytes) : probeJpeg(fileBytes);
    // A side of 0 is refused too, so the codecs can count on at least one pixel.
    const auto isSound = [](float side) { return side >= 1 && side <= kMaxImageSide; };
    return size && isSound(size->width) && isSound(size->height) ? size : std::nullopt;
}

std::optional<Image> decodeImage(std::string_view fileBytes) {
    std::optional<AnyImage> decoded = decodeCompactly(fileBytes);
    if (!decoded) return std::nullopt;
    // Only palette and flat images need the copy below; true colour is moved out as it is.
    if (auto* image = std::get_if<Image>(&*decoded)) return std::move(*image);
    Image image(std::visit([](const auto& any) { return any.width; }, *decoded),
                std::visit([](const auto& any) { return any.height; }, *decoded));
    copyPart(*decoded, 0, 0, image);
    return image;
}

std::optional<AnyImage> decodeCompactly(std::string_view fileBytes) {
    if (!probeImage(fileBytes)) return std::nullopt;
    if (isPng(fileBytes)) return decodePng(fileBytes);
    return decodeJpeg(fileBytes);
}

std::optional<bool> isFirstRowOpaque(std::string_view fileBytes) {
    if (!probeImage(fileBytes)) return std::nullopt;
    // A JPEG file has no alpha.
    return isPng(fileBytes) ? isFirstPngRowOpaque(fileBytes) : true;
}

bool savePng(const Image& image, const std::string& path, Channels channels) {
    const std::string bytes = encodePng(image, channels);
    // Empty bytes mean an empty image or a failed encoding; nothing is written then.
    return !bytes.empty() && files().write(path, bytes);
}

}  // namespace engine
