/*
 * Launches the application against a simulated host and checks what it sets up, keeps and resets.
 * `launch` starts it on a fresh director, so a test can launch more than once while stored keys
 * stay from one time to the next. Settings, the store and the audio are reached through global
 * functions, so state outlives a single call, and the fixture clears the settings when a test
 * ends.
 */
#include "framework/game_application.h"
#include "framework_fixture.h"
#include "host/settings.h"

namespace wembleton {
namespace {

using ::testing::ElementsAre;

class ApplicationTest : public FrameworkTest {
protected:
    ~ApplicationTest() override { settings() = {}; }

    void launch(Size frame = {720, 1280}) {
        // The frame size is set after the reset and before the launch, which lays out the canvas
        // from it.
        director().reset();
        director().setFrameSize(frame);
        ASSERT_TRUE(application.onLaunch());
        step();
    }

    GameApplication application;
};

TEST_F(ApplicationTest, GrowsOneSideOfTheCanvasToTheDevice) {
    const struct {
        Size frame;
        Vec2 margins;
    } cases[] = {
        {{1080, 1920}, {0, 170.667}}, {{1536, 2048}, {0, 0}}, {{1200, 1200}, {128, 0}},
        {{1920, 1080}, {526.222, 0}}, {{0, 0}, {0, 0}},
    };
    for (const auto& [frame, margins] : cases) {
        launch(frame);
        EXPECT_THAT(canvasOrigin(), IsAt(margins.x, margins.y));
        EXPECT_THAT(director().runningScene()->size().center(), IsAt(384 + margins.x, 512 + margins.y));
    }
}

TEST_F(ApplicationTest, EveryLaunchResetsTheRunButOnlyTheFirstResetsThePacks) {
    settings() = {.promotionService = "https://ads.test", .promotionId = "id"};
    std::string fetched;
    links().downloadMoreAppJson = [&](const std::string& url) { fetched = url; };
    keys::AssetPackDownload("AssetPack1").set(true);
    launch();
    // Read under its full name in the store, which shows how the key is put together from its
    // prefix and the pack.
    EXPECT_FALSE(store().readBool("AssetPackDownload_AssetPack1"));
    EXPECT_EQ(fetched, "https://ads.test/api/get-sub-app-details/id/?format=json");

    keys::AssetPackDownload("AssetPack1").set(true);
    keys::LevelForReplay.set(4);
    keys::Scale_Ratio.set(0.89f);
    keys::Sound_Entry.set(0);
    launch();
    EXPECT_TRUE(store().readBool("AssetPackDownload_AssetPack1"));
    EXPECT_EQ(keys::LevelForReplay.get(), -1);
    EXPECT_EQ(keys::Sound_Entry.get(), 1);
    // The scale stored before the launch must be reset as well, or the new scene would start
    // squeezed.
    EXPECT_EQ(director().runningScene()->scaleY(), 1);
}

TEST_F(ApplicationTest, TheBannerScaleFollowsTheCurrentScene) {
    launch();
    keys::Scale_Ratio.set(0.89f);
    keys::IsLocalAdsCreated.set(true);
    Scene* first = director().runningScene();
    first->setScaleY(0.89f);
    first->after(5, [] {});

    auto* pushed = make<Scene>();
    director().push(pushed);
    // All this holds before the next step: the covered scene gets its full height back and loses
    // its pending action, and the new one is squeezed in height only.
    EXPECT_EQ(first->scaleY(), 1);
    EXPECT_FALSE(first->isBusy());
    EXPECT_EQ(pushed->scaleY(), 0.89f);
    EXPECT_EQ(pushed->scaleX(), 1);
    step();

    director().pop();
    step();
    EXPECT_EQ(first->scaleY(), 0.89f);
    EXPECT_TRUE(keys::IsPopSceneDone.get());
    // Going back keeps the banner's flag, whereas replacing the scene below clears it at once.
    EXPECT_TRUE(keys::IsLocalAdsCreated.get());

    director().replace(make<Scene>());
    EXPECT_FALSE(keys::IsLocalAdsCreated.get());
}

TEST_F(ApplicationTest, ComingBackRestoresOnlyTheChannelsThatAreOn) {
    // Music is switched off beforehand, so its volume must stay muted when the effects return to
    // 1.
    music = 0;
    application.onBackground();
    EXPECT_TRUE(director().isPaused());
    EXPECT_EQ(audio().effectsVolume(), kMutedVolume);

    application.onForeground();
    EXPECT_FALSE(director().isPaused());
    EXPECT_EQ(audio().effectsVolume(), 1);
    EXPECT_EQ(audio().musicVolume(), kMutedVolume);
}

TEST_F(ApplicationTest, ATappedShortcutIsFollowedOnce) {
    settings() = {.MessagingChannelLink = "https://chat.test/channel/7"};
    std::vector<std::string> opened;
    // Records the address instead of opening it.
    application.setUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    keys::ShortCutTap.set(4);
    application.onForeground();
    // The number of a shortcut alone does nothing until the click is flagged too.
    EXPECT_TRUE(opened.empty());

    keys::ShortCutClick.set(true);
    application.onForeground();
    // The second return finds the shortcut used up, so the address is opened once.
    application.onForeground();
    EXPECT_THAT(opened, ElementsAre("https://chat.test/channel/7"));
    EXPECT_EQ(keys::ShortCutTap.get(), 0);
}

}  // namespace

}  // namespace wembleton
