/*
 * Builds small scenes, draws them through the shared fixture and compares pixels that were read
 * back, along with counters such as draw calls, texture bytes and decoding state. Frames are read
 * with y going up from the lower left corner, while an Image counts its rows from the top, so the
 * expectations convert between the two. The later tests cover picture files, their cache and their
 * decoding on worker threads. A scene change asked of the director takes hold at the next step(),
 * and a frame drawn in between shows the outgoing scene while the coming one is looked through.
 * The three suite names stand for one fixture, so a test filter can pick out a group by its name.
 */
#include <algorithm>
#include <chrono>
#include <thread>
#include <tuple>
#include <utility>

#include "engine/core/log.h"
#include "engine/render/clip_node.h"
#include "engine/render/color_layer.h"
#include "engine/render/nine_slice.h"
#include "engine/render/picture.h"
#include "engine/render/progress_bar.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "support/drawing.h"

namespace engine {
namespace {

// Asks the colour function once per pixel, with row 0 at the top. It takes a plain function
// pointer, so the lambdas passed here cannot capture anything.
Image imageOf(int side, Color (*colorAt)(int x, int row)) {
    Image image(side, side);
    for (int row = 0; row < side; ++row) {
        for (int x = 0; x < side; ++x) image.at(x, row) = colorAt(x, row);
    }
    return image;
}

/// 40 x 40: red and green above blue and white.
Image quarters() {
    // Four different colours let a single pixel tell which quarter lies there after a flip, a turn
    // or a crop.
    return imageOf(40, [](int x, int row) {
        if (row < 20) return x < 20 ? kRed : kGreen;
        return x < 20 ? kBlue : kWhite;
    });
}

/// 400 x 400: a ring with a half-transparent rim, a hole, and wide margins.
Image ring() {
    return imageOf(400, [](int x, int row) {
        // The centre is off the middle on both axes, so a picture that is mirrored or shifted by
        // mistake does not match itself.
        const float radius = distance({x, row}, {190, 215});
        if (radius < 50 || radius > 170) return kTransparent;
        // The rim is premultiplied: red 255 at alpha 128 is stored as 128. Inside it, green grows
        // with x and stays within a byte, as 399 / 2 is 199.
        return radius > 150 ? Color{128, 0, 0, 128} : Color{255, static_cast<std::uint8_t>(x / 2), 0};
    });
}

/// 500 x 500 of opaque noise, which takes a while to inflate.
Image noise() {
    Image noise(500, 500);
    // The seed is fixed, so each call gives the same picture.
    std::uint32_t seed = 1;
    for (Color& pixel : noise.pixels) {
        // The product wraps at 32 bits, which is well defined for an unsigned type and is part of
        // how the sequence is made.
        seed = seed * 1664525 + 1013904223;
        // Takes the three upper bytes, as the low bits of such a generator repeat after short
        // periods.
        pixel = {static_cast<std::uint8_t>(seed >> 24), static_cast<std::uint8_t>(seed >> 16),
                 static_cast<std::uint8_t>(seed >> 8)};
    }
    return noise;
}

// Puts the anchor at the lower left corner, so that a node's position is where its first pixel
// lies and whole positions fall on whole pixels. Returns the same pointer with its own type, so
// that calls can be chained.
template <class T>
T* atCorner(T* node) {
    node->setAnchor({0, 0});
    return node;
}

/// Made in the same block of memory each time, as the heap may make a new scene where a freed one stood.
struct SceneInOneBlock : Scene {
    // Hands out the same address for each scene, so two of these must not live at once: the second
    // would be built over the first. Children are allocated elsewhere and take no room here.
    static void* operator new(std::size_t size) {
        if (size > sizeof(block)) throw std::bad_alloc();
        return block;
    }
    // The block is static, so there is nothing to give back to the heap. The next scene simply
    // takes it over.
    static void operator delete(void* /*freed*/) {}

