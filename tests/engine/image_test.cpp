/*
 * Encodes small pictures as PNG or JPEG in memory, decodes them and compares the pixels, sizes and
 * opacity found. Colours in an Image are premultiplied by alpha, while a PNG palette holds them
 * unmultiplied, so expected values often differ from the ones written. Compact forms, such as a
 * flat colour or palette indices, are checked by comparing their coverage with that of the same
 * picture as plain pixels. The last test feeds in damaged files, where a refusal is as good as a
 * picture of the stated size.
 */
#include "engine/render/image.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cstdio>

#include "engine/render/coverage.h"
#include "support/drawing.h"

// This header needs <cstdio> before it.
#include <jpeglib.h>

namespace engine {
namespace {

// Takes a copy of the image because libjpeg wants pointers to rows that are not const.
std::string encodeJpeg(Image image) {
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* bytes = nullptr;
    unsigned long length = 0;
    // Given a null buffer, libjpeg allocates one itself. The pointer and length are final only
    // after jpeg_finish_compress, and the buffer is the caller's to free.
    jpeg_mem_dest(&jpeg, &bytes, &length);
    jpeg.image_width = image.width;
    jpeg.image_height = image.height;
    jpeg.input_components = 4;
    // A libjpeg-turbo extension that reads four bytes a pixel and ignores the alpha. It has to be
    // set before jpeg_set_defaults, which derives the file's colour space from it.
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

/// `found` is drawn just as `expected`, the coverage of the same picture's plain pixels, would be.
void expectSameCoverage(const Coverage& found, const Coverage& expected) {
    EXPECT_EQ(found.bounds, expected.bounds);
    EXPECT_EQ(found.isOpaque, expected.isOpaque);
    EXPECT_EQ(found.flatColor, expected.flatColor);
    // Stops this helper when the counts differ, so that the loop cannot index past the shorter
    // list.
    ASSERT_EQ(found.patches.size(), expected.patches.size());
    for (std::size_t i = 0; i < expected.patches.size(); ++i) {
        EXPECT_EQ(found.patches[i].box, expected.patches[i].box);
        EXPECT_EQ(found.patches[i].isOpaque, expected.patches[i].isOpaque);
    }
}

TEST(Image, SurvivesSavingWithOrWithoutAlpha) {
    Image image(3, 2, kBlue);
    image.at(2, 0) = {128, 64, 0, 128};
    image.at(0, 1) = kTransparent;
    EXPECT_EQ(decodeImage(encodePng(image, Channels::Rgba))->pixels, image.pixels);

    const Image overBlack = decodeImage(encodePng(image, Channels::Rgb)).value();
    // Without alpha the premultiplied channels are kept as they are, which is the colour over
    // black; a fully transparent pixel therefore becomes black.
    EXPECT_EQ(overBlack.at(2, 0), (Color{128, 64, 0, 255}));
    EXPECT_EQ(overBlack.at(0, 1), kBlack);
}

TEST(Image, ReadBackGivesWhatTheSavedFileDecodesTo) {
    // Premultiplied pixels of every alpha, many of which do not survive unpremultiplying exactly.
    Image image(256, 64);
    // Each column has one alpha, and the remainder by alpha + 1 keeps the channels from exceeding
    // it, as premultiplied colours require. For alpha 3 and row 5 the channels are 5 % 4 = 1, 35 %
    // 4 = 3 and 155 % 4 = 3.
    for (int alpha = 0; alpha < 256; ++alpha) {
        for (int row = 0; row < image.height; ++row) {
            const auto channel = [&](int shift) {
                return static_cast<std::uint8_t>((row * shift) % (alpha + 1));
            };
            image.at(alpha, row) = {channel(1), channel(7), channel(31), static_cast<std::uint8_t>(alpha)};
        }
    }
    for (const Channels channels : {Channels::Rgba, Channels::Rgb}) {
        const std::string file = encodePng(image, channels);
        const Image shown = readBack(image, channels);
        EXPECT_EQ(shown.pixels, decodeImage(file)->pixels);
        // So the file may be packed from the pixels that are shown.
        EXPECT_EQ(encodePng(shown, channels), file);
    }
}

TEST(Image, ReadsAPaletteWithAlphaAndPackedIndices) {
    // Palette colours are not premultiplied. The first decodes to 255 * 128 / 255 = 128 and 128 *
    // 128 / 255, about 64; the second has alpha 0, so its 9s vanish.
    const Color palette[] = {{255, 128, 0, 128}, {9, 9, 9, 0}, kBlue};
    const std::uint8_t indices[] = {2, 2, 0, 1, 2, 2};
    // Three colours need two bits each, so libpng packs a row of three indices into one byte.
    png_image header{.version = PNG_IMAGE_VERSION,
                     .width = 3,
                     .height = 2,
                     .format = PNG_FORMAT_RGBA_COLORMAP,
                     .colormap_entries = 3};
    std::string file(1024, '\0');
    // Holds the room in the buffer before the call and the bytes used after it, hence the resize.
    png_alloc_size_t length = file.size();
    ASSERT_TRUE(png_image_write_to_memory(&header, file.data(), &length, 0, indices, 0, palette));
    file.resize(length);

    const std::vector<Color> wanted{kBlue, kBlue, {128, 64, 0, 128}, kTransparent, kBlue, kBlue};
    EXPECT_EQ(decodeImage(file).value().pixels, wanted);
    Image corner(2, 1);
    // Copies two pixels starting at column 1 of row 0, so the part begins in the middle of a
    // packed byte.
    copyPart(decodeCompactly(file).value(), 1, 0, corner);
    EXPECT_EQ(corner.pixels, (std::vector<Color>{wanted[1], wanted[2]}));
}

// Expects width * height indices from 0 to 2, and a file that fits in 4096 bytes. Index 0 is half
// transparent, 1 clear and 2 opaque blue.
std::string encodeIndexed(int width, int height, const std::vector<std::uint8_t>& indices) {
    const Color palette[] = {{255, 128, 0, 128}, kTransparent, kBlue};
    png_image header{.version = PNG_IMAGE_VERSION,
                     .width = static_cast<png_uint_32>(width),
                     .height = static_cast<png_uint_32>(height),
                     .format = PNG_FORMAT_RGBA_COLORMAP,
                     .colormap_entries = 3};
    std::string file(4096, '\0');
    png_alloc_size_t length = file.size();
    // ASSERT_TRUE cannot be used here, since it returns without a value.
    EXPECT_TRUE(png_image_write_to_memory(&header, file.data(), &length, 0, indices.data(), 0, palette));
    file.resize(length);
    return file;
}

TEST(Image, TellsFromItsFirstRowAloneWhetherThatRowIsOpaque) {
    Image halfClearBelow(4, 3, kBlue);
    halfClearBelow.at(1, 2) = {0, 0, 64, 64};
    // Copied after the lower pixel was changed, so this picture has a translucent pixel in both
    // its first and its last row.
    Image halfClearAbove = halfClearBelow;
    halfClearAbove.at(2, 0) = {0, 0, 64, 64};
    const std::string clearAbove = encodePng(halfClearAbove, Channels::Rgba);
    // The first indexed picture has the row 2, 2, 2 on top and translucent pixels only below, so
    // it counts as opaque. RGB and JPEG files carry no alpha, so the same clear pixel does not
    // matter there. The signature and header of a PNG take 33 bytes, so 40 bytes hold no pixels
    // and there is no answer.
    const std::pair<std::string, std::optional<bool>> cases[] = {
        {encodeIndexed(3, 2, {2, 2, 2, 0, 1, 2}), true},   {encodeIndexed(3, 2, {2, 1, 2, 2, 2, 2}), false},
        {encodePng(halfClearBelow, Channels::Rgba), true}, {clearAbove, false},
        {encodePng(halfClearAbove, Channels::Rgb), true},  {encodeJpeg(halfClearAbove), true},
        {clearAbove.substr(0, 40), std::nullopt},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(isFirstRowOpaque(cases[i].first), cases[i].second) << "case " << i;
}

TEST(Image, APictureOfOneColourIsReadAsThatColourAlone) {
    const Color half{128, 64, 0, 128};
    // Works on its own copy, so every case starts from an unspoilt picture.
    const auto changedAt = [](Image image, int x, int row) {
        image.at(x, row) = kRed;
        return image;
    };
    const struct {
        const char* what;
        Image image;
        // The odd pixel sits at the end of the first row, inside a later row or at the very end,
        // so a check that stops early would call one of them flat.
        bool isFlat;
    } cases[] = {
        {"opaque", Image(40, 30, kBlue), true},
        {"half transparent", Image(40, 30, half), true},
        {"transparent", Image(40, 30, kTransparent), true},
        {"one pixel", Image(1, 1, kBlue), true},
        {"first row differs", changedAt(Image(40, 30, kBlue), 39, 0), false},
        {"a later row differs", changedAt(Image(40, 30, kBlue), 7, 12), false},
        {"the last pixel differs", changedAt(Image(40, 30, half), 39, 29), false},
    };
    for (const auto& [what, image, isFlat] : cases) {
        SCOPED_TRACE(what);
        const std::string file = encodePng(image, Channels::Rgba);
        EXPECT_EQ(decodeImage(file).value().pixels, image.pixels);
        const AnyImage compact = decodeCompactly(file).value();
        EXPECT_EQ(std::holds_alternative<FlatImage>(compact), isFlat);

        // A flat picture is drawn just as its pixels would be.
        expectSameCoverage(coverageOf(compact), coverageOf(image));
    }

    std::vector<std::uint8_t> indices(64 * 48, 2);
    EXPECT_EQ(std::get<FlatImage>(decodeCompactly(encodeIndexed(64, 48, indices)).value()).color, kBlue);
    // Column 3 of row 20. One pixel of another index must turn the flat picture into a mixed one,
    // leaving 64 * 48 - 1 = 3071 blue pixels.
    indices[64 * 20 + 3] = 0;
    const std::optional<Image> mixed = decodeImage(encodeIndexed(64, 48, indices));
    EXPECT_EQ(std::ranges::count(mixed.value().pixels, kBlue), 64 * 48 - 1);
    EXPECT_EQ(mixed->at(3, 20), half);
}

TEST(Image, APictureWithAPaletteIsSurveyedAsItsPixelsWouldBe) {
    // 600 x 600, large enough for patches, with some pixels of index 1 on a field of 0.
    const auto withIndices = [](std::array<Color, 256> palette, bool isFlat) {
        IndexedImage image{600, 600, std::vector<std::uint8_t>(600 * 600, 0), palette};
        if (!isFlat) {
            // A block of 90 by 40 pixels, from column 200 and row 100, gets the second colour.
            for (int row = 100; row < 140; ++row) std::fill_n(&image.indices[row * 600 + 200], 90, 1);
        }
        return image;
    };
    std::array<Color, 256> opaque;
    // Fills the unused entries with an opaque colour too, so that transparency comes only from the
    // entries changed below.
    opaque.fill(kBlack);
    opaque[0] = kBlue;
    opaque[1] = kRed;
    std::array<Color, 256> clearField = opaque;
    clearField[0] = kTransparent;
    std::array<Color, 256> clearUnused = opaque;
    // No pixel has index 7, so the picture must still count as opaque; looking at the palette
    // alone would say otherwise.
    clearUnused[7] = {0, 0, 64, 64};
    const struct {
        const char* what;
        IndexedImage image;
    } cases[] = {
        {"opaque", withIndices(opaque, false)},
        {"opaque and of one colour", withIndices(opaque, true)},
        {"a transparent field", withIndices(clearField, false)},
        {"a translucent colour that no pixel has", withIndices(clearUnused, false)},
    };
    for (const auto& [what, image] : cases) {
        SCOPED_TRACE(what);
        Image pixels(image.width, image.height);
        // Expands the indices into plain colours, whose coverage is the reference.
        copyPart(image, 0, 0, pixels);
        expectSameCoverage(coverageOf(image), coverageOf(pixels));
    }
}

TEST(Image, ReadsJpeg) {
    const std::string file = encodeJpeg(Image(20, 10, {200, 100, 50}));
    EXPECT_EQ(probeImage(file), (Size{20, 10}));
    // JPEG loses detail, so the colour need only be near. The last pixel lies in an incomplete 8
    // by 8 block, as neither side is a multiple of 8.
    EXPECT_PRED2(isNear, decodeImage(file).value().at(19, 9), (Color{200, 100, 50}));
}

TEST(Image, DamagedFilesAreRefusedOrKeepTheSizeTheyStated) {
    const std::string png = encodePng(Image(9, 7, kRed), Channels::Rgba);
    EXPECT_FALSE(decodeImage(png.substr(0, png.size() / 2)));
    // A width one above the limit is refused by the probe already, before any pixels are decoded.
    EXPECT_FALSE(probeImage(encodePng(Image(kMaxImageSide + 1, 1), Channels::Rgb)));

    for (const std::string& file : {png, encodeJpeg(Image(9, 7, kRed))}) {
        // Tries damage at every position: once with two bits of that byte flipped, once with the
        // file cut just before it. At position 0 the cut file is empty. Some damaged files still
        // decode, and then the size must agree with what the probe reads from the same bytes.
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
