#include "engine/render/image.h"

#include <algorithm>

#include "engine/render/codecs.h"
#include "engine/storage/files.h"

namespace engine {

static_assert(sizeof(Color) == 4, "pixels are handed to GL and the codecs as RGBA bytes");

Color unpremultiplied(Color color) {
    if (color.a == 0) return kTransparent;
    if (color.a == 255) return color;
    const auto restore = [alpha = color.a](int channel) {
        return static_cast<std::uint8_t>(std::min(255, (channel * 255 + alpha / 2) / alpha));
    };
    return {restore(color.r), restore(color.g), restore(color.b), color.a};
}

std::optional<Size> probeImage(std::string_view fileBytes) {
    const std::optional<Size> size = isPng(fileBytes) ? probePng(fileBytes) : probeJpeg(fileBytes);
    const auto isSound = [](float side) { return side >= 1 && side <= kMaxImageSide; };
    return size && isSound(size->width) && isSound(size->height) ? size : std::nullopt;
}

std::optional<Image> decodeImage(std::string_view fileBytes) {
    if (!probeImage(fileBytes)) return std::nullopt;
    return isPng(fileBytes) ? decodePng(fileBytes) : decodeJpeg(fileBytes);
}

bool savePng(const Image& image, const std::string& path, Channels channels) {
    const std::string bytes = encodePng(image, channels);
    return !bytes.empty() && files().write(path, bytes);
}

}  // namespace engine
