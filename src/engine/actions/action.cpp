/*
 * Builds composite actions out of others and plays them by absolute time. A group's start only
 * rewinds its slots; its seek works out which children the time falls on, and a Slot starts its
 * child when it is first sought. Stopping a group passes the stop on to the children that are
 * still running. Since a child may run a callback that stops the whole run, a slot checks
 * playback.stopped before it starts or seeks its child.
 */
#include "engine/actions/action.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// A child of a composite action. It sees each start followed by exactly one stop.
class Slot {
public:
    explicit Slot(Action action) : action_(std::move(action)) {}

    double duration() const { return action_.duration(); }
    bool isOver(double seconds) const { return seconds + kTimeMargin >= duration(); }
    void rewind() { state_ = State::Waiting; }

    /// Starts the child if it has not begun. A child that time has run back into is not started
    /// again: it still knows its start values, and a callback must not fire twice.
    void seek(Playback& playback, double seconds) {
        // Running is set before the start, because a callback in there may stop the whole run, and
        // stop must then find this child running. For the same reason stopped is tested again
        // before the seek.
        if (state_ == State::Waiting && !playback.stopped) {
            state_ = State::Running;
            action_.body().start(playback);
        }
        if (!playback.stopped) action_.body().seek(playback, seconds);
    }

    void finish(Playback& playback) {
        seek(playback, duration());
        stop(playback);
    }

    void stop(Playback& playback) {
        if (state_ != State::Running) return;
        state_ = State::Stopped;
        action_.body().stop(playback);
    }

private:
    enum class State { Waiting, Running, Stopped };

    Action action_;
    State state_ = State::Waiting;
};

template <class Body>
class Group : public CopyableBody<Body> {
public:
    Group(double duration, std::vector<Action> actions) : CopyableBody<Body>(duration) {
        slots_.reserve(actions.size());
        for (Action& action : actions) slots_.emplace_back(std::move(action));
    }

    void start(Playback& /*playback*/) override {
        for (Slot& slot : slots_) slot.rewind();
    }

    void stop(Playback& playback) override {
        for (Slot& slot : slots_) slot.stop(playback);
    }

protected:
    std::vector<Slot> slots_;
};

class Sequence : public Group<Sequence> {
public:
    using Group::Group;

    void start(Playback& playback) override {
        Group::start(playback);
        current_ = 0;
        currentStart_ = 0;
    }

    void seek(Playback& playback, double seconds) override {
        // An ease may run time back over a step's start. The step is put back to its beginning and
        // the one before it takes over, without a new start.
        while (current_ > 0 && seconds + kTimeMargin < currentStart_) {
            slots_[current_].seek(playback, 0);
            currentStart_ -= slots_[--current_].duration();
        }
        // Finishes the steps that time has passed, except the last, which is left to Group::stop.
        // With steps of 0.5, 0 and 1 seconds, a seek to 0.6 finishes two and shows the third at
        // 0.1.
        while (current_ + 1 < slots_.size() && slots_[current_].isOver(seconds - currentStart_)) {
            slots_[current_].finish(playback);
            currentStart_ += slots_[current_++].duration();
        }
        // The sum of the durations is rounded, but the last step must end exactly.
        Slot& slot = slots_[current_];
        const double local = seconds - currentStart_;
        slot.seek(playback, std::abs(local - slot.duration()) < kTimeMargin ? slot.duration() : local);
    }

private:
    std::size_t current_ = 0;
    double currentStart_ = 0;
};

class Together : public Group<Together> {
public:
    using Group::Group;

    void start(Playback& playback) override {
        Group::start(playback);
        // Before any time, so that a part of length 0 counts as not yet over and is finished by
        // the first seek. With 0 here it would be skipped.
        previous_ = -kEndless;
    }

    void seek(Playback& playback, double seconds) override {
        for (Slot& slot : slots_) {
            // The longest part is sought even past its end, since an ease may overshoot. A shorter
            // one is finished in the step that crosses its end and then left alone unless time
            // runs back.
            const bool isLongest = slot.duration() == duration();
            if (isLongest || !slot.isOver(seconds)) {
                slot.seek(playback, seconds);
            } else if (!slot.isOver(previous_)) {
                slot.finish(playback);
            }
        }
        previous_ = seconds;
    }

private:
    double previous_ = 0;
};

class Repeat : public CopyableBody<Repeat> {
public:
    // Endless rounds of length 0 would multiply to NaN, so kEndless is passed on as it is.
    Repeat(double rounds, Action round)
        : CopyableBody(rounds == kEndless ? kEndless : rounds * round.duration()),
          rounds_(rounds),
          round_(std::move(round)) {}

    void start(Playback& /*playback*/) override {
        round_.rewind();
        roundsDone_ = 0;
    }

    void seek(Playback& playback, double seconds) override {
        const double length = round_.duration();
        if (length == 0 && rounds_ == kEndless) return finishRound(playback);  // Once a step.

        // The first round takes the time as it is: for an endless round, 0 * length would be NaN.
        const auto local = [&] { return roundsDone_ == 0 ? seconds : seconds - roundsDone_ * length; };
        // Three rounds of 0.5 seconds at 1.2: two are finished and the third is shown at 0.2. The
        // last round is not finished here; stop ends it.
        while (roundsDone_ + 1 < rounds_ && round_.isOver(local()) && !playback.stopped)
            finishRound(playback);
        round_.seek(playback, seconds == duration() ? length : local());
    }

    void stop(Playback& playback) override { round_.stop(playback); }

private:
    void finishRound(Playback& playback) {
        round_.finish(playback);
        round_.rewind();
        ++roundsDone_;
    }

    double rounds_;
    Slot round_;
    double roundsDone_ = 0;
};

class Call : public CopyableBody<Call> {
public:
    explicit Call(Callback callback) : CopyableBody(0), callback_(std::move(callback)) {}

    void start(Playback& /*playback*/) override {
        if (callback_) callback_();
    }

private:
    Callback callback_;
};

Action nothing() {
    return Callback{};
}

}  // namespace

Action::Action(std::unique_ptr<ActionBody> body) : body_(std::move(body)) {}
Action::Action(const Action& other) : body_(other.body_->clone()) {}
Action::Action(Action&& other) noexcept = default;
Action::~Action() = default;

Action& Action::operator=(Action other) noexcept {
    body_ = std::move(other.body_);
    return *this;
}

std::unique_ptr<ActionBody> Action::calling(Callback callback) {
    return std::make_unique<Call>(std::move(callback));
}

Action sequence(std::vector<Action> steps) {
    if (steps.empty()) return nothing();
    if (steps.size() == 1) return std::move(steps.front());
    double duration = 0;
    for (const Action& step : steps) duration += step.duration();
    return Action(std::make_unique<Sequence>(duration, std::move(steps)));
}

Action together(std::vector<Action> parts) {
    double duration = 0;
    for (const Action& part : parts) duration = std::max(duration, part.duration());
    return Action(std::make_unique<Together>(duration, std::move(parts)));
}

Action repeatRounds(double rounds, Action round) {
    constexpr double kAsGoodAsEndless = 1e9;
    // A fraction is dropped: 2.7 rounds play as 2, and 0.9 as nothing.
    if (rounds < 1) return nothing();
    return Action(std::make_unique<Repeat>(rounds >= kAsGoodAsEndless ? kEndless : std::floor(rounds),
                                           std::move(round)));
}

}  // namespace engine
