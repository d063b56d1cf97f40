/*
 * Computes the benchmarks' pictures pixel by pixel and saves them as PNG files, so that loading
 * them costs real decoding.
 */
#include <algorithm>
#include <cmath>

#include "bench/pictures.h"
#include "engine/render/image.h"

namespace bench {
namespace {

using namespace engine;

/// Gradients with a little grain, which decode no faster than drawn art.
Color shade(int x, int row) {
    const int grain = (x * 7 + row * 13 + x * row) % 5;
    // At most 80 + 169 + 4 = 253, so the sum fits a byte.
    const auto channel = [grain](int value) { return static_cast<std::uint8_t>(80 + value % 170 + grain); };
    return {channel(x / 5), channel(row / 7), channel((x + row) / 9)};
}

/// A soft-edged disc on a transparent ground.
Image disc(int width, int height, Vec2 center, float radius) {
    Image image(width, height);
    for (int row = 0; row < height; ++row) {
        for (int x = 0; x < width; ++x) {
            Color color = shade(x, row);
            const float inside = radius - distance({x, row}, center);
            // The edge fades over about 4 pixels: 1 pixel inside gives 64, 4 or more give 255, and
            // outside is clamped to 0.
            color.a = static_cast<std::uint8_t>(std::clamp(inside * 64, 0.0f, 255.0f));
            image.at(x, row) = premultiplied(color);
        }
    }
    return image;
}

}  // namespace

void writeBenchPictures() {
    // Far beyond the picture's diagonal of about 2163, so no pixel of the background is clear.
    constexpr float kWholePicture = 5000;
    savePng(disc(1200, 1800, {}, kWholePicture), "background.png", Channels::Rgb);
    for (int i = 0; i < kSheetCount; ++i) {
        savePng(disc(768, 1366, {200 + 60 * i, 200 + 150 * i}, 220), numbered("sheet", i));
    }
    for (int i = 0; i < kSweetCount; ++i) savePng(disc(48, 48, {24, 24}, 20.0f + i), numbered("sweet", i));
    savePng(Image(2200, 2200, {0, 0, 0, 128}), "dimmer.png");
    // A radius of 75 reaches past the sides, at 65, but not the corners, at 92, which gives a
    // rounded square.
    savePng(disc(130, 130, {65, 65}, 75), "button.png");
}

}  // namespace bench
