/*
 * Translates SDL events into touches, back key releases and visibility changes. Mouse and finger
 * positions both become shares of the window and then world points. Press, move and lift work on
 * one table, whose slot index is the finger number that the input sees; a pointer without a slot
 * is ignored.
 */
#include "engine/platform/event_pump.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"

namespace engine {
namespace {

/// A trackpad reports fingers too, but its positions are not on the screen.
bool isOnTouchScreen(const SDL_TouchFingerEvent& finger) {
    return SDL_GetTouchDeviceType(finger.touchId) == SDL_TOUCH_DEVICE_DIRECT;
}

}  // namespace

void EventPump::pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
}

// Given no place to store it, SDL leaves the event in the queue for the next pump.
void EventPump::waitForEvent(int milliseconds) {
    SDL_WaitEventTimeout(nullptr, milliseconds);
}

void EventPump::handle(const SDL_Event& event) {
    constexpr Pointer kMouse{SDL_MOUSE_TOUCHID, 0};
    const SDL_MouseButtonEvent& button = event.button;
    const SDL_TouchFingerEvent& finger = event.tfinger;

    switch (event.type) {
        case SDL_QUIT: director().end(); break;
        case SDL_WINDOWEVENT: handleWindowEvent(event.window); break;
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
                input().releaseKey(kBackKey);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (button.button == SDL_BUTTON_LEFT) press(kMouse, mouseShare(button.x, button.y));
            break;
        // Plain hovering has no effect, because the mouse holds a slot only while its button is
        // down.
        case SDL_MOUSEMOTION: move(kMouse, mouseShare(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONUP:
            if (button.button == SDL_BUTTON_LEFT) lift(kMouse);
            break;
        case SDL_FINGERDOWN:
            if (isOnTouchScreen(finger)) press({finger.touchId, finger.fingerId}, {finger.x, finger.y});
            break;
        // No device check is needed here or on release: a trackpad's finger never got a slot in
        // press.
        case SDL_FINGERMOTION: move({finger.touchId, finger.fingerId}, {finger.x, finger.y}); break;
        case SDL_FINGERUP: lift({finger.touchId, finger.fingerId}); break;
        default: break;
    }
}

void EventPump::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            // Forgetting the pointers keeps a late release from lifting a touch that setHidden has
            // already cancelled.
            fingers_.clear();
            application_.setHidden(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            application_.setHidden(false);
            exposed_ = true;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: exposed_ = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            fingers_.clear();
            input().cancelTouches();
            break;
        default: break;
    }
}

void EventPump::press(Pointer pointer, Vec2 share) {
    // A second press without a release ends the old touch first, so a pointer never holds two
    // slots.
    lift(pointer);
    const Vec2 world = toWorld(share);
    const Size screen = director().screenSize();
    const bool isOnBar = !Rect{0, 0, screen.width, screen.height}.contains(world);
    // A touch that begins on a bar gets no slot, so its later moves are ignored too.
    if (isOnBar) return;

    // The lowest free slot is reused: if fingers 0 and 1 are down and 0 lifts, the next press is 0
    // again.
    if (!fingerOf(std::nullopt)) fingers_.emplace_back();
    const int finger = *fingerOf(std::nullopt);
    fingers_[static_cast<std::size_t>(finger)] = pointer;
    input().touchDown(finger, world);
}

void EventPump::move(Pointer pointer, Vec2 share) {
    if (const auto finger = fingerOf(pointer)) input().touchMove(*finger, toWorld(share));
}

void EventPump::lift(Pointer pointer) {
    if (const auto finger = fingerOf(pointer)) {
        fingers_[static_cast<std::size_t>(*finger)].reset();
        input().touchUp(*finger);
    }
}

std::optional<int> EventPump::fingerOf(std::optional<Pointer> pointer) const {
    // An empty pointer equals an empty slot, so searching for none finds the first free one.
    const auto found = std::ranges::find(fingers_, pointer);
    if (found == fingers_.end()) return {};
    return static_cast<int>(found - fingers_.begin());
}

Vec2 EventPump::mouseShare(int x, int y) const {
    const Size area = window_.pointerArea();
    // In an area 100 wide, x runs from 0.005 to 0.995 and never touches the edge.
    const Vec2 pixelCenter = Vec2{x, y} + Vec2{0.5f, 0.5f};
    return {pixelCenter.x / area.width, pixelCenter.y / area.height};
}

Vec2 EventPump::toWorld(Vec2 share) const {
    const Size surface = window_.pixelSize();
    const Size screen = director().screenSize();
    const Rect area = letterbox(surface, screen);
    // Shares count down from the top, world heights up from the bottom. If a 540 by 960 screen
    // fills a 1080 by 1920 surface, the share (0.5, 0.25) is pixel (540, 1440) and world point
    // (270, 720).
    const Vec2 pixel = Vec2{share.x * surface.width, (1 - share.y) * surface.height} - area.origin();
    return {pixel.x / area.width * screen.width, pixel.y / area.height * screen.height};
}

}  // namespace engine
