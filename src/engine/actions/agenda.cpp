/*
 * Plays a node's actions and timers, one step at a time, on lists whose entries stay in place
 * while callbacks add more. The loops that may run callbacks raise loopDepth_, so a sweep asked
 * for inside one waits until the outermost loop is done. Loops also reach entries added meanwhile,
 * which is why the step functions pass over whatever was born in the current step.
 */
#include "engine/actions/agenda.h"

#include <algorithm>

#include "engine/scene/director.h"

namespace engine {

void Agenda::run(Action action, int tag) {
    // A freeze left over from actions that have since been stopped must not hold a new one; while
    // frozen ones remain, the new one waits with them.
    if (actionCount() == 0) actionsFrozen_ = false;
    actions_.push_back({std::move(action), Playback{node_}, tag, director().stepCount()});
}

void Agenda::stopActions() {
    ++loopDepth_;
    for (Running& running : actions_) stop(running);
    --loopDepth_;
    sweep();
}

void Agenda::stopActionsTagged(int tag) {
    ++loopDepth_;
    for (Running& running : actions_) {
        if (running.tag == tag) stop(running);
    }
    --loopDepth_;
    sweep();
}

bool Agenda::hasActionTagged(int tag) const {
    return std::ranges::any_of(actions_,
                               [tag](const Running& r) { return !r.playback.stopped && r.tag == tag; });
}

int Agenda::actionCount() const {
    return static_cast<int>(
        std::ranges::count_if(actions_, [](const Running& r) { return !r.playback.stopped; }));
}

void Agenda::scheduleOnce(std::string_view key, float delay, Callback callback) {
    cancelTimer(key);
    timers_.push_back({std::string(key), std::move(callback), delay, false, director().stepCount()});
}

void Agenda::scheduleEvery(std::string_view key, float period, Callback callback) {
    // A live repeating timer keeps its callback and the time it has waited; only the period is
    // taken from the new call.
    for (Timer& timer : timers_) {
        if (timer.key == key && timer.repeats && !timer.ended) {
            timer.period = period;
            return;
        }
    }
    cancelTimer(key);
    timers_.push_back({std::string(key), std::move(callback), period, true, director().stepCount()});
}

void Agenda::cancelTimer(std::string_view key) {
    for (Timer& timer : timers_) {
        if (timer.key == key) timer.ended = true;
    }
    sweep();
}

void Agenda::cancelTimers() {
    for (Timer& timer : timers_) timer.ended = true;
    timersFrozen_ = false;
    sweep();
}

bool Agenda::hasTimer(std::string_view key) const {
    return std::ranges::any_of(timers_,
                               [key](const Timer& timer) { return !timer.ended && timer.key == key; });
}

void Agenda::freeze() {
    actionsFrozen_ = actionCount() > 0;
    timersFrozen_ = std::ranges::any_of(timers_, [](const Timer& timer) { return !timer.ended; });
}

void Agenda::thaw() {
    actionsFrozen_ = false;
    timersFrozen_ = false;
}

void Agenda::stepActions() {
    ++loopDepth_;
    for (Running& running : actions_) {
        if (actionsFrozen_) break;
        if (!running.playback.stopped && running.bornInStep != director().stepCount()) advance(running);
    }
    --loopDepth_;
    sweep();
}

void Agenda::stepTimers() {
    ++loopDepth_;
    for (Timer& timer : timers_) {
        if (timersFrozen_) break;
        if (!timer.ended && timer.bornInStep != director().stepCount()) advance(timer);
    }
    --loopDepth_;
    sweep();
}

void Agenda::advance(Running& running) {
    ActionBody& body = running.action.body();
    // Counted before start, so that a stop from inside start sees steps above 0 and still reaches
    // the body.
    if (running.steps++ == 0) body.start(running.playback);
    if (running.playback.stopped) return;

    const double elapsed = static_cast<double>(running.steps) / kStepsPerSecond;
    const bool ends = elapsed + kTimeMargin >= body.duration();
    body.seek(running.playback, ends ? body.duration() : elapsed);
    if (ends) stop(running);
}

void Agenda::advance(Timer& timer) {
    timer.waited += 1.0 / kStepsPerSecond;
    // At 60 steps a second a period of 0.025 fires on steps 2, 3, 5 and 6: step 2 leaves 0.0083
    // over, which step 3 fills up to 0.025.
    if (timer.waited + kTimeMargin < timer.period) return;
    // The remainder keeps a period between two steps true on average; it never adds up to a burst.
    timer.waited = std::min(timer.waited - timer.period, 1.0 / kStepsPerSecond);
    // Set before the callback, which may cancel its own timer; set afterwards, it would bring a
    // repeating one back.
    timer.ended = !timer.repeats;
    timer.callback();
}

void Agenda::stop(Running& running) {
    if (std::exchange(running.playback.stopped, true)) return;
    // An action that was never stepped has not been started, so its body gets no stop.
    if (running.steps > 0) running.action.body().stop(running.playback);
}

void Agenda::sweep() {
    if (loopDepth_ > 0) return;
    actions_.remove_if([](const Running& running) { return running.playback.stopped; });
    timers_.remove_if([](const Timer& timer) { return timer.ended; });
    if (timers_.empty()) timersFrozen_ = false;
}

}  // namespace engine
