#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "engine/input/input.h"
#include "engine/render/clip_node.h"
#include "engine/render/color_layer.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "engine/scene/ref.h"
#include "engine/text/label.h"
#include "engine/text/text_language.h"
#include "engine/ui/button.h"
#include "support/drawing.h"

namespace engine {
namespace {

/// 40 x 40, with a half-transparent right half, so that blending shows in every patch.
Image patchwork() {
    return halves(40, 40, kRed, Color{0, 128, 0, 128});
}

/// A little of everything that a frame is made of, overlapping.
struct Parts {
    Sprite* backdrop;
    Sprite* small;
    Sprite* other;
    Sprite* hidden;
    ColorLayer* veil;
    ClipNode* clip;
    RenderTexture* canvas;
};

class Redrawing : public DrawingTest {
protected:
    Redrawing() {
        built.backdrop = scene->add<Sprite>(Picture(patchwork()));
        built.backdrop->setPosition({200, 200});
        built.backdrop->setScale(10);
        built.small = scene->add<Sprite>(Picture(patchwork()));
        built.small->setPosition({100, 100});
        built.other = scene->add<Sprite>(Picture(patchwork()));
        built.other->setPosition({300, 320});
        built.hidden = scene->add<Sprite>(Picture(patchwork()));
        built.hidden->hide();
        built.veil = scene->add<ColorLayer>(Color{0, 0, 255, 100}, Size{60, 60});
        built.veil->setPosition({110, 110});
        built.clip = scene->add<ClipNode>(make<ColorLayer>(kWhite, Size{30, 30}), 0.5f);
        built.clip->setPosition({250, 50});
        built.clip->add<ColorLayer>(kGreen, Size{100, 100});
        built.canvas = make<RenderTexture>(Size{50, 50});
        built.canvas->clear(kBlue);
        scene->add<Sprite>(built.canvas->picture())->setPosition({60, 300});
    }

    bool update() { return renderer().updateFrame(scene, {kSide, kSide}, {kSide, kSide}); }

