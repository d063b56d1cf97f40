#include "engine/render/image.h"

#include <png.h>

#include <cstdio>

#include "support/drawing.h"

// This header needs <cstdio> before it.
#include <jpeglib.h>

namespace engine {
namespace {

std::string encodeJpeg(Image image) {
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* bytes = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&jpeg, &bytes, &length);
    jpeg.image_width = image.width;
    jpeg.image_height = image.height;
    jpeg.input_components = 4;
    jpeg.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&jpeg);
    jpeg_start_compress(&jpeg, TRUE);
    for (int row = 0; row < image.height; ++row) {
        JSAMPROW line = &image.at(0, row).r;
        jpeg_write_scanlines(&jpeg, &line, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    std::string file(reinterpret_cast<char*>(bytes), length);
    std::free(bytes);
    return file;
}

TEST(Image, SurvivesSavingWithOrWithoutAlpha) {
    Image image(3, 2, kBlue);
    image.at(2, 0) = {128, 64, 0, 128};
    image.at(0, 1) = kTransparent;
    EXPECT_EQ(decodeImage(encodePng(image, Channels::Rgba))->pixels, image.pixels);

    const Image overBlack = decodeImage(encodePng(image, Channels::Rgb)).value();
    EXPECT_EQ(overBlack.at(2, 0), (Color{128, 64, 0, 255}));
    EXPECT_EQ(overBlack.at(0, 1), kBlack);
}

TEST(Image, ReadsAPaletteWithAlphaAndPackedIndices) {
    const Color palette[] = {{255, 128, 0, 128}, {9, 9, 9, 0}, kBlue};
    const std::uint8_t indices[] = {2, 2, 0, 1, 2, 2};
    png_image header{.version = PNG_IMAGE_VERSION,
                     .width = 3,
                     .height = 2,
                     .format = PNG_FORMAT_RGBA_COLORMAP,
                     .colormap_entries = 3};
    std::string file(1024, '\0');
    png_alloc_size_t length = file.size();
    ASSERT_TRUE(png_image_write_to_memory(&header, file.data(), &length, 0, indices, 0, palette));
    file.resize(length);

    const std::vector<Color> wanted{kBlue, kBlue, {128, 64, 0, 128}, kTransparent, kBlue, kBlue};
    EXPECT_EQ(decodeImage(file).value().pixels, wanted);
    Image corner(2, 1);
    copyPart(decodeCompactly(file).value(), 1, 0, corner);
    EXPECT_EQ(corner.pixels, (std::vector<Color>{wanted[1], wanted[2]}));
}

TEST(Image, ReadsJpeg) {
    const std::string file = encodeJpeg(Image(20, 10, {200, 100, 50}));
    EXPECT_EQ(probeImage(file), (Size{20, 10}));
    EXPECT_PRED2(isNear, decodeImage(file).value().at(19, 9), (Color{200, 100, 50}));
}

TEST(Image, DamagedFilesAreRefusedOrKeepTheSizeTheyStated) {
    const std::string png = encodePng(Image(9, 7, kRed), Channels::Rgba);
    EXPECT_FALSE(decodeImage(png.substr(0, png.size() / 2)));
    EXPECT_FALSE(probeImage(encodePng(Image(kMaxImageSide + 1, 1), Channels::Rgb)));

    for (const std::string& file : {png, encodeJpeg(Image(9, 7, kRed))}) {
        for (std::size_t at = 0; at < file.size(); ++at) {
            std::string changed = file;
            changed[at] ^= 0x41;
            for (const std::string& bytes : {changed, file.substr(0, at)}) {
                const std::optional<Image> image = decodeImage(bytes);
                if (!image) continue;
                EXPECT_EQ(probeImage(bytes), (Size{image->width, image->height}));
            }
        }
    }
}

}  // namespace
}  // namespace engine
