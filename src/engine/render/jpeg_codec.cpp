#include <csetjmp>
#include <cstdio>

#include "engine/render/codecs.h"

// This header needs <cstdio> before it.
#include <jpeglib.h>

namespace engine {
namespace {

/// A progressive picture has about ten. Each costs a pass over the whole picture and only a dozen bytes,
/// so a file could otherwise keep the decoder busy for hours.
constexpr int kMostScans = 100;

/// The library reports errors with longjmp, so the methods that call setjmp own no objects.
class JpegReader {
public:
    JpegReader() {
        jpeg_.err = jpeg_std_error(&errors_);
        jpeg_.client_data = this;
        errors_.error_exit = [](j_common_ptr jpeg) {
            std::longjmp(static_cast<JpegReader*>(jpeg->client_data)->onError_, 1);
        };
        errors_.output_message = [](j_common_ptr /*jpeg*/) {};
        progress_.progress_monitor = [](j_common_ptr jpeg) {
            const auto* reader = static_cast<JpegReader*>(jpeg->client_data);
            if (reader->jpeg_.input_scan_number > kMostScans) jpeg->err->error_exit(jpeg);
        };
    }
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;
    ~JpegReader() { jpeg_destroy_decompress(&jpeg_); }

    bool readHeader(std::string_view bytes) {
        if (setjmp(onError_)) return false;
        jpeg_create_decompress(&jpeg_);
        jpeg_mem_src(&jpeg_, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        return jpeg_read_header(&jpeg_, TRUE) == JPEG_HEADER_OK;
    }

    bool readPixels(Image& image) {
        if (setjmp(onError_)) return false;
        jpeg_.out_color_space = JCS_EXT_RGBA;
        jpeg_.progress = &progress_;
        jpeg_start_decompress(&jpeg_);
        while (jpeg_.output_scanline < jpeg_.output_height) {
            JSAMPROW row = &image.at(0, static_cast<int>(jpeg_.output_scanline)).r;
            jpeg_read_scanlines(&jpeg_, &row, 1);
        }
        return true;
    }

    int width() const { return static_cast<int>(jpeg_.image_width); }
    int height() const { return static_cast<int>(jpeg_.image_height); }

private:
    jpeg_decompress_struct jpeg_{};
    jpeg_error_mgr errors_{};
    jpeg_progress_mgr progress_{};
    std::jmp_buf onError_{};
};

}  // namespace

std::optional<Size> probeJpeg(std::string_view bytes) {
    JpegReader reader;
    if (!reader.readHeader(bytes)) return std::nullopt;
    return Size{reader.width(), reader.height()};
}

std::optional<Image> decodeJpeg(std::string_view bytes) {
    JpegReader reader;
    if (!reader.readHeader(bytes)) return std::nullopt;
    Image image(reader.width(), reader.height());
    if (!reader.readPixels(image)) return std::nullopt;
    return image;
}

}  // namespace engine