    Parts built{};
};

/// Draws it where it changed, checks it against a whole frame, and answers the share it drew.
float patchedShare(const std::function<bool()>& update) {
    update();
    const float share = renderer().drawnShare();
    const Image patched = renderer().readFrame();
    renderer().setDrawsWhole(true);
    update();
    renderer().setDrawsWhole(false);
    EXPECT_TRUE(patched.pixels == renderer().readFrame().pixels);
    return share;
}

/// Each change in turn, drawn where it changed and then whole: the two must give the same bytes.
void checkEveryChange(Parts& built, const std::function<bool()>& update) {
    const struct {
        const char* what;
        void (*change)(Parts&);
        bool isSmall;
    } cases[] = {
        {"move by a fraction",
         [](Parts& p) {
             p.small->setPosition({103.4f, 98.7f});
         },
         true},
        {"turn", [](Parts& p) { p.small->setRotation(17); }, true},
        {"scale", [](Parts& p) { p.other->setScale(1.3f); }, true},
        {"fade", [](Parts& p) { p.small->setOpacity(90); }, true},
        {"tint",
         [](Parts& p) {
             p.other->setTint({200, 100, 50});
         },
         true},
        {"flip", [](Parts& p) { p.other->setFlippedX(true); }, true},
        {"colour matrix",
         [](Parts& p) {
             p.other->setColorMatrix(ColorMatrix{0, 1, 0, 1, 0, 0, 0, 0, 1});
         },
         true},
        {"order, which changes every command after it, but only where they lie",
         [](Parts& p) { p.small->setZ(5); }, true},
        {"global z, which moves it behind the backdrop, but only where it lies",
         [](Parts& p) { p.veil->setGlobalZ(-1); }, true},
        {"appear", [](Parts& p) { p.hidden->show(); }, true},
        {"removal", [](Parts& p) { p.other->removeFromParent(); }, true},
        {"a child",
         [](Parts& p) {
             p.small->add<ColorLayer>(kWhite, Size{5, 5});
         },
         true},
        {"a stencil",
         [](Parts& p) {
             p.clip->stencil().setPosition({10, 5});
         },
         true},
        {"a painted canvas", [](Parts& p) { p.canvas->clear(kGreen); }, true},
        {"a parent's move",
         [](Parts& p) {
             p.small->parent()->setPosition({0, 1});
         },
         false},
        {"the backdrop", [](Parts& p) { p.backdrop->setOpacity(200); }, false},
    };
    update();
    for (const auto& [what, change, isSmall] : cases) {
        SCOPED_TRACE(what);
        change(built);
        const float share = patchedShare(update);
        EXPECT_GT(share, 0);
        if (isSmall) {
            EXPECT_LT(share, 0.25f);
        } else {
            EXPECT_EQ(share, 1) << "when the boxes cost more than one pass over all of it";
        }
    }
}

TEST_F(Redrawing, AStillFrameIsNotDrawnAgain) {
    EXPECT_TRUE(update());
    EXPECT_EQ(renderer().drawnShare(), 1);
    EXPECT_FALSE(update());
    built.hidden->setPosition({50, 50});
    EXPECT_FALSE(update()) << "a hidden node that moved";
    built.small->setPosition({100, 100});
    EXPECT_FALSE(update()) << "a node set where it was";
}

TEST_F(Redrawing, ButtonsAndLabelsNoteNoChangeWhileTheyAreDrawn) {
    folder.write("face.png", encodePng(patchwork(), Channels::Rgba));
    auto* button = scene->add<Button>("face.png");
    button->setPosition({300, 100});
    scene->add<Label>("Wembleton", "Noto Sans", 20)->setPosition({100, 350});
    update();
    button->setTint({200, 100, 50});
    EXPECT_TRUE(update());
    EXPECT_FALSE(Node::takeChanges()) << "a tinted button";
    setTextLanguage("ja");
    update();
    EXPECT_FALSE(Node::takeChanges()) << "a label in another language";
    setTextLanguage("en");
}

TEST_F(Redrawing, AButtonsPressedFaceGoesWhenThePressEnds) {
    folder.write("face.png", encodePng(patchwork(), Channels::Rgba));
    folder.write("pressed.png", encodePng(halves(40, 40, kBlue, kWhite), Channels::Rgba));
    auto* button = scene->add<Button>("face.png");
    button->setPressedPicture("pressed.png");
    button->setZoomsOnPress(false);
    button->setPosition({300, 100});
    input().touchDown(0, {300, 100});
    step();
    ASSERT_TRUE(button->isPressed());
    update();
    const Image pressed = renderer().readFrame();
    button->setEnabled(false);
    EXPECT_TRUE(update());
    EXPECT_NE(renderer().readFrame().pixels, pressed.pixels);
}

TEST_F(Redrawing, PixelsThatJoinPicturesFromOtherThreadsNoteNoChange) {
    // The canvas is in no tree, and the steps below would free it.
    const Ref<RenderTexture> canvas(built.canvas);
    update();
    // A label's letters are painted beside the frame that first shows it.
    scene->add<Label>("Wembleton", "Noto Sans", 20)->setPosition({100, 350});
    update();
    // A picture that no frame has drawn yet, decoded ahead.
    folder.write("ahead.png", encodePng(halves(120, 120, kRed, kBlue), Channels::Rgba));
    const std::shared_ptr<Texture> ahead = loadPicture("ahead.png").texture();
    ahead->decodeAhead();
    for (int tries = 0; ahead->isDecodingAhead() && tries < 400; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        step();
        EXPECT_FALSE(Node::takeChanges()) << "a picture decoded ahead, or the label's letters";
    }
    ASSERT_FALSE(ahead->isDecodingAhead());
    // A saved canvas's file, which gives the pixels that its picture shows.
    ASSERT_TRUE(canvas->save("photo.png"));
    scene->add<Sprite>("photo.png")->setPosition({300, 300});
    update();
    files().finishWriting();
    step();
    EXPECT_FALSE(Node::takeChanges()) << "a saved canvas's file";

    // The picture decoded ahead shows once a frame draws it.
    scene->add<Sprite>(Picture(ahead))->setPosition({250, 150});
    EXPECT_LT(patchedShare([this] { return update(); }), 1);
}

TEST_F(Redrawing, AChangeRedrawsOnlyItsBoxesAndGivesTheBytesOfAWholeFrame) {
    checkEveryChange(built, [this] { return update(); });
}

/// 256 x 256 and transparent but for two opaque corners, far apart.
Image twoCorners() {
    Image image(256, 256, Color{0, 0, 0, 0});
    for (int row = 0; row < 40; ++row) {
        for (int x = 0; x < 40; ++x) {
            image.at(x, row) = kRed;
            image.at(255 - x, 255 - row) = kGreen;
        }
    }
    return image;
}

TEST_F(Redrawing, OnlyWhatAPictureShowsIsDrawnAgainAndWhatLiesInFrontHidesTheRest) {
    auto* corners = scene->add<Sprite>(Picture(twoCorners()));
    corners->setPosition({200, 200});
    update();
    // Its box is 40 % of the frame; each corner, turned either way and on whole cells, about 6 %.
    corners->setRotation(3);
    EXPECT_LT(patchedShare([this] { return update(); }), 0.12f) << "turned";
    corners->setPosition({201.5f, 200.5f});
    EXPECT_LT(patchedShare([this] { return update(); }), 0.12f) << "moved";

    // Over the red corner, and over the spot that the small picture moves to.
    auto* cover = scene->add<ColorLayer>(kBlue, Size{180, 180});
    cover->setPosition({0, 220});
    built.small->setPosition({60, 320});
    update();
    built.small->setPosition({62.5f, 321});
    EXPECT_EQ(patchedShare([this] { return update(); }), 0) << "a move wholly under an opaque layer";
    EXPECT_FALSE(update());
    corners->setRotation(-3);
    const float share = patchedShare([this] { return update(); });
    EXPECT_GT(share, 0);
    EXPECT_LT(share, 0.09f) << "only the green corner, as the red one lies under the layer";

    // Over all of the frame but a strip, which it cannot then drop what lies under it for.
    scene->add<ColorLayer>(kBlue, Size{kSide, kSide - 40});
    update();
    built.backdrop->setOpacity(200);
    const float strip = patchedShare([this] { return update(); });
    EXPECT_GT(strip, 0);
    EXPECT_LT(strip, 0.2f) << "a change over all of the frame, of which the layer hides most";
}

TEST_F(Redrawing, PiecesThatCoverTheFrameTogetherHideWhatMovesUnderThem) {
    // Three columns by two rows of opaque pieces that meet between pixels' centres, as the pieces
    // of a stretched picture do, over a picture that moves, and a dot in front that fades.
    const float edges[] = {0, 133.3f, 266.7f, kSide};
    std::vector<ColorLayer*> pieces;
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column) {
            auto* piece =
                scene->add<ColorLayer>(kBlue, Size{edges[column + 1] - edges[column], kSide / 2.0f});
            piece->setPosition({edges[column], static_cast<float>(row) * kSide / 2.0f});
            pieces.push_back(piece);
        }
    }
    auto* dot = scene->add<ColorLayer>(kWhite, Size{4, 4});
    dot->setPosition({300, 300});
    update();
    built.small->setPosition({133, 150});
    dot->setOpacity(120);
    const float share = patchedShare([this] { return update(); });
    EXPECT_GT(share, 0);
    EXPECT_LT(share, 0.01f) << "the dot alone";

