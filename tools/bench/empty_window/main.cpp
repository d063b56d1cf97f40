// The least that a window costs: it opens one as the game does, and clears and presents it 60 times
// a second until it is closed or killed. tools/bench/idle.js measures the game against it.
//   empty_window [WxH]

#include <GLES2/gl2.h>
#include <SDL.h>

#include <cstdio>
#include <thread>

#include "engine/platform/step_pacer.h"
#include "engine/platform/window.h"

using namespace engine;

int main(int argc, char** argv) {
    const std::optional<Size> size = argc > 1 ? parseWindowSize(argv[1]) : Size{768, 1024};
    if (!size) {
        std::fprintf(stderr, "usage: empty_window [WxH]\n");
        return 2;
    }
    try {
        Window window({.title = "Empty window", .size = size});
        StepPacer pacer(StepPacer::Clock::now());
        for (;;) {
            SDL_Event event;
            while (SDL_PollEvent(&event) != 0) {
                if (event.type == SDL_QUIT) return 0;
            }
            pacer.takeSteps(StepPacer::Clock::now());
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            window.present();
            std::this_thread::sleep_until(pacer.nextStep());
        }
    } catch (const PlatformError& error) {
        std::fprintf(stderr, "empty_window: %s\n", error.what());
        return 1;
    }
}
