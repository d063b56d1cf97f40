#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>

#include "engine/render/codecs.h"

// The library reports errors with longjmp, so the functions that call setjmp own no objects.

namespace engine {
namespace {

constexpr std::size_t kSignatureLength = 8;
constexpr std::size_t kHeaderNameAt = 12;
constexpr std::size_t kWidthAt = 16;
constexpr std::size_t kHeightAt = 20;

png_const_bytep bytesOf(std::string_view bytes) {
    return reinterpret_cast<png_const_bytep>(bytes.data());
}

[[noreturn]] void fail(png_structp png, png_const_charp /*message*/) {
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp /*png*/, png_const_charp /*message*/) {}

void takeBytes(png_structp png, png_bytep into, std::size_t count) {
    auto& rest = *static_cast<std::string_view*>(png_get_io_ptr(png));
    if (count > rest.size()) png_error(png, "cut short");
    std::memcpy(into, rest.data(), count);
    rest.remove_prefix(count);
}

void appendBytes(png_structp png, png_bytep bytes, std::size_t count) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(bytes), count);
}

void flushNothing(png_structp /*png*/) {}

bool readPixels(png_structp png, png_infop info, Image& image) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != image.width * sizeof(Color)) return false;
    for (int pass = 0; pass < passes; ++pass) {
        for (int row = 0; row < image.height; ++row) png_read_row(png, &image.at(0, row).r, nullptr);
    }
    return true;
}

bool writePixels(png_structp png, png_infop info, const Image& image, Channels channels, Color* line) {
    if (setjmp(png_jmpbuf(png))) return false;
    const bool hasAlpha = channels == Channels::Rgba;
    png_set_IHDR(png, info, image.width, image.height, 8, hasAlpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Photos are saved in the middle of play, and these settings are several times the fastest.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_compression_level(png, Z_BEST_SPEED);
    png_set_compression_strategy(png, Z_RLE);
    png_write_info(png, info);
    if (!hasAlpha) png_set_filler(png, 0, PNG_FILLER_AFTER);
    for (int row = 0; row < image.height; ++row) {
        const Color* source = &image.at(0, row);
        if (hasAlpha) std::transform(source, source + image.width, line, unpremultiplied);
        png_write_row(png, hasAlpha ? &line->r : &source->r);
    }
    png_write_end(png, nullptr);
    return true;
}

}  // namespace

bool isPng(std::string_view bytes) {
    return bytes.size() >= kSignatureLength && png_sig_cmp(bytesOf(bytes), 0, kSignatureLength) == 0;
}

std::optional<Size> probePng(std::string_view bytes) {
    if (bytes.size() < kHeightAt + 4 || bytes.substr(kHeaderNameAt, 4) != "IHDR") return std::nullopt;
    return Size{png_get_uint_32(bytesOf(bytes) + kWidthAt), png_get_uint_32(bytesOf(bytes) + kHeightAt)};
}

std::optional<Image> decodePng(std::string_view bytes) {
    const std::optional<Size> size = probePng(bytes);
    if (!size) return std::nullopt;
    Image image(static_cast<int>(size->width), static_cast<int>(size->height));

    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, ignoreWarning);
    png_infop info = png_create_info_struct(png);
    png_set_read_fn(png, &bytes, takeBytes);
    const bool isRead = info && readPixels(png, info, image);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!isRead) return std::nullopt;

    for (Color& pixel : image.pixels) {
        if (pixel.a != 255) pixel = pixel.a == 0 ? kTransparent : premultiplied(pixel);
    }
    return image;
}

std::string encodePng(const Image& image, Channels channels) {
    if (image.isEmpty()) return {};
    std::string bytes;
    std::vector<Color> line(image.width);

    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, ignoreWarning);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &bytes, appendBytes, flushNothing);
    const bool isWritten = info && writePixels(png, info, image, channels, line.data());
    png_destroy_write_struct(&png, &info);
    if (!isWritten) bytes.clear();
    return bytes;
}

}  // namespace engine