    // A seam that holds a column of pixels' centres shows what lies under it.
    pieces[1]->setPosition({133.9f, 0});
    pieces[4]->setPosition({133.9f, kSide / 2.0f});
    update();
    built.small->setPosition({136, 150});
    const float seam = patchedShare([this] { return update(); });
    EXPECT_GT(seam, 0);
    EXPECT_LT(seam, 0.05f);
}

/// 256 x 256: opaque to the right of a stair that steps 32 pixels right every 32 rows, so that each
/// row of tiles is a patch of its own.
Image stair() {
    Image image(256, 256, Color{0, 0, 0, 0});
    for (int row = 0; row < 256; ++row) {
        for (int x = row / 32 * 32; x < 256; ++x) image.at(x, row) = kGreen;
    }
    return image;
}

TEST_F(Redrawing, TheOpaquePatchesOfAPictureHideWhatMovesUnderTheSeamsBetweenThem) {
    auto* dot = scene->add<ColorLayer>(kWhite, Size{6, 6});
    dot->setPosition({290, 197});
    // From 72 to 328 each way; the seam between the fourth and fifth rows of tiles lies at y = 200.
    scene->add<Sprite>(Picture(stair()))->setPosition({200, 200});
    update();
    dot->setPosition({291.5f, 198});
    EXPECT_EQ(patchedShare([this] { return update(); }), 0) << "across a seam, far from the stair";
    dot->setPosition({197, 186});
    EXPECT_GT(patchedShare([this] { return update(); }), 0) << "under the stair's edge";
}

