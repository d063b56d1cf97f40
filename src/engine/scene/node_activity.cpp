// The node's actions, timers and listeners.

#include "engine/actions/actions.h"
#include "engine/actions/agenda.h"
#include "engine/scene/node.h"

namespace engine {

// Built on first use, so a node without actions or timers carries none. The calls below that only
// stop, cancel or ask test agenda_ instead, so they never create one.
Agenda& Node::agenda() {
    if (!agenda_) agenda_ = std::make_unique<Agenda>(*this);
    return *agenda_;
}

void Node::start(Action action, int tag) {
    agenda().run(std::move(action), tag);
}

// Made of a delay() and not of a keyed timer, so there is no key to hand to cancelTimer().
void Node::after(float seconds, Callback callback) {
    run(delay(seconds), std::move(callback));
}

void Node::stopActions() {
    if (agenda_) agenda_->stopActions();
}

void Node::stopActionsTagged(int tag) {
    if (agenda_) agenda_->stopActionsTagged(tag);
}

bool Node::hasActionTagged(int tag) const {
    return agenda_ && agenda_->hasActionTagged(tag);
}

int Node::actionCount() const {
    return agenda_ ? agenda_->actionCount() : 0;
}

void Node::scheduleOnce(std::string_view key, float delay, Callback callback) {
    agenda().scheduleOnce(key, delay, std::move(callback));
}

void Node::scheduleEvery(std::string_view key, float period, Callback callback) {
    agenda().scheduleEvery(key, period, std::move(callback));
}

void Node::cancelTimer(std::string_view key) {
    if (agenda_) agenda_->cancelTimer(key);
}

void Node::cancelTimers() {
    if (agenda_) agenda_->cancelTimers();
}

bool Node::hasTimer(std::string_view key) const {
    return agenda_ && agenda_->hasTimer(key);
}

void Node::pause() {
    // Set even when there is no agenda yet to freeze.
    paused_ = true;
    if (agenda_) agenda_->freeze();
}

void Node::resume() {
    paused_ = false;
    if (agenda_) agenda_->thaw();
}

// The node's list owns the listener, and the caller gets a plain pointer that is good while the
// entry stays in it. The cast restores the type, as the list holds listeners of several kinds.
template <class L>
L* Node::newListener() {
    return static_cast<L*>(listeners_.emplace_back(std::make_unique<L>()).get());
}

// The listener joins the list first and gets its handlers right after, as in the other listenFor
// methods.
TouchListener* Node::listenForTouch(TouchHandlers handlers) {
    auto* listener = newListener<TouchListener>();
    listener->handlers = std::move(handlers);
    return listener;
}

AllTouchesListener* Node::listenForAllTouches(AllTouchesHandlers handlers) {
    auto* listener = newListener<AllTouchesListener>();
    listener->handlers = std::move(handlers);
    return listener;
}

KeyListener* Node::listenForKeys(std::function<void(int code)> released) {
    auto* listener = newListener<KeyListener>();
    listener->released = std::move(released);
    return listener;
}

TiltListener* Node::listenForTilt(std::function<void(Vec2 tilt)> tilted) {
    auto* listener = newListener<TiltListener>();
    listener->tilted = std::move(tilted);
    return listener;
}

}  // namespace engine
