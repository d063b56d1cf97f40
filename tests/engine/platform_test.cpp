/*
 * Checks the layer between SDL and the game: the pacing of steps, the parsing of sizes and links,
 * and the way window events become touches, keys and calls to the application. The event tests
 * push SDL events, pump them and run one step, then compare a string in which the listeners wrote
 * what they heard. The last test watches the thread-local slots that windows use.
 */
#include <SDL2/SDL.h>
#include <pthread.h>

#include "engine/platform/application.h"
#include "engine/platform/browser.h"
#include "engine/platform/event_pump.h"
#include "engine/platform/step_pacer.h"
#include "support/stage.h"
#include "support/test_window.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

TEST(StepPacer, KeepsSixtyStepsASecondAndForgivesALongStall) {
    StepPacer::Clock::time_point now;
    StepPacer pacer(now);
    int steps = 0;
    // The last call comes at 142 * 7 = 994 ms.
    for (int frame = 0; frame < 143; ++frame, now += 7ms) steps += pacer.takeSteps(now);
    EXPECT_EQ(steps, 60);

    EXPECT_EQ(pacer.takeSteps(now + 10s), StepPacer::kMostSteps);
    // Ten seconds would be 600 steps. Those past the limit are dropped, not owed, so 17 ms later
    // just one is due.
    EXPECT_EQ(pacer.takeSteps(now + 10s + 17ms), 1);
}

TEST(PlatformInput, OnlyWellFormedSizesAndWebLinksPass) {
    EXPECT_EQ(parseWindowSize("720x1280"), Size(720, 1280));
    // The last size has a number too large for a 32-bit int.
    for (const char* bad : {"", "720", "720x", "0x0", "-720x1280", "720x1280x1", "99999999999x100"}) {
        EXPECT_FALSE(parseWindowSize(bad)) << bad;
    }
    EXPECT_TRUE(isWebLink("https://example.org/a?b=c"));
    for (const char* bad : {"", "https://", "file:///etc/passwd", "-http://a", "http://a b", "http://a\n"}) {
        EXPECT_FALSE(isWebLink(bad)) << bad;
    }
}

/// A 3:4 screen at half size in a wide window, between bars of 200 pixels.
class WindowEvents : public StageTest, public Application {
protected:
    WindowEvents() {
        scene->listenForTouch({
            .began =
                [this](const Touch& touch) {
                    heard += "down ";
                    position = touch.position;
                    return true;
                },
            .ended = [this](const Touch&) { heard += "up "; },
        });
        scene->listenForKeys([this](int code) { heard += "key" + std::to_string(code); });
        // Drains whatever opening the window put in the queue, so that the first event sent is
        // heard alone.
        events.pump();
    }

    bool onLaunch() override { return true; }
    void onBackground() override { heard += "background "; }
    void onForeground() override { heard += "foreground "; }

    std::string send(SDL_Event event) {
        SDL_PushEvent(&event);
        events.pump();
        step();
        // Hands over what was heard and leaves the string empty for the next event.
        return std::exchange(heard, {});
    }
    std::string press(int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        return send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = button, .x = x, .y = y}});
    }
    std::string change(Uint8 what) { return send({.window = {.type = SDL_WINDOWEVENT, .event = what}}); }

    // The screen is 384 wide at a height of 512, which leaves (784 - 384) / 2 = 200 on either
    // side. The pump refers to the window, so the window is declared first.
    Window window{headlessWindow({784, 512})};
    EventPump events{window, *this};
    std::string heard;
    Vec2 position;
};

TEST_F(WindowEvents, TheLeftButtonIsAFingerBetweenTheBarsAndEscapeIsBack) {
    EXPECT_EQ(press(100, 100), "");
    EXPECT_EQ(press(250, 100, SDL_BUTTON_RIGHT), "");
    EXPECT_EQ(press(250, 100), "down ");
    // Counted from the pixel's centre, with y upwards: (250.5 - 200) * 2 = 101 and (512 - 100.5) *
    // 2 = 823.
    EXPECT_LT(distance(position, {101, 823}), 0.01f);
    // The button was never released: losing the focus ends the touch.
    EXPECT_EQ(change(SDL_WINDOWEVENT_FOCUS_LOST), "up ");
    EXPECT_EQ(send({.key = {.type = SDL_KEYUP, .keysym = {.sym = SDLK_ESCAPE}}}), "key6");
}

TEST_F(WindowEvents, MinimisingIsOneTripToTheBackground) {
    EXPECT_EQ(change(SDL_WINDOWEVENT_SHOWN), "");
    press(250, 100);
    // The application hears of it while events are pumped, the touch's end comes with the step
    // after.
    EXPECT_EQ(change(SDL_WINDOWEVENT_MINIMIZED), "background up ");
    EXPECT_EQ(change(SDL_WINDOWEVENT_HIDDEN), "");
    EXPECT_EQ(change(SDL_WINDOWEVENT_RESTORED), "foreground ");
}

/// The lowest thread-local slot that is free: the next that the program would take.
pthread_key_t nextFreeSlot() {
    pthread_key_t slot{};
    EXPECT_EQ(pthread_key_create(&slot, nullptr), 0);
    pthread_key_delete(slot);
    return slot;
}

TEST(TestWindows, OpenedInTurnTheyLeaveTheProgramItsThreadLocalSlots) {
    // Of a program's thousand or so slots, each window would otherwise take one for good, and the
    // tests open that many windows in twenty rounds.
    { const Window first(headlessWindow({64, 64})); }
    // Asked after a first window has come and gone, so slots taken just once don't count.
    const pthread_key_t free = nextFreeSlot();
    for (int round = 0; round < 3; ++round) {
        const Window window(headlessWindow({64, 64}));
    }
    // A slot kept by any of the three windows would have moved the lowest free one.
    EXPECT_EQ(nextFreeSlot(), free);
}

}  // namespace
}  // namespace engine