    // Aligned for any ordinary type, as a bare array of bytes would promise no alignment that
    // suits a scene.
    alignas(std::max_align_t) static inline std::byte block[4096];
};

// Clips to a fixed square of 50 x 50, whatever its own size or content.
struct Clipper : Node {
    std::optional<Rect> clipRect() const override { return Rect{0, 0, 50, 50}; }
};

using Drawing = DrawingTest;
using PictureFiles = DrawingTest;
using PictureThreads = DrawingTest;

// The sprite is 40 x 40 around (100, 100), so the pixel at (95, 105) lies in its upper left
// quarter: red if nothing is changed. A quarter turn brings blue there from the lower left, which
// makes a positive rotation clockwise. The last case lies beyond the range of a 32-bit int and
// must draw nothing.
TEST_F(Drawing, SpritesStandUprightAndFlipTurnAndCrop) {
    const struct {
        void (*change)(Sprite&);
        Color topLeft;
    } cases[] = {
        {[](Sprite&) {}, kRed},
        {[](Sprite& sprite) { sprite.setFlippedX(true); }, kGreen},
        {[](Sprite& sprite) { sprite.setFlippedY(true); }, kBlue},
        {[](Sprite& sprite) { sprite.setScale(-1); }, kWhite},
        {[](Sprite& sprite) { sprite.setRotation(90); }, kBlue},
        {[](Sprite& sprite) {
             // The rectangle counts from the top left of the picture, so this is the green
             // quarter. The sprite then covers 90 to 110, which still holds the pixel read.
             sprite.setTextureRect({20, 0, 20, 20});
         },
         kGreen},
        {[](Sprite& sprite) {
             // Read row by row, the new red is the old blue, the new green the old red and the new
             // blue the old green, so red turns green.
             sprite.setColorMatrix(ColorMatrix{0, 0, 1, 1, 0, 0, 0, 1, 0});
         },
         kGreen},
        {[](Sprite& sprite) { sprite.setOpacity(128); }, {128, 0, 0}},
        {[](Sprite& sprite) {
             sprite.setTint({64, 255, 255});
         },
         {64, 0, 0}},
        {[](Sprite& sprite) { sprite.setX(5e9f); }, kBlack},
    };
    for (const auto& test : cases) {
        // The distance from the start of the array is the number of the case, which a failure then
        // reports.
        SCOPED_TRACE(&test - cases);
        Sprite* sprite = scene->add<Sprite>(Picture(quarters()));
        sprite->setPosition({100, 100});
        test.change(*sprite);
        EXPECT_PRED2(isNear, pixel(shot(), 95, 105), test.topLeft);
        // A sprite left in the scene would show through in the case that expects black.
        sprite->removeFromParent();
    }
}

// The child has a local order of -1 and so lies behind its parent. It stays opaque when the
// parent's opacity drops to 0, which shows that opacity does not pass down.
TEST_F(Drawing, GlobalZComesBeforeTreeOrderAndOpacityIsNotInherited) {
    auto* parent = scene->add<ColorLayer>(kRed);
    auto* child = parent->addChild(make<ColorLayer>(kGreen), -1);
    EXPECT_EQ(pixel(shot(), 5, 5), kRed);
    parent->setOpacity(0);
    EXPECT_EQ(pixel(shot(), 5, 5), kGreen);
    scene->add<ColorLayer>(kBlue);
    EXPECT_EQ(pixel(shot(), 5, 5), kBlue);
    // Lifts the child above the blue layer, although its parent was added to the scene before that
    // layer.
    child->setGlobalZ(1);
    EXPECT_EQ(pixel(shot(), 5, 5), kGreen);
    // Unlike opacity, hiding does reach the child, even one that has its own global order.
    parent->hide();
    EXPECT_EQ(pixel(shot(), 5, 5), kBlue);
}

TEST_F(Drawing, NothingSpillsIntoTheBars) {
    scene->add<ColorLayer>(kRed)->setPosition({-300, 0});
    // A view of 100 x 200 is shown at twice its size, which fills pixels 100 to 299 across and
    // leaves a bar on either side. The layer begins 300 units left of the view, so it would colour
    // the left bar if drawing were not held to the view.
    const Image frame = shot({100, 200});
    EXPECT_EQ(pixel(frame, 99, 200), kBlack);
    EXPECT_EQ(pixel(frame, 100, 0), kRed);
    EXPECT_EQ(pixel(frame, 299, 399), kRed);
    EXPECT_EQ(pixel(frame, 300, 200), kBlack);
}

TEST_F(Drawing, SkippingClearAndOpaqueTilesChangesNoPixel) {
    // A canvas is drawn as one plain blended quad, which makes it the reference.
    auto* canvas = make<RenderTexture>(Size{400, 400});
    Sprite* source = atCorner(make<Sprite>(Picture(ring())));
    // Copy replaces what the canvas holds, alpha included, so it must then have the exact pixels
    // of the ring. The comparison below is worth nothing without that.
    source->setBlend(Blend::Copy);
    canvas->paint(*source);
    ASSERT_EQ(canvas->read().pixels, ring().pixels);

    scene->add<ColorLayer>(kBlue);
    Sprite* sprite = scene->add<Sprite>();
    // Fractions of a pixel put the edges of tiles between pixels, where a seam or a doubled edge
    // would show.
    sprite->setPosition({200.3f, 199.6f});
    // Covers full size, slight and strong reduction, and an enlarged picture that is mirrored on
    // both axes.
    for (const float scale : {1.0f, 0.9375f, 0.61f, -1.7f}) {
        sprite->setScale(scale);
        sprite->setPicture(source->picture());
        const Image patched = shot();
        sprite->setPicture(canvas->picture());
        EXPECT_TRUE(std::ranges::equal(patched.pixels, shot().pixels, isNear)) << scale;
    }
}

TEST_F(Drawing, ThinLinesSurviveAStrongReduction) {
    const Image lines = imageOf(200, [](int x, int /*row*/) { return x % 4 == 0 ? kWhite : kBlack; });
    // One column in four is white, so the mean is 255 / 4, about 64. The centre of pixel 20 falls
    // between columns 81 and 82, both black, so blending just the two nearest columns would lose
    // the line.
    atCorner(scene->add<Sprite>(Picture(lines)))->setScale(0.25f);
    EXPECT_PRED2(isNear, pixel(shot(), 20, 20), (Color{64, 64, 64}));
}

TEST_F(Drawing, SpritesOfOnePictureShareADrawCall) {
    const Picture picture(quarters());
    for (int i = 0; i < 50; ++i) scene->add<Sprite>(picture)->setPosition({i * 5, 50});
    // The counter is read after a frame, which is what gathers the 50 sprites into a call.
    shot();
    EXPECT_EQ(renderer().stats().drawCalls, 1);
}

TEST_F(Drawing, ATintedSpriteAmongWhiteOnesOfItsPictureKeepsItsTint) {
    const Picture picture(quarters());
    // The tinted sprite stands between two white ones, so a tint that is dropped, or that carries
    // on to the next sprite, shows in one of the three pixels.
    const Color tints[] = {kWhite, {64, 255, 255}, kWhite};
    for (int i = 0; i < 3; ++i) {
        Sprite* sprite = scene->add<Sprite>(picture);
        sprite->setPosition({50.0f * (i + 1), 100});
        sprite->setTint(tints[i]);
    }
    const Image frame = shot();
    EXPECT_EQ(pixel(frame, 45, 105), kRed);
    EXPECT_EQ(pixel(frame, 95, 105), (Color{64, 0, 0}));
    EXPECT_EQ(pixel(frame, 145, 105), kRed);
}

TEST_F(Drawing, BlendsWorkOnAlphaAndUnderTransparentMargins) {
    // What the canvas holds after the clear below: blue 255 at alpha 200 becomes 200 once
    // premultiplied.
    constexpr Color kGround{0, 0, 200, 200};
    const struct {
        Blend blend;
        Color underInk;
        Color underMargin;
    } cases[] = {
        {Blend::Normal, {128, 0, 100, 228}, kGround},  {Blend::Additive, {128, 0, 200, 255}, kGround},
        {Blend::Copy, {128, 0, 0, 128}, kTransparent}, {Blend::Multiply, {0, 0, 0, 100}, kTransparent},
        {Blend::Erase, {0, 0, 100, 100}, kGround},
    };
    auto* canvas = make<RenderTexture>(Size{400, 400});
    Sprite* brush = atCorner(make<Sprite>(Picture(ring())));
    for (const auto& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.blend));
        canvas->clear({0, 0, 255, 200});
        brush->setBlend(test.blend);
        canvas->paint(*brush);
        const Image result = canvas->read();
        // This point is 160 from the centre of the ring, so the ink is {128, 0, 0, 128}. Normal
        // keeps 127 / 255 of the ground: 200 becomes 100, and alpha is 128 + 100 = 228. Additive
        // alpha would be 328 and stops at 255.
        EXPECT_PRED2(isNear, result.at(350, 215), test.underInk);
        // Here the brush is transparent. Copy and Multiply still wipe the ground, so a transparent
        // margin may be left out for the other blends but not for these two.
        EXPECT_PRED2(isNear, result.at(398, 2), test.underMargin);
    }
}