TEST_F(Redrawing, ChangesCloseTogetherAreJoinedIntoOneBox) {
    // A row of dots, each in a cell of its own, a cell from the next.
    std::vector<ColorLayer*> dots;
    for (int i = 0; i < 12; ++i) {
        dots.push_back(scene->add<ColorLayer>(kWhite, Size{4, 4}));
        dots.back()->setPosition({6.0f + 32.0f * static_cast<float>(i), 372});
    }
    update();
    for (ColorLayer* dot : dots) dot->setOpacity(120);
    std::size_t boxes = 0;
    EXPECT_LT(patchedShare([&] {
                  const bool isDrawn = update();
                  if (boxes == 0) boxes = renderer().drawnBoxes().size();
                  return isDrawn;
              }),
              0.08f);
    EXPECT_EQ(boxes, 1U);
}

TEST_F(Redrawing, BoxesOfABusyScreenSendNoMoreDrawCallsThanTheWholeFrame) {
    // Over all of it, pictures that are each a draw call of their own in every box they reach.
    const Picture faint(halves(2, 2, Color{90, 0, 0, 8}, Color{0, 90, 0, 8}));
    const struct {
        const char* what;
        Sprite* (*make)(Scene&, const Picture&, int);
    } screens[] = {
        {"many faint pictures",
         [](Scene& on, const Picture&, int i) {
             const auto shade = static_cast<std::uint8_t>(i);
             return on.add<Sprite>(Picture(halves(2, 2, Color{shade, 0, 0, 8}, Color{0, shade, 0, 8})));
         }},
        {"one picture, white and tinted by turns, which take programs of their own",
         [](Scene& on, const Picture& picture, int i) {
             auto* sprite = on.add<Sprite>(picture);
             if (i % 2 == 1) sprite->setTint({200, 200, 200});
             return sprite;
         }},
    };
    for (const auto& [what, make] : screens) {
        SCOPED_TRACE(what);
        std::vector<Node*> added;
        for (int i = 0; i < 150; ++i) {
            Sprite* layer = make(*scene, faint, i);
            layer->setPosition({kSide / 2.0f, kSide / 2.0f});
            layer->setScale(kSide / 2.0f);
            added.push_back(layer);
        }
        // Two dots in far corners, which would each be a box of their own.
        auto* low = scene->add<ColorLayer>(kWhite, Size{4, 4});
        low->setPosition({6, 6});
        auto* high = scene->add<ColorLayer>(kWhite, Size{4, 4});
        high->setPosition({390, 390});
        added.insert(added.end(), {low, high});
        update();
        renderer().setDrawsWhole(true);
        update();
        renderer().setDrawsWhole(false);
        const int whole = renderer().stats().drawCalls;

        low->setOpacity(120);
        high->setOpacity(120);
        int patched = 0;
        patchedShare([&] {
            const bool isDrawn = update();
            if (patched == 0) patched = renderer().stats().drawCalls;
            return isDrawn;
        });
        EXPECT_GT(patched, 0);
        EXPECT_LE(patched, whole);
        for (Node* node : added) node->removeFromParent();
        update();
    }
}

TEST_F(Redrawing, AWindowThatKeepsItsBufferIsPatchedInPlace) {
    renderer().setDrawsInWindow(true);
    checkEveryChange(built, [this] { return update(); });
    renderer().setDrawsInWindow(false);
}

}  // namespace
}  // namespace engine
