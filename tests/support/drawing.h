#pragma once

#include <cstdlib>
#include <ostream>

#include "engine/core/log.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/storage/files.h"
#include "support/stage.h"
#include "support/temp_folder.h"
#include "support/test_window.h"

namespace engine {

inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kBlue{0, 0, 255};

inline std::ostream& operator<<(std::ostream& out, Color color) {
    return out << '(' << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ')';
}

/// Equal but for the rounding that GL is allowed.
inline bool isNear(Color a, Color b) {
    const auto near = [](int x, int y) { return std::abs(x - y) <= 2; };
    return near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b) && near(a.a, b.a);
}

/// Of `left` on its left half and `right` on its right half, so that blending shows where the right is
/// half clear.
inline Image halves(int width, int height, Color left, Color right) {
    Image image(width, height, left);
    for (int row = 0; row < height; ++row) {
        for (int x = width / 2; x < width; ++x) image.at(x, row) = right;
    }
    return image;
}

/// A stage with a real, headless GL window of one pixel to a point, and an empty writable folder.
class DrawingTest : public StageTest {
protected:
    static constexpr int kSide = 400;

    /// The files that earlier tests missed are no concern of this one.
    DrawingTest() {
        files().setWritableFolder(folder.path());
        clearMissingFiles();
    }
    ~DrawingTest() override { files().reset(); }

    Image shot(Size world = {kSide, kSide}) {
        renderer().drawFrame(scene, {kSide, kSide}, world);
        return renderer().readFrame();
    }
    /// With y up, as in the scene.
    static Color pixel(const Image& image, int x, int y) { return image.at(x, image.height - 1 - y); }

    TempFolder folder;
    Window window{headlessWindow({kSide, kSide})};
};

}  // namespace engine