TEST_F(Drawing, ACanvasIgnoresAncestorsKeepsItsContentAndShowsUpright) {
    Node* parent = scene->add<Node>();
    // Neither the scale nor the hidden state of the parent may reach the canvas: the stamp is
    // painted at its own 40 x 40 and its own position.
    parent->setScale(3);
    parent->hide();
    Sprite* stamp = atCorner(parent->add<Sprite>(Picture(quarters())));
    RenderTexture* canvas = atCorner(scene->add<RenderTexture>(Size{200, 100}));
    canvas->paint(*stamp);
    stamp->setPosition({150, 60});
    canvas->paint(*stamp);
    canvas->setX(10);
    // Painting a canvas onto itself must leave it as it was. Were it drawn 10 to the right over
    // itself, the pixel at (50, 39) would be green and not black.
    canvas->paint(*canvas);

    const Image frame = shot();
    // The canvas now begins at x 10, so this is its own (0, 0), the lower left of the first stamp.
    // The pixel at (160, 99) is its (150, 99), the upper left of the second.
    EXPECT_EQ(pixel(frame, 10, 0), kBlue);
    EXPECT_EQ(pixel(frame, 49, 39), kGreen);
    EXPECT_EQ(pixel(frame, 50, 39), kBlack);
    EXPECT_EQ(pixel(frame, 160, 99), kRed);
}

TEST_F(Drawing, ACanvasKeepsWhatAnotherShowedWhenPaintedWhateverThatOneShowsLater) {
    RenderTexture* first = atCorner(scene->add<RenderTexture>(Size{40, 40}));
    RenderTexture* second = atCorner(scene->add<RenderTexture>(Size{40, 40}));
    second->setX(100);
    first->clear(kRed);
    // The second canvas must take the red as it is at this moment. If it merely referred to the
    // first, the later blue and the stamp at 20 would show up in it too.
    second->paint(*first);
    first->clear(kBlue);
    Sprite* stamp = atCorner(make<Sprite>(Picture(Image(10, 10, kGreen))));
    first->paint(*stamp);
    second->paint(*stamp);
    stamp->setX(20);
    first->paint(*stamp);

    const Image frame = shot();
    for (const auto& [x, y, color] : {std::tuple{5, 5, kGreen},
                                      {25, 5, kGreen},
                                      {15, 5, kBlue},
                                      {105, 5, kGreen},
                                      {125, 5, kRed},
                                      {115, 25, kRed}}) {
        EXPECT_EQ(pixel(frame, x, y), color) << x << ", " << y;
    }
    // Row 39 of 40 is the lowest, where the stamp at y 0 lies.
    EXPECT_EQ(first->read().at(5, 39), kGreen);
}

TEST_F(Drawing, ACanvasThatNoFrameShowsKeepsFewOfItsPaintingsWaiting) {
    // In a scene, but no frame is drawn.
    RenderTexture* canvas = atCorner(scene->add<RenderTexture>(Size{40, 40}));
    const Picture picture(Image(10, 10, kGreen));
    Sprite* stamp = atCorner(scene->add<Sprite>(picture));
    for (int i = 0; i < 1000; ++i) {
        // The stamp goes through x 0 to 29, so its 10 columns cover the whole width of 40 at the
        // bottom of the canvas.
        stamp->setX(static_cast<float>(i % 30));
        canvas->paint(*stamp);
        // Those of a canvas that is gone wait for nothing.
        make<RenderTexture>(Size{10, 10})->paint(*stamp);
        step();
    }
    // Paintings that wait hold the texture they need, so its use count shows how many have piled
    // up. With 1000 on each side, a count under 300 means they were worked off on the way.
    EXPECT_LT(picture.texture().use_count(), 300);
    // Row 35 is y 4 and lies under the stamps, while row 5 is y 34, far above them, and must still
    // be clear.
    EXPECT_EQ(canvas->read().at(35, 35), kGreen);
    EXPECT_EQ(canvas->read().at(5, 35), kGreen);
    EXPECT_EQ(canvas->read().at(5, 5).a, 0);
}

