/*
 * Compares frames drawn from a layer that holds nodes with frames of the same nodes drawn live.
 * Live frames must be taken before `hold` is called, since they are the reference for what
 * follows. `frame` lets the renderer redraw only what changed, while `wholeFrame` forces a full
 * redraw, so the two together show whether patching leaves traces. Into a canvas the held nodes
 * are drawn as they are, and there colours need only be close.
 */
#include "engine/render/still_layer.h"

#include "engine/render/color_layer.h"
#include "engine/render/picture_cache.h"
#include "engine/render/render_texture.h"
#include "support/drawing.h"

namespace engine {
namespace {

/// 64 x 48: opaque on the left, half clear on the right.
Image blueAndGreen() {
    return halves(64, 48, kBlue, Color{0, 100, 0, 100});
}

class StillLayers : public DrawingTest {
protected:
    StillLayers() {
        files().write("halves.png", encodePng(blueAndGreen(), Channels::Rgba));
        // The order of adding is the order of drawing: the layer lies behind the nodes it will
        // hold, and `swaying` stays in front of them.
        still = scene->add<StillLayer>();
        ground = scene->add<ColorLayer>(Color{200, 180, 20});
        picture = scene->add<Sprite>("halves.png");
        // Broken positions, the scale and the slight turn put edges between pixels, where a
        // difference in sampling would show in the bytes.
        picture->setPosition({151.3f, 203.7f});
        picture->setScale(3.4f);
        picture->setRotation(7);
        // Made from pixels rather than the file, so that the file's texture is needed by `picture`
        // alone.
        swaying = scene->add<Sprite>(Picture(blueAndGreen()));
        swaying->setPosition({120, 180});
        swaying->setScale(2.2f);
    }

    Image frame(Size surface, Size world = {kSide, kSide}) {
        renderer().drawFrame(scene, surface, world);
        return renderer().readFrame();
    }
    Image wholeFrame(Size surface, Size world = {kSide, kSide}) {
        renderer().setDrawsWhole(true);
        Image image = frame(surface, world);
        // Left on, this would make each later frame a full one, and `drawnShare` would no longer
        // tell anything about patches.
        renderer().setDrawsWhole(false);
        return image;
    }

    StillLayer* still;
    ColorLayer* ground;
    Sprite* picture;
    Sprite* swaying;
};

TEST_F(StillLayers, GiveTheBytesOfTheirNodesAtEveryWindowSizeAndLetTheirPicturesGo) {
    const struct {
        const char* what;
        Size surface;
        Size world;
        float squeeze;
    } windows[] = {
        {"one pixel to a point", {kSide, kSide}, {kSide, kSide}, 1},
        {"a smaller window", {300, 300}, {kSide, kSide}, 1},
        {"between bars", {kSide, 320}, {kSide, 300}, 1},
        {"a screen squeezed, drawn as they are", {kSide, kSide}, {kSide, kSide}, 0.89f},
    };
    std::vector<Image> live;
    for (const auto& window : windows) {
        scene->setScaleY(window.squeeze);
        live.push_back(frame(window.surface, window.world));
    }

    still->hold(*ground);
    still->hold(*picture);
    const std::shared_ptr<Texture> file = loadPicture("halves.png").texture();
    for (std::size_t i = 0; i < std::size(windows); ++i) {
        SCOPED_TRACE(windows[i].what);
        scene->setScaleY(windows[i].squeeze);
        EXPECT_TRUE(frame(windows[i].surface, windows[i].world).pixels == live[i].pixels);
        // While the layer shows its own pixels, the file's texture must be out of GL. The squeezed
        // scene draws the nodes themselves and needs it there again.
        EXPECT_EQ(file->isInGl(), windows[i].squeeze != 1) << "the layer shows its pixels";
        // The node in front moves over the layer, and is drawn only where it was and is.
        swaying->setRotation(static_cast<float>(i + 1));
        const Image patched = frame(windows[i].surface, windows[i].world);
        EXPECT_LT(renderer().drawnShare(), 0.5f);
        EXPECT_TRUE(patched.pixels == wholeFrame(windows[i].surface, windows[i].world).pixels);
        // The next live frame was taken with no rotation, so the comparison needs it back at 0.
        swaying->setRotation(0);
    }
}

TEST_F(StillLayers, DrawTheirNodesAsTheyAreIntoACanvas) {
    const Image live = frame({kSide, kSide});
    still->hold(*ground);
    still->hold(*picture);
    auto* canvas = make<RenderTexture>(Size{kSide, kSide});
    canvas->paint(*scene);
    const Image painted = canvas->read();
    for (int y = 0; y < kSide; y += 37) {
        for (int x = 0; x < kSide; x += 41) {
            // Rows of the canvas count from the other end than `pixel` does: y = 0 is compared
            // with row kSide - 1.
            EXPECT_TRUE(isNear(painted.at(x, kSide - 1 - y), pixel(live, x, y))) << x << ", " << y;
        }
    }
}

}  // namespace
}  // namespace engine
