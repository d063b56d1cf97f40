/*
 * Queues what the platform reports and hands it out once per `dispatch`, first the ends still owed
 * from earlier steps, then the new events in order. A finger that goes down is offered to the
 * touch listeners from front to back, and those that claim it are remembered with the finger, so
 * that its moves and its end go to the same ones. Listeners are held together with their nodes,
 * and whether they can hear is checked again right before a call, because a handler may pause,
 * disable or remove any of them.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/scene/director.h"

namespace engine {
namespace {

Vec2 clampToScreen(Vec2 point) {
    const Size screen = director().screenSize();
    return {std::clamp(point.x, 0.0f, screen.width), std::clamp(point.y, 0.0f, screen.height)};
}

/// Nothing is dispatched while the director is paused, and presses that waited for the end of a
/// pause would all land at once. A touch that began before it still gets its moves and its end.
bool isUnheard() {
    return director().isPaused();
}

// Lists the nodes from back to front: children with a negative z, then the node itself, then the
// other children. This relies on `sortedChildren` being in ascending z, since the first loop stops
// at the first child that is not negative.
void collectListeningNodes(Node& node, std::vector<Node*>& inDrawingOrder) {
    const auto& children = node.sortedChildren();
    auto child = children.begin();
    for (; child != children.end() && (*child)->z() < 0; ++child)
        collectListeningNodes(**child, inDrawingOrder);
    if (!node.listeners().empty()) inDrawingOrder.push_back(&node);
    for (; child != children.end(); ++child) collectListeningNodes(**child, inDrawingOrder);
}

void tell(const std::function<void(const Touch&)>& handler, const Touch& touch) {
    if (handler) handler(touch);
}

}  // namespace

Input& input() {
    static auto* instance = new Input;
    return *instance;
}

void Input::touchDown(int finger, Vec2 position) {
    if (isUnheard()) return;
    queue_.push_back({Event::Kind::Down, finger, clampToScreen(position)});
}

void Input::touchMove(int finger, Vec2 position) {
    // Looks for this finger's newest event, passing over keys and tilts, whose id is no finger. If
    // that is a move, it takes the new position: a down and moves to (1, 1) and (2, 2) leave the
    // down and one move to (2, 2). A down or an up in between starts a new move, so the order is
    // kept.
    const auto latest = std::find_if(queue_.rbegin(), queue_.rend(), [finger](const Event& event) {
        return event.id == finger && event.kind != Event::Kind::Key && event.kind != Event::Kind::Tilt;
    });
    if (latest != queue_.rend() && latest->kind == Event::Kind::Move) {
        latest->point = clampToScreen(position);
    } else {
        queue_.push_back({Event::Kind::Move, finger, clampToScreen(position)});
    }
}

void Input::touchUp(int finger) {
    queue_.push_back({Event::Kind::Up, finger});
}

void Input::cancelTouches() {
    queue_.push_back({Event::Kind::Cancel});
}

void Input::releaseKey(int code) {
    if (isUnheard()) return;
    queue_.push_back({Event::Kind::Key, code});
}

void Input::tilt(Vec2 gravity) {
    if (isUnheard()) return;
    queue_.push_back({Event::Kind::Tilt, 0, gravity});
}

template <class L>
std::vector<Input::Hearer<L>> Input::hearers() {
    std::vector<Node*> nodes;
    if (Scene* scene = director().runningScene()) collectListeningNodes(*scene, nodes);
    std::ranges::reverse(nodes);
    // The sort must be stable to keep the front-to-back order among equal global z. Nodes drawn as
    // A, B, C with global z 0, 1, 0 are reversed to C, B, A and end as B, C, A.
    std::ranges::stable_sort(nodes, std::greater{}, &Node::globalZ);

    std::vector<Hearer<L>> found;
    for (Node* node : nodes) {
        for (const auto& listener : node->listeners()) {
            if (auto* wanted = dynamic_cast<L*>(listener.get())) found.push_back({node, wanted});
        }
    }
    return found;
}

template <class L, class Tell>
void Input::tellEach(const std::vector<Hearer<L>>& hearers, Tell tell) const {
    for (const Hearer<L>& hearer : hearers) {
        if (enabled_ && hearer.canHear()) tell(*hearer.listener);
    }
}

void Input::dispatch() {
    // A handler may change what a kind of node draws without a setter.
    if (!queue_.empty() || !owedEnds_.empty()) Node::noteChange();
    // Comes before the new events, so that a listener whose node has resumed hears the end of its
    // old touch before another one begins.
    payOwedEnds();
    // The queue is emptied before the first handler runs; what a handler adds waits for the next
    // dispatch and does not disturb this loop.
    for (const Event& event : std::exchange(queue_, {})) {
        switch (event.kind) {
            case Event::Kind::Down: beginTouch(event.id, event.point); break;
            case Event::Kind::Move: moveTouch(event.id, event.point); break;
            case Event::Kind::Up: endTouch(event.id); break;
            // The loop comes to an end because `endTouch` takes its finger out of the map before
            // it tells anyone.
            case Event::Kind::Cancel:
                while (!fingers_.empty()) endTouch(fingers_.begin()->first);
                break;
            case Event::Kind::Key:
                tellEach(hearers<KeyListener>(), [&](KeyListener& keys) { keys.released(event.id); });
                break;
            case Event::Kind::Tilt:
                tellEach(hearers<TiltListener>(), [&](TiltListener& tilt) { tilt.tilted(event.point); });
                break;
        }
    }
}

void Input::beginTouch(int id, Vec2 position) {
    endTouch(id);  // In case the platform lost this finger's last end.
    Finger& finger = fingers_[id];
    finger.touch = {id, position, position, position};
    // Gathered before any `began` handler runs, so a listener that such a handler adds does not
    // become an onlooker of this touch.
    const auto onlookers = hearers<AllTouchesListener>();

    for (const Hearer<TouchListener>& hearer : hearers<TouchListener>()) {
        const auto& began = hearer.listener->handlers.began;
        // The handler itself is the last condition, so it is asked only if its listener can hear,
        // and only a true answer records a claim.
        if (!enabled_ || !hearer.canHear() || !began || !began(finger.touch)) continue;
        finger.claims.push_back(hearer);
        // Leaves the finger's onlookers empty, which keeps the moves and the end from them as
        // well.
        if (hearer.listener->swallows) return;
    }
    finger.onlookers = onlookers;
    tellOnlookers(&AllTouchesHandlers::began, finger);
}

void Input::moveTouch(int id, Vec2 position) {
    const auto found = fingers_.find(id);
    // A finger is unknown here if its down was ignored during a pause or if it was already lifted.
    // A move to the same position tells nobody.
    if (found == fingers_.end() || found->second.touch.position == position) return;
    Finger& finger = found->second;
    finger.touch.previous = std::exchange(finger.touch.position, position);
    tellEach(finger.claims, [&](TouchListener& listener) { tell(listener.handlers.moved, finger.touch); });
    tellOnlookers(&AllTouchesHandlers::moved, finger);
}

void Input::endTouch(int id) {
    // The finger leaves the map first, while the extracted entry keeps its data alive to the end
    // of this method. A second end for the same finger finds nothing and returns.
    const auto lifted = fingers_.extract(id);
    if (!lifted) return;
    const Finger& finger = lifted.mapped();

    for (const Hearer<TouchListener>& claim : finger.claims) {
        // The touch is copied into the callback, because the end may be paid long after the
        // finger's entry is gone.
        owe(claim,
            [handlers = &claim.listener->handlers, touch = finger.touch] { tell(handlers->ended, touch); });
    }
    for (const Hearer<AllTouchesListener>& onlooker : finger.onlookers) {
        owe(onlooker, [handlers = &onlooker.listener->handlers, touch = finger.touch] {
            if (handlers->ended) handlers->ended({touch});
        });
    }
    // Pays at once, so an end is delayed only if its listener's node is paused.
    payOwedEnds();
}

template <class L>
void Input::owe(const Hearer<L>& hearer, Callback end) {
    owedEnds_.push_back({{hearer.node, hearer.listener}, std::move(end)});
}

void Input::payOwedEnds() {
    // The list is swapped out first, so that ends put back below are not met again in this loop.
    for (OwedEnd& owed : std::exchange(owedEnds_, {})) {
        // Only a paused node that is still on stage keeps its end waiting. If the listener is
        // retired or disabled, its node is off stage or all input is switched off, the end is
        // dropped unpaid.
        if (owed.hearer.isAttached() && owed.hearer.node->isPaused()) {
            owedEnds_.push_back(std::move(owed));
        } else if (enabled_ && owed.hearer.canHear()) {
            owed.pay();
        }
    }
}

void Input::tellOnlookers(AllTouchesHandlers::Handler AllTouchesHandlers::*phase,
                          const Finger& finger) const {
    tellEach(finger.onlookers, [&](AllTouchesListener& listener) {
        if (const auto& handler = listener.handlers.*phase) handler({finger.touch});
    });
}

}  // namespace engine