TEST_F(Drawing, ClipsHoldDescendantsWithTheirOwnGlobalZ) {
    // The clip sits two levels up, and the global order lifts the layer above the blue one. It
    // must keep the clip although it is drawn apart from its ancestors.
    scene->add<Clipper>()->add<Node>()->add<ColorLayer>(kRed)->setGlobalZ(5);
    scene->add<ColorLayer>(kBlue);
    const Image frame = shot();
    EXPECT_EQ(pixel(frame, 49, 49), kRed);
    EXPECT_EQ(pixel(frame, 50, 49), kBlue);
    EXPECT_EQ(pixel(frame, 49, 50), kBlue);
}

TEST_F(Drawing, StencilsCutAtTheirThresholdAndNestOnScreenAndCanvas) {
    // The rim has an alpha of 128 / 255, about 0.5, so a threshold of 0.7 cuts it and keeps the
    // opaque part of the ring.
    auto* outer = scene->add<ClipNode>(atCorner(make<Sprite>(Picture(ring()))), 0.7f);
    auto* inner = outer->add<ClipNode>(make<ColorLayer>(kWhite, Size{400, 200}), 0.5f);
    inner->add<ColorLayer>(kGreen);
    // Comes after both clips and outside them, where the ring is transparent, so it shows that the
    // stencil is over once its node has been drawn.
    scene->add<ColorLayer>(kBlue, Size{5, 5});
    auto* canvas = make<RenderTexture>(Size{400, 400});
    canvas->clear(kBlack);
    canvas->paint(*scene);

    for (const Image& image : {shot(), canvas->read()}) {
        // The centre of the ring, row 215 of 400, is at about y 185. From there, 110 to the right
        // is solid, 160 is rim and 0 is hole. The pixel at y 210 is within the ring but above the
        // inner stencil, which is 200 high.
        EXPECT_EQ(pixel(image, 300, 185), kGreen);
        EXPECT_EQ(pixel(image, 350, 185), kBlack) << "on the rim";
        EXPECT_EQ(pixel(image, 190, 185), kBlack) << "in the hole";
        EXPECT_EQ(pixel(image, 300, 210), kBlack) << "above the inner stencil";
        EXPECT_EQ(pixel(image, 2, 2), kBlue);
    }
}

TEST_F(Drawing, PicturesOfOneColourOutliveTheirContext) {
    // A stencil draws the renderer's own white as a picture, where a layer would draw a colour alone.
    scene->add<ClipNode>(make<ColorLayer>(kWhite, Size{100, 100}), 0.5f)->add<ColorLayer>(kGreen);
    EXPECT_EQ(pixel(shot(), 50, 50), kGreen);
    // A host's surface may lose its context and come back with a new one.
    const Window again{{.size = Size{kSide, kSide}, .headless = true}};
    // Texture names of the first context mean nothing in the new one, so the white has to be made
    // again for the stencil to let the green through.
    EXPECT_EQ(pixel(shot(), 50, 50), kGreen);
    EXPECT_EQ(pixel(shot(), 150, 50), kBlack);
}

TEST_F(Drawing, NineSlicesKeepTheirBordersAndTheirSize) {
    // The panel gets its size before its picture, and must keep 300 x 200 when a picture of 40 x
    // 40 is set.
    NineSlice* panel = atCorner(scene->add<NineSlice>("", Size{300, 200}));
    panel->setPicture(Picture(quarters()));
    panel->setInsets({.top = 25, .right = 10, .bottom = 10, .left = 25});
    const Image frame = shot();
    // Borders keep their scale: the top 25 rows are y 175 to 199, so the edge between red and blue
    // stays 20 below the top, at y 180, and the one between red and green stays at x 20.
    EXPECT_EQ(pixel(frame, 19, 180), kRed);
    EXPECT_EQ(pixel(frame, 20, 180), kGreen);
    EXPECT_EQ(pixel(frame, 19, 179), kBlue);
    EXPECT_EQ(pixel(frame, 299, 0), kWhite);

    // Without insets the whole picture is stretched, so its upper right green ends up at (9, 9) of
    // a panel of 10 x 10.
    panel->setInsets({});
    panel->setSize({10, 10});
    EXPECT_EQ(pixel(shot(), 9, 9), kGreen);
    EXPECT_EQ(pixel(shot(), 10, 10), kBlack);
}

TEST_F(Drawing, BarsUncoverTheirPictureFromAnyEdge) {
    const struct {
        FillFrom edge;
        std::vector<Color> corners;
    } cases[] = {
        {FillFrom::Left, {kRed, kBlack, kBlue, kBlack}},
        {FillFrom::Right, {kBlack, kGreen, kBlack, kWhite}},
        {FillFrom::Top, {kRed, kGreen, kBlack, kBlack}},
        {FillFrom::Bottom, {kBlack, kBlack, kBlue, kWhite}},
    };
    ProgressBar* bar = atCorner(scene->add<ProgressBar>(Picture(quarters())));
    // Runs for half a second, and the wait is a little longer so that the bar has surely arrived
    // at 50. Half of 40 pixels puts the edge between 19 and 20.
    bar->run(progressTo(0.5f, 50));
    wait(0.6f);
    for (const auto& test : cases) {
        bar->setFillFrom(test.edge);
        const Image frame = shot();
        // In the order upper left, upper right, lower left, lower right, around the middle of the
        // picture.
        EXPECT_EQ((std::vector{pixel(frame, 19, 20), pixel(frame, 20, 20), pixel(frame, 19, 19),
                               pixel(frame, 20, 19)}),
                  test.corners);
    }
    // Values above the range are held at 100.
    bar->setPercent(140);
    EXPECT_EQ(bar->percent(), 100);
}

