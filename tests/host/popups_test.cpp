/*
 * Checks what popups pause, what closing them resumes, and which hints and banners they leave
 * alone. Each test builds a small tree of nodes, opens a popup and then calls its methods or taps
 * its buttons. Motion serves as the probe for pausing: a drifting node that runs has an x above 0
 * after ten steps, and a paused one is still at 0.
 */
#include "framework/hints/master_hint_animation.h"
#include "host/stored_keys.h"
#include "screens/alert_popup.h"
#include "support/game/hosted_stage.h"

namespace wembleton {
namespace {

class Popups : public HostedStageTest {
protected:
    Popups() { keys::isSQBannerShowFromConfig.set(true); }

    /// Gives the button a size of its own, so that the test needs no picture.
    static void press(const std::string& picture) {
        Node* button = showing(picture);
        // On a failure this returns from press alone, and the calling test goes on.
        ASSERT_TRUE(button);
        button->setSize({80, 80});
        tapAt(button->worldBox().center());
    }

    static Node* drifting(Node* node) {
        node->run(moveBy(100, {6000, 0}));
        return node;
    }
};

TEST_F(Popups, PauseTheScreenBeneathButNotThemselvesNorTheInHouseAds) {
    Node* level = drifting(scene->add<Layer>());
    Node* tool = drifting(level->add<Node>());
    Node* ads = scene->add<Layer>();
    ads->setName(kLocalAdsName);
    Node* banner = drifting(ads->add<Node>());
    // The popup is a child of the level that it pauses, so a pause that simply went down the tree
    // would stop its MainLayer too.
    Popup* popup = level->add<Popup>();
    Node* closing = drifting(popup->childByName("MainLayer"));

    popup->PauseMethod();
    step(10);
    EXPECT_EQ(level->x(), 0);
    EXPECT_EQ(tool->x(), 0);
    EXPECT_GT(banner->x(), 0);
    EXPECT_GT(closing->x(), 0);

    popup->ResumeMethod();
    step(10);
    EXPECT_GT(level->x(), 0);
    EXPECT_GT(tool->x(), 0);
}

TEST_F(Popups, TheAlertClosesOnlyByItsButtonsAndResumesNothing) {
    Node* level = scene->add<Layer>();
    // Paused by hand beforehand, so an alert that resumed its surroundings on closing would show
    // up below.
    level->pause();

    for (const char* button : {"RateUsBTN.png", "Shop_close.png"}) {
        SCOPED_TRACE(button);
        AlertPopup::showOn(scene, "Oh dear", AlertPopup::Kind::Plain);
        EXPECT_EQ(keys::SQBannerPlacement.get(), "AlertPopup");
        // A tap away from the buttons must not close the alert, and the banner key stays true with
        // it.
        tapAt({10, 1000});
        wait(1);
        EXPECT_TRUE(keys::IsSQBannerShown.get());

        press(button);
        wait(0.8f);
        EXPECT_FALSE(scene->childByTag(AlertPopup::kTag));
        EXPECT_FALSE(keys::IsSQBannerShown.get());
        EXPECT_TRUE(level->isPaused());
    }
}

TEST_F(Popups, AnAlertThatPausesAViewHidesItsHintsUntilItIsClosed) {
    Node* view = scene->add<Layer>();
    const Node* hints = view->add<MasterHintAnimation>();
    // The alert gets a layer of its own beside the hints, so hiding them has to reach further than
    // its direct parent.
    AlertPopup::showOn(view->add<Layer>(), "Oh dear", AlertPopup::Kind::Plain)->PauseMethod();
    EXPECT_FALSE(hints->isVisible());

    press("Shop_close.png");
    wait(0.5f);
    EXPECT_TRUE(hints->isVisible());
}

TEST_F(Popups, AnAlertOverTheExitPopupLeavesItsBannerUp) {
    // With this flag on, closing the alert must leave IsSQBannerShown true, where the plain alert
    // above sets it to false.
    isNativeNotHideOnPopup = true;
    AlertPopup::showOn(scene, "Oh dear", AlertPopup::Kind::NoInternet);
    press("Shop_close.png");
    wait(1);
    EXPECT_FALSE(scene->childByTag(AlertPopup::kTag));
    EXPECT_TRUE(keys::IsSQBannerShown.get());
}

}  // namespace
}  // namespace wembleton
