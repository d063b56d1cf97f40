/*
 * Draws a small scene and checks single pixels of the photos made from it. The fixture's shift and
 * squeeze must leave no trace, because photos are measured in the view's own coordinates. The last
 * test follows a photo through savePhoto, both when the file can be written and when it cannot.
 */
#include "levels/shared/photo.h"

#include <filesystem>

#include "support/drawing.h"

namespace wembleton {
namespace {

/// A view that is shifted on a squeezed scene, whose treat is a red square over (200, 200)..(280, 280).
class PhotoTest : public DrawingTest {
protected:
    PhotoTest() {
        scene->setScaleY(0.89f);
        view->setPosition({30, 170});
        auto* holder = view->add<Node>();
        holder->setPosition({200, 200});
        // The 40 by 40 square covers 0 to 40 in its holder; doubled and moved by 200 it covers 200
        // to 280.
        holder->setScale(2);
        treat = holder->add<Sprite>(Picture(Image(40, 40, kRed)));
        treat->setPosition({20, 20});

        Image upperHalf(80, 80);
        std::fill_n(upperHalf.pixels.begin(), 80 * 40, kWhite);
        savePng(upperHalf, files().writablePath("upper_half.png"));
    }

    Node* view = scene->add<Node>();
    Sprite* treat = nullptr;
};

TEST_F(PhotoTest, SubjectsLieWhereTheViewHasThem) {
    for (Node* subject : {static_cast<Node*>(treat), view}) {
        const Image photo = photograph(view, {subject})->read();
        EXPECT_EQ(pixel(photo, 202, 202), kRed);
        EXPECT_EQ(pixel(photo, 277, 277), kRed);
        EXPECT_EQ(pixel(photo, 240, 284), kTransparent);
    }
}

TEST_F(PhotoTest, AMaskKeepsWhatAHoleTakes) {
    const Image masked = photographThrough(stencil("upper_half.png", {240, 240}), view, {treat})->read();
    ASSERT_EQ(masked.width, 80);
    EXPECT_EQ(pixel(masked, 40, 60), kRed);
    EXPECT_EQ(pixel(masked, 40, 20), kTransparent);

    const Image holed = photographAround({stencil("upper_half.png", {240, 240})}, view, {treat})->read();
    // The stencil covers y 200 to 280 and is solid only above 240, so 260 is cut out and 220
    // stays.
    EXPECT_EQ(pixel(holed, 240, 260), kTransparent);
    EXPECT_EQ(pixel(holed, 240, 220), kRed);
}

TEST_F(PhotoTest, APhotoThatCannotBeWrittenIsStillThereForTheNextStep) {
    const RenderTexture* photo = photograph(view, {treat});
    const std::string path = savePhoto(photo, "treat.png");
    files().finishWriting();
    EXPECT_TRUE(std::filesystem::exists(path));

    std::filesystem::create_directories(files().writablePath("blocked.png/inside"));
    EXPECT_EQ(make<Sprite>(savePhoto(photo, "blocked.png"))->size(), photo->size());

    std::filesystem::remove_all(files().writablePath("blocked.png"));
    // A photo of another size under the same name must replace the picture kept from the failed
    // save.
    const RenderTexture* later = photograph(view, {treat}, {0, 0, 10, 10});
    EXPECT_EQ(make<Sprite>(savePhoto(later, "blocked.png"))->size(), later->size());
}

}  // namespace
}  // namespace wembleton