TEST_F(PictureFiles, ARewrittenFileReachesOnlyLaterSprites) {
    auto* canvas = make<RenderTexture>(Size{20, 20});
    canvas->clear({255, 0, 0, 128});
    ASSERT_TRUE(canvas->save("photo.png"));
    // Three contents go by one name. The sprite made here must keep the first, so a cache that
    // looks at the name alone would fail, and so would one that changes a texture already in use.
    atCorner(scene->add<Sprite>("photo.png"));
    canvas->clear(kGreen);
    ASSERT_TRUE(canvas->save("photo.png"));
    atCorner(scene->add<Sprite>("photo.png"))->setX(20);
    ASSERT_TRUE(files().write("photo.png", encodePng(quarters(), Channels::Rgb)));
    atCorner(scene->add<Sprite>("photo.png"))->setX(40);

    const Image frame = shot();
    // The file holds red at alpha 128, which gives about 128 over black.
    EXPECT_PRED2(isNear, pixel(frame, 5, 5), (Color{128, 0, 0}));
    EXPECT_EQ(pixel(frame, 25, 5), kGreen);
    EXPECT_EQ(pixel(frame, 45, 5), kBlue);
}

TEST_F(PictureFiles, ASavedCanvasShowsOnANewContextBeforeItsFileIsPackedAndAfter) {
    auto* canvas = make<RenderTexture>(Size{200, 200});
    Sprite* painted = atCorner(make<Sprite>(Picture(halves(200, 200, kGreen, kRed))));
    canvas->paint(*painted);
    ASSERT_TRUE(canvas->save("photo.png"));
    atCorner(scene->add<Sprite>("photo.png"));
    const Image drawn = shot();
    EXPECT_EQ(pixel(drawn, 150, 50), kRed);

    // As a new context, whose frame is drawn anew.
    const auto onNewContext = [&] {
        Texture::forgetUploads();
        // Nothing in the scene has changed since the last frame, so a change has to be noted for
        // the frame to be drawn again.
        Node::noteChange();
        // Drawn whole, the frame cannot keep pixels of the previous one, which would hide a
        // picture that failed to come back.
        renderer().setDrawsWhole(true);
        Image frame = shot();
        renderer().setDrawsWhole(false);
        return frame;
    };
    EXPECT_EQ(onNewContext().pixels, drawn.pixels) << "before the file is packed";
    // Until this returns, the file may still be on its way to the disk. The step() after it takes
    // in what the writing has finished.
    files().finishWriting();
    step();
    EXPECT_EQ(shot().pixels, drawn.pixels) << "the packed file arrived";
    EXPECT_EQ(onNewContext().pixels, drawn.pixels) << "from the file";
}

TEST_F(PictureFiles, MissingAndDamagedFilesDrawNothing) {
    const std::string file = encodePng(ring(), Channels::Rgba);
    // The first 200 bytes still hold the PNG header, which states the size, but the pixels break
    // off. Such a file must draw nothing and yet not count as missing, as it does exist.
    folder.write("cut.png", file.substr(0, 200));
    folder.write("text.png", "no picture");
    // Earlier calls may have left names in the list, and the last check compares the whole of it.
    clearMissingFiles();
    for (const char* name : {"", "absent.png", "text.png"})
        EXPECT_EQ(scene->add<Sprite>(name)->size(), Size());
    atCorner(scene->add<Sprite>("cut.png"));
    EXPECT_EQ(shot().pixels, Image(kSide, kSide, kBlack).pixels);
    EXPECT_EQ(missingFiles(), std::vector<std::string>{"absent.png"});
}

