#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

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

class PngReader {
public:
    explicit PngReader(std::string_view bytes) : rest_(bytes) {
        png_set_read_fn(png_, &rest_, takeBytes);
        // The CRC of every chunk already tells a damaged file, and the sum of the pixel stream cost
        // an eighth to a third of the time that decoding takes.
        png_set_option(png_, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }

    bool readHeader() {
        if (!info_) return false;
        if (setjmp(png_jmpbuf(png_))) return false;
        png_read_info(png_, info_);
        return true;
    }

    int width() const { return static_cast<int>(png_get_image_width(png_, info_)); }
    int height() const { return static_cast<int>(png_get_image_height(png_, info_)); }
    bool hasPalette() const { return png_get_color_type(png_, info_) == PNG_COLOR_TYPE_PALETTE; }

    /// Premultiplied, and black where the file names no colour.
    std::array<Color, 256> palette() const {
        png_colorp colors = nullptr;
        png_bytep alphas = nullptr;
        int colorCount = 0;
        int alphaCount = 0;
        png_get_PLTE(png_, info_, &colors, &colorCount);
        png_get_tRNS(png_, info_, &alphas, &alphaCount, nullptr);

        std::array<Color, 256> palette;
        palette.fill(kBlack);
        for (int i = 0; i < colorCount; ++i) {
            const png_byte alpha = i < alphaCount ? alphas[i] : 255;
            palette[i] = premultiplied({colors[i].red, colors[i].green, colors[i].blue, alpha});
        }
        return palette;
    }

    /// A byte to a pixel if there is a palette, else straight RGBA. While every row read is one
    /// pixel over and over, the same in all, the rows go to `line` only: a large picture of one
    /// colour costs neither its memory nor a scan. `store` gives the image's own rows at the first
    /// that differs, or at once for an interlaced file; it is left unasked when the image is flat.
    bool readRows(std::size_t rowBytes, std::size_t pixelBytes, png_bytep line,
                  const std::function<png_bytep()>& store) {
        if (setjmp(png_jmpbuf(png_))) return false;
        const int passes = setUpRows();
        if (png_get_rowbytes(png_, info_) != rowBytes) return false;
        if (passes > 1) {
            png_bytep rows = store();
            for (int pass = 0; pass < passes; ++pass) readRowsFrom(0, rows, rowBytes);
            return true;
        }
        const int flatRows = readFlatRows(line, rowBytes, pixelBytes);
        if (flatRows == height()) return true;
        png_bytep rows = store();
        for (int row = 0; row < flatRows; ++row) {
            for (std::size_t at = 0; at < rowBytes; at += pixelBytes) {
                std::memcpy(rows + row * rowBytes + at, line + rowBytes, pixelBytes);
            }
        }
        std::memcpy(rows + flatRows * rowBytes, line, rowBytes);
        readRowsFrom(flatRows + 1, rows, rowBytes);
        return true;
    }

    /// Whether every pixel of the first row is opaque, which is read alone. None for a file whose
    /// first row needs all the others, as an interlaced one does.
    std::optional<bool> isFirstRowOpaque() {
        std::vector<png_byte> row;
        if (!readFirstRow(row)) return std::nullopt;
        if (hasPalette()) {
            const std::array<Color, 256> colors = palette();
            return std::ranges::all_of(row, [&](png_byte index) { return colors[index].a == 255; });
        }
        for (std::size_t alpha = 3; alpha < row.size(); alpha += sizeof(Color)) {
            if (row[alpha] != 255) return false;
        }
        return true;
    }

private:
    /// Has the library give rows as `readRows` describes them. Answers the number of passes.
    int setUpRows() {
        if (hasPalette()) {
            png_set_packing(png_);
            // `palette` has a colour for every index.
            png_set_check_for_invalid_index(png_, 0);
        } else {
            png_set_expand(png_);
            png_set_scale_16(png_);
            png_set_gray_to_rgb(png_);
            png_set_add_alpha(png_, 0xff, PNG_FILLER_AFTER);
        }
        const int passes = png_set_interlace_handling(png_);
        png_read_update_info(png_, info_);
        return passes;
    }

    bool readFirstRow(std::vector<png_byte>& row) {
        if (setjmp(png_jmpbuf(png_))) return false;
        if (setUpRows() > 1) return false;
        row.resize(png_get_rowbytes(png_, info_));
        png_read_row(png_, row.data(), nullptr);
        return true;
    }

    void readRowsFrom(int first, png_bytep rows, std::size_t rowBytes) {
        for (int row = first; row < height(); ++row) png_read_row(png_, rows + row * rowBytes, nullptr);
    }

    /// Reads rows into `line` for as long as they repeat its first pixel, which is kept right after
    /// the row. Answers how many did; the row that did not is left in `line`.
    int readFlatRows(png_bytep line, std::size_t rowBytes, std::size_t pixelBytes) {
        png_bytep first = line + rowBytes;
        for (int row = 0; row < height(); ++row) {
            png_read_row(png_, line, nullptr);
            if (row == 0) std::memcpy(first, line, pixelBytes);
            if (!repeatsFirstPixel(line, rowBytes, pixelBytes, first)) return row;
        }
        return height();
    }

    /// Whether `line` is `pixel` over and over: each of its pixels is then the one before it.
    static bool repeatsFirstPixel(png_const_bytep line, std::size_t rowBytes, std::size_t pixelBytes,
                                  png_const_bytep pixel) {
        return std::memcmp(line, pixel, pixelBytes) == 0 &&
               std::memcmp(line, line + pixelBytes, rowBytes - pixelBytes) == 0;
    }

    std::string_view rest_;
    png_structp png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, ignoreWarning);
    png_infop info_ = png_create_info_struct(png_);
};

