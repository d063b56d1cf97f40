#include "engine/platform/frame_loop.h"

#include <thread>
#include <utility>

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/event_pump.h"
#include "engine/platform/step_pacer.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"

namespace engine {
namespace {

/// While hidden, work posted by other threads still has to run now and then.
constexpr int kHiddenNapMilliseconds = 200;

/// Draws and presents a frame only when it differs from the last one, or the window lost it. A
/// window that keeps its buffer is given only the parts that changed.
void playFrame(Window& window, EventPump& events, int steps) {
    for (int step = 0; step < steps && !director().hasEnded(); ++step) director().step();
    const Size pixels = window.pixelSize();
    const bool changed = renderer().updateFrame(director().runningScene(), pixels, director().screenSize());
    const bool exposed = events.takeExposure();
    if (window.keepsFrames()) {
        if (exposed) {
            window.presentParts({{0, 0, pixels.width, pixels.height}});
        } else if (changed) {
            window.presentParts(renderer().drawnBoxes());
        }
        return;
    }
    if (!exposed && !changed) return;
    renderer().showFrame();
    window.present();
}

}  // namespace

void runFrameLoop(Window& window, Application& application) {
    EventPump events(window, application);
    renderer().setDrawsInWindow(window.keepsFrames());
    StepPacer pacer(StepPacer::Clock::now());
    bool hasDrawn = false;
    for (events.pump(); !director().hasEnded(); events.pump()) {
        if (application.isHidden()) {
            director().step();
            events.waitForEvent(kHiddenNapMilliseconds);
            pacer = StepPacer(StepPacer::Clock::now());
        } else {
            playFrame(window, events, pacer.takeSteps(StepPacer::Clock::now()));
            renderer().lookAhead(director().screenSize());
            renderer().awaitLookAhead();
            // The benchmark of the start waits for this line.
            if (!std::exchange(hasDrawn, true)) logDebug("The first frame is on the screen");
            std::this_thread::sleep_until(pacer.nextStep());
        }
    }
}

}  // namespace engine