TEST_F(PictureFiles, AFileOfOneColourReadAheadIsKnownBeforeItIsDrawnAndDrawnAsItsPixelsSay) {
    savePng(Image(2200, 2200, {255, 0, 0, 128}), "dimmer.png");
    const std::string bytes = files().read("dimmer.png").value();
    surveyPictureAhead("dimmer.png");
    surveyPictureAhead("absent.png");
    EXPECT_EQ(missingFiles(), std::vector<std::string>{"absent.png"});
    clearMissingFiles();
    // One deadline serves each wait in this test, so a survey that does not come ends in a failed
    // check and not in a hang.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // The survey is looked up by the bytes of the file, not by its name.
    while (!Texture::isSurveyed(bytes) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(Texture::isSurveyed(bytes));

    atCorner(scene->add<Sprite>("dimmer.png"));
    EXPECT_EQ(pixel(shot(), 5, 5), (Color{128, 0, 0, 255}));

    // Files of one colour seen once each, many more than the run remembers, while the dimmer comes back.
    for (int i = 0; i < 80; ++i) {
        // The loop counter is the blue value, so the files differ in content while each is still
        // of one colour.
        const std::string other =
            encodePng(Image(512, 512, {0, 0, static_cast<std::uint8_t>(i), 255}), Channels::Rgb);
        Texture::surveyAhead(other);
        while (!Texture::isSurveyed(other) && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Asking again every 16 files keeps the first one in recent use, so it must outlast others
        // that were seen once.
        if (i % 16 == 0) {
            EXPECT_TRUE(Texture::isSurveyed(bytes)) << "after " << i;
        }
    }
    EXPECT_TRUE(Texture::isSurveyed(bytes));
}

TEST_F(PictureFiles, TexturesComeWhenDrawnOutlastAFrameLoopAndGoWithTheScene) {
    savePng(quarters(), "frame.png");
    savePng(Image(2200, 2200, {0, 0, 0, 128}), "dimmer.png");
    shot();
    // Taken after a frame, so that what the renderer needs for itself is not counted as added.
    const std::size_t before = renderer().stats().textureBytes;
    const auto added = [&] { return renderer().stats().textureBytes - before; };

    scene->add<Sprite>("dimmer.png");
    Sprite* sprite = scene->add<Sprite>("frame.png");
    // Far outside the view, so its texture must not be made. The other sprite does show, but a
    // picture of one colour needs no texture of its own.
    sprite->setX(100'000);
    shot();
    EXPECT_EQ(added(), 0u);

    sprite->setX(0);
    shot();
    sprite->setPicture("");
    // The sprite has let go of the picture, and two seconds pass without its being drawn. Its 40 x
    // 40 pixels of 4 bytes must still be there.
    wait(2);
    shot();
    EXPECT_EQ(added(), 40u * 40 * 4);

    // The last frame of a scene still shows its pictures when the next one starts.
    sprite->setPicture("frame.png");
    shot();
    // The old scene leaves at the step() below, and the frame after it, which shows nothing of the
    // old pictures, must find their bytes gone.
    scene = make<Scene>();
    director().replace(scene);
    step();
    shot();
    EXPECT_EQ(added(), 0u);
}

TEST_F(PictureFiles, ALargePictureLoadedAgainIsDrawnAsItsOwnFileSays) {
    // Clear but for a square, and large enough to be drawn in patches, which only its pixels give.
    savePng(imageOf(600, [](int x, int row) { return x < 100 && row < 100 ? kRed : kTransparent; }),
            "big.png");
    atCorner(scene->add<Sprite>("big.png"));
    const Image first = shot();
    const auto inNewScene = [&] {
        // The change needs its step() before the new frame, so that the old scene is gone and the
        // picture is really asked for again.
        scene = make<Scene>();
        director().replace(scene);
        step();
        atCorner(scene->add<Sprite>("big.png"));
        return shot();
    };
    EXPECT_EQ(inNewScene().pixels, first.pixels) << "the same file";

    savePng(imageOf(600, [](int x, int row) { return x >= 200 && row >= 200 ? kGreen : kTransparent; }),
            "big.png");
    const Image other = inNewScene();
    // With y up, this is row 349 and column 250, inside the green part. Patches remembered from
    // the earlier file would leave it out.
    EXPECT_EQ(pixel(other, 250, 250), kGreen) << "the file written again";
    EXPECT_EQ(pixel(other, 50, 50), kBlack);
}

TEST_F(PictureFiles, APictureInThePlaceOfAnotherOfItsSizeTakesItsStorageAndTheOtherIsReadAgainOnItsReturn) {
    // Large enough for their storage to be worth taking, and opaque, so that GL holds all of each.
    savePng(imageOf(1100, [](int x, int /*row*/) { return x % 2 == 1 ? kRed : kWhite; }), "red.png");
    savePng(imageOf(1100, [](int x, int /*row*/) { return x % 2 == 1 ? kBlue : kWhite; }), "blue.png");
    Sprite* background = atCorner(scene->add<Sprite>("red.png"));
    const Image red = shot();
    // A weak pointer watches the texture without holding it, so that the sprite and the cache
    // alone decide how long it lives.
    const std::weak_ptr<Texture> first = background->picture().texture();

    background->setPicture("blue.png");
    const Image blue = shot();
    EXPECT_EQ(pixel(blue, 1, 0), kBlue);
    ASSERT_FALSE(first.expired()) << "the cache keeps it";
    // The texture lives on in the cache, but its storage has passed to the blue picture of the
    // same size.
    EXPECT_FALSE(first.lock()->isInGl());

    background->setPicture("red.png");
    // The cache gives back the same object, whose pixels must then come from the file again, as
    // its storage was taken.
    EXPECT_EQ(background->picture().texture(), first.lock());
    EXPECT_EQ(shot().pixels, red.pixels);
}

TEST_F(PictureFiles, APictureThatASpriteStillHoldsKeepsItsStorageOnceTheCacheLetsGoOfIt) {
    savePng(imageOf(1100, [](int x, int /*row*/) { return x % 2 == 1 ? kRed : kWhite; }), "stripes.png");
    Sprite* held = atCorner(scene->add<Sprite>("stripes.png"));
    shot();
    const std::weak_ptr<Texture> first = held->picture().texture();

    // Written again, the file is read anew by a later sprite, and only the hidden one holds the first.
    savePng(imageOf(1100, [](int x, int /*row*/) { return x % 2 == 1 ? kBlue : kWhite; }), "stripes.png");
    // Hidden, the sprite is no longer drawn but still holds its picture. That is the difference
    // from a texture held by the cache alone, whose storage may be taken.
    held->hide();
    atCorner(scene->add<Sprite>("stripes.png"));
    EXPECT_EQ(pixel(shot(), 1, 0), kBlue);
    ASSERT_FALSE(first.expired());
    EXPECT_TRUE(first.lock()->isInGl()) << "it may be shown again at any moment";
}

TEST_F(PictureFiles, TheNextScenesPicturesAndCanvasesShowOnlyTheirOwnPixelsInTheStorageOfTheLastOnes) {
    savePng(quarters(), "quarters.png");
    savePng(Image(40, 40, kBlue), "blue.png");
    atCorner(scene->add<Sprite>("quarters.png"));
    auto* painted = atCorner(scene->add<RenderTexture>(Size{40, 40}));
    painted->setX(40);
    painted->clear(kRed);
    shot();

    scene = make<Scene>();
    director().replace(scene);
    atCorner(scene->add<Sprite>("blue.png"));
    // This canvas is neither cleared nor painted, so it must come up transparent and not with the
    // red of the earlier one.
    atCorner(scene->add<RenderTexture>(Size{40, 40}))->setX(40);
    step();
    const Image frame = shot();
    // One pixel in each quarter of the earlier picture, so that a part left over from it would
    // show.
    for (const auto& [x, y] : {std::pair{5, 5}, {25, 5}, {5, 25}, {25, 25}})
        EXPECT_EQ(pixel(frame, x, y), kBlue);
    EXPECT_EQ(pixel(frame, 45, 5), kBlack);
    EXPECT_EQ(pixel(frame, 65, 25), kBlack);
}

TEST_F(PictureThreads, PicturesUnderACoverAreLeftToDecodeBesideTheFramesAndShowWholeOnceUncovered) {
    // Too small to be worth a thread of the frame's own, so that only a frame that waited for them
    // would have decoded them by the time it is drawn, however busy the machine.
    std::vector<Image> pictures;
    for (int i = 0; i < 12; ++i) {
        Image picture(100, 100, {static_cast<std::uint8_t>(20 * i), 0, 255});
        // Fills the upper half with a green that differs from picture to picture, so a swapped,
        // upside-down or half-decoded one is noticed.
        std::fill_n(picture.pixels.begin(), 100 * 50, Color{0, static_cast<std::uint8_t>(20 * i), 0});
        savePng(picture, "under " + std::to_string(i) + ".png");
        pictures.push_back(std::move(picture));
    }
    const auto lay = [this](Sprite* sprite, int i) {
        // Lays them four to a row. The division is between integers: number 5 goes to column 1 and
        // row 1, at (100, 100).
        atCorner(sprite)->setPosition({i % 4 * 100.0f, i / 4 * 100.0f});
        return sprite;
    };
    // Plain pointers are enough, as the sprites hold the textures for as long as they are looked
    // at.
    std::vector<const Texture*> under;
    for (int i = 0; i < 12; ++i)
        under.push_back(
            lay(scene->add<Sprite>("under " + std::to_string(i) + ".png"), i)->picture().texture().get());
    savePng(Image(2, 2, kRed), "cover.png");
    Sprite* cover = atCorner(scene->add<Sprite>("cover.png"));
    // Stretches 2 x 2 pixels over the whole frame, so that nothing beneath can be seen.
    cover->setScale(kSide / 2.0f);
    EXPECT_EQ(shot().pixels, Image(kSide, kSide, kRed).pixels);
    // The frame waited for none of them.
    EXPECT_TRUE(std::ranges::all_of(under, &Texture::isDecodingAhead));

    cover->setVisible(false);
    const Image uncovered = shot();
    // Draws the same pictures from memory, with no file to decode, as the frame to compare with. A
    // picture that came late in the uncovered frame would differ here.
    scene = make<Scene>();
    director().replace(scene);
    for (int i = 0; i < 12; ++i) lay(scene->add<Sprite>(Picture(pictures[i])), i);
    step();
    EXPECT_EQ(uncovered.pixels, shot().pixels);
}

TEST_F(PictureFiles, TheLastFrameOfASceneLeavesTheNextScenesPicturesDecoded) {
    savePng(noise(), "noise.png");
    auto* next = make<Scene>();
    const Texture& coming = *atCorner(next->add<Sprite>("noise.png"))->picture().texture();
    shot();

    // Nothing in the shown scene changed, and the next one is still looked through.
    director().replace(next);
    // The change is still pending, so this draws the old scene and sends the pictures of the next
    // one to be decoded.
    shot();
    EXPECT_TRUE(coming.isDecodingAhead());
    // Longer than a loop waits, as a busy machine may take more than a part of a frame for it.
    renderer().awaitLookAhead(std::chrono::seconds{10});
    // Only what the workers posted joins it here.
    director().step();
    EXPECT_FALSE(coming.needsDecoding());
}

TEST_F(PictureFiles, ALargePictureOfTheNextSceneShowsInItsFirstFrameWhetherOrNotItsStorageIsLeftToIt) {
    // Over 4 MB stored, so that a worker that decodes it ahead also readies memory for its storage,
    // unless the shown scene leaves storage of its size.
    const Image large = imageOf(1100, [](int x, int row) {
        // The casts wrap at 256, so column 300 has a red of 44.
        return Color{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(row), 90};
    });
    savePng(large, "large.png");
    for (const bool isSizeLeft : {false, true}) {
        SCOPED_TRACE(isSizeLeft);
        scene = make<Scene>();
        director().replace(scene);
        // A picture of the same size in the outgoing scene leaves storage that the next one can
        // take. Without it, new storage is needed.
        if (isSizeLeft) atCorner(scene->add<Sprite>(Picture(imageOf(1100, [](int, int) { return kRed; }))));
        step();
        shot();

        auto* next = make<Scene>();
        const Texture& coming = *atCorner(next->add<Sprite>("large.png"))->picture().texture();
        director().replace(next);
        shot();
        EXPECT_TRUE(coming.isDecodingAhead());
        // The frame needs the worker's result before it is posted.
        step();
        // The fixture's scene is switched after the step(), so that the frame before it still
        // showed the outgoing one.
        scene = next;
        const Image first = shot();
        // Picture row 1099 is at the bottom, so the frame's y counts back from it.
        for (const auto& [x, y] : {std::pair{0, 0}, {399, 399}, {120, 250}})
            EXPECT_EQ(pixel(first, x, y), large.at(x, 1099 - y)) << x << ", " << y;
        renderer().awaitLookAhead(std::chrono::seconds{10});
    }
}

TEST_F(PictureFiles, ACanvasPaintedInTheNextScenesSetUpIsDecodedAheadAndShownInItsFirstFrame) {
    const Image painted = noise();
    savePng(painted, "noise.png");
    shot();

    // The old scene must be kept at hand here, as the frame below has to draw it after the fixture
    // already points to the new one.
    Scene* last = scene;
    scene = make<Scene>();
    Sprite* subject = atCorner(make<Sprite>("noise.png"));
    const Texture& coming = *subject->picture().texture();
    atCorner(scene->add<RenderTexture>(Size{100, 100}))->paint(*subject);
    // The step that built the scene decoded nothing.
    EXPECT_TRUE(coming.needsDecoding());
    director().replace(scene);
    renderer().drawFrame(last, {kSide, kSide}, {kSide, kSide});
    // A quick worker may be done by now, so either state shows that the look ahead found the
    // picture through the canvas painting.
    EXPECT_TRUE(coming.isDecodingAhead() || !coming.needsDecoding());

    renderer().awaitLookAhead(std::chrono::seconds{10});
    step();
    const Image frame = shot();
    // The canvas shows the lowest rows of the picture, y up.
    for (const auto& [x, y] : {std::pair{0, 0}, {99, 99}, {50, 20}})
        EXPECT_EQ(pixel(frame, x, y), painted.at(x, 499 - y)) << x << ", " << y;
}

TEST_F(PictureFiles, AScenePendingAgainIsLookedThroughAgain) {
    // Covered, shown and covered again, with or without a frame that saw it shown: a late loop may take
    // several steps at once.
    for (const bool isShownInAFrame : {true, false}) {
        SCOPED_TRACE(isShownInAFrame);
        auto* covered = make<Scene>();
        director().push(covered);
        // The first look through, while the scene waits to be shown. The check further down is
        // that this one does not stand for later ones.
        shot();
        step();
        if (isShownInAFrame) shot();
        director().push(make<Scene>());
        step();
        // Each round has a name of its own, as the second would otherwise ask for a file already
        // loaded in the first.
        const std::string later = isShownInAFrame ? "later.png" : "later still.png";
        savePng(Image(8, 8, kRed), later);
        const Texture& picture = *atCorner(covered->add<Sprite>(later))->picture().texture();
        // The covered scene is pending again from here until a step(), and the next frame must
        // look through it and find the new sprite.
        director().pop();
        shot();
        EXPECT_TRUE(picture.isDecodingAhead());
        renderer().awaitLookAhead(std::chrono::seconds{10});
    }
}

TEST_F(PictureFiles, ANewSceneWhereTheLastOneStoodIsDrawnWholeAndLookedThrough) {
    const auto sceneWithSpotAt = [](Vec2 place) {
        // A backdrop makes a whole frame cost more than redrawing the spots would.
        auto* made = make<SceneInOneBlock>();
        made->add<ColorLayer>(kBlue);
        made->add<ColorLayer>(kRed, Size{10, 10})->setPosition(place);
        return made;
    };
    // Dropping the reference is not enough; the step() lets go of the rest before the block is
    // used again. The address returned serves for comparison and is not to be followed.
    const auto freeIt = [this](Ref<Scene>& scene) {
        const Scene* place = scene;
        scene = nullptr;
        step();
        return place;
    };

    // Shown, freed, and another made there before the next frame.
    Ref<Scene> shown = sceneWithSpotAt({10, 10});
    renderer().drawFrame(shown, {kSide, kSide}, {kSide, kSide});
    const Scene* place = freeIt(shown);
    Ref<Scene> next = sceneWithSpotAt({300, 300});
    ASSERT_EQ(next, place);
    renderer().drawFrame(next, {kSide, kSide}, {kSide, kSide});
    // Both scenes have the same address. Taken for the old one, the new scene would have just its
    // two spots of 10 x 10 redrawn, a small share of the frame.
    EXPECT_EQ(renderer().drawnShare(), 1) << "a new scene is drawn whole";
    freeIt(next);

    // Looked through while it was to come, shown and freed between two frames, and another made there
    // that is to come.
    Ref<Scene> coming = sceneWithSpotAt({10, 10});
    director().push(coming);
    shot();
    step();
    director().pop();
    // The step() inside carries out the pop, which is what lets the scene go. The same address
    // must come back for the next part to test anything.
    ASSERT_EQ(freeIt(coming), place);
    next = sceneWithSpotAt({300, 300});
    savePng(Image(8, 8, kRed), "next.png");
    const Texture& picture = *atCorner(next->add<Sprite>("next.png"))->picture().texture();
    director().push(next);
    shot();
    EXPECT_TRUE(picture.isDecodingAhead());
    renderer().awaitLookAhead(std::chrono::seconds{10});
}

TEST_F(PictureThreads, TheNextSceneIsDecodedAheadToTheSamePixelsAsOnDemand) {
    const std::string ringFile = encodePng(ring(), Channels::Rgba);
    for (const char* name : {"ring.png", "ring copy.png", "far.png"}) folder.write(name, ringFile);
    for (const char* name : {"cut.png", "cut copy.png"}) folder.write(name, ringFile.substr(0, 300));
    std::vector<Sprite*> sprites;
    const auto sceneOf = [&](const char* ring, const char* cut) {
        auto* next = make<Scene>();
        // Overwritten at each call, so the textures of the first scene are fetched before the
        // second is built.
        sprites = {atCorner(next->add<Sprite>(ring)), atCorner(next->add<Sprite>(cut)),
                   next->add<Sprite>("far.png")};
        sprites[0]->setScale(0.7f);
        sprites[2]->setX(100'000);
        return next;
    };
    Scene* ahead = sceneOf("ring.png", "cut.png");
    const Texture& decoded = *sprites[0]->picture().texture();
    const Texture& unseen = *sprites[2]->picture().texture();

    director().replace(ahead);
    shot();
    // Decoded pixels reach the texture in a step(), so sleeping alone would not end this loop. It
    // gives up after 400 tries of 5 ms.
    for (int tries = 0; decoded.needsDecoding() && tries < 400; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        step();
    }
    EXPECT_FALSE(decoded.needsDecoding());
    // The sprite at x 100,000 is outside the view, so looking ahead must leave its picture alone.
    EXPECT_TRUE(unseen.needsDecoding());
    scene = ahead;
    const Image aheadFrame = shot();

    // The copies have the same bytes under other names, so they are decoded on demand and not
    // taken from what the first scene loaded.
    scene = sceneOf("ring copy.png", "cut copy.png");
    director().replace(scene);
    step();
    EXPECT_EQ(aheadFrame.pixels, shot().pixels);
}

}  // namespace
}  // namespace engine