Color premultipliedPixel(Color pixel) {
    return pixel.a == 0 ? kTransparent : premultiplied(pixel);
}

std::optional<AnyImage> readIndexed(PngReader& reader) {
    IndexedImage image{reader.width(), reader.height(), {}, reader.palette()};
    // With room for the first pixel after it.
    std::vector<png_byte> line(static_cast<std::size_t>(image.width) + 1);
    const auto store = [&] {
        image.indices.resize(static_cast<std::size_t>(image.width) * image.height);
        return image.indices.data();
    };
    if (!reader.readRows(image.width, 1, line.data(), store)) return std::nullopt;
    if (image.indices.empty()) return FlatImage{image.width, image.height, image.palette[line.front()]};
    return image;
}

std::optional<AnyImage> readTrueColor(PngReader& reader) {
    const int width = reader.width();
    const int height = reader.height();
    std::vector<Color> line(static_cast<std::size_t>(width) + 1);
    Image image;
    const auto store = [&] {
        image = Image(width, height);
        return &image.pixels.front().r;
    };
    if (!reader.readRows(width * sizeof(Color), sizeof(Color), &line.front().r, store)) return std::nullopt;
    if (image.isEmpty()) return FlatImage{width, height, premultipliedPixel(line.front())};
    for (Color& pixel : image.pixels) {
        if (pixel.a != 255) pixel = premultipliedPixel(pixel);
    }
    return image;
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

std::optional<bool> isFirstPngRowOpaque(std::string_view bytes) {
    PngReader reader(bytes);
    if (!reader.readHeader()) return std::nullopt;
    return reader.isFirstRowOpaque();
}

std::optional<AnyImage> decodePng(std::string_view bytes) {
    PngReader reader(bytes);
    if (!reader.readHeader()) return std::nullopt;
    return reader.hasPalette() ? readIndexed(reader) : readTrueColor(reader);
}

Image readBack(Image image, Channels channels) {
    for (Color& pixel : image.pixels) {
        if (channels == Channels::Rgb) {
            pixel.a = 255;
        } else if (pixel.a != 255) {
            pixel = premultipliedPixel(unpremultiplied(pixel));
        }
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
