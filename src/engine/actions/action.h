#pragma once

#include <concepts>
#include <functional>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Node;

using Callback = std::function<void()>;

inline constexpr double kEndless = std::numeric_limits<double>::infinity();

/// Durations are written as floats and time is counted in sixtieths, so "the end" needs a margin.
inline constexpr double kTimeMargin = 1e-4;

/// One run of an action on a node.
struct Playback {
    Node& node;
    /// Set when the run is stopped from inside one of its own callbacks: nothing more may happen.
    bool stopped = false;
};

/// What a kind of action does. Most kinds need only `tween`, `instant` or `lasting` (actions.h).
class ActionBody {
public:
    explicit ActionBody(double duration) : duration_(duration > 0 ? duration : 0) {}
    virtual ~ActionBody() = default;

    double duration() const { return duration_; }

    virtual std::unique_ptr<ActionBody> clone() const = 0;
    /// Reads the start values. A repeat calls it again for every round.
    virtual void start(Playback& /*playback*/) {}
    /// Shows the state `seconds` after the start. The last call passes exactly the duration; under
    /// an ease, time may lie outside the duration and may run back.
    virtual void seek(Playback& /*playback*/, double /*seconds*/) {}
    /// Follows every start, whether the action ran out or was stopped.
    virtual void stop(Playback& /*playback*/) {}

private:
    double duration_;
};

/// Gives a body its `clone`.
template <class Body>
class CopyableBody : public ActionBody {
public:
    using ActionBody::ActionBody;

    std::unique_ptr<ActionBody> clone() const override {
        return std::make_unique<Body>(static_cast<const Body&>(*this));
    }
};

/// A description of a change over time. It is a value: copies run independently. Anything that can
/// be called without arguments is an action that takes no time.
class Action {
public:
    explicit Action(std::unique_ptr<ActionBody> body);
    template <std::invocable F>
    Action(F callback) : Action(calling(Callback(std::move(callback)))) {}
    Action(const Action& other);
    Action(Action&& other) noexcept;
    Action& operator=(Action other) noexcept;
    ~Action();

    double duration() const { return body_->duration(); }
    ActionBody& body() { return *body_; }

private:
    static std::unique_ptr<ActionBody> calling(Callback callback);

    std::unique_ptr<ActionBody> body_;
};

template <class... Steps>
std::vector<Action> actionList(Steps&&... steps) {
    std::vector<Action> list;
    list.reserve(sizeof...(steps));
    (list.emplace_back(std::forward<Steps>(steps)), ...);
    return list;
}

/// One after another. Steps that take no time happen within the same frame.
Action sequence(std::vector<Action> steps);

template <std::convertible_to<Action>... Steps>
Action sequence(Steps&&... steps) {
    return sequence(actionList(std::forward<Steps>(steps)...));
}

/// All at once, for as long as the longest.
Action together(std::vector<Action> parts);

template <std::convertible_to<Action>... Parts>
Action together(Parts&&... parts) {
    return together(actionList(std::forward<Parts>(parts)...));
}

/// `rounds` may be `kEndless`; a count in the billions means the same.
Action repeatRounds(double rounds, Action round);

template <std::convertible_to<Action>... Steps>
Action repeat(double rounds, Steps&&... steps) {
    return repeatRounds(rounds, sequence(std::forward<Steps>(steps)...));
}

template <std::convertible_to<Action>... Steps>
Action forever(Steps&&... steps) {
    return repeat(kEndless, std::forward<Steps>(steps)...);
}

}  // namespace engine
