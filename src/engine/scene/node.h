#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/actions/action.h"
#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/input/listeners.h"
#include "engine/scene/ref.h"

namespace engine {

class Agenda;
class Node;
class Renderer;

/// Makes a node and runs its `init`. Unless something owns it by then, it goes at the frame's end.
template <class T, class... Args>
T* make(Args&&... args);

/// One thing in the scene tree: a place, a size, children, and the actions, timers and listeners
/// that live as long as it stays in the tree. Frame thread only.
class Node {
public:
    static constexpr int kNoTag = -1;

    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // The tree

    /// Makes a child and adds it at z 0.
    template <class T, class... Args>
    T* add(Args&&... args) {
        return addChild(make<T>(std::forward<Args>(args)...));
    }
    /// Without a `z` the child keeps the one it has. A child of another parent moves here, with
    /// its actions, timers and listeners.
    template <class T>
    T* addChild(T* child, std::optional<int> z = {}, std::optional<int> tag = {}) {
        adopt(child, z, tag);
        return child;
    }
    /// Ends the subtree's actions, timers and listeners. The nodes last until the frame's end.
    void removeFromParent();
    void removeChildByTag(int tag);
    void removeAllChildren();

    Node* parent() const { return parent_; }
    /// A copy in drawing order (by z, then arrival), so a loop over it may change the tree.
    std::vector<Node*> children() const;
    /// The same without the copy, for loops that leave the tree alone.
    const std::vector<Ref<Node>>& sortedChildren() const { return children_; }
    /// The first child with that tag or name; null when there is none or it is no `T`.
    template <class T = Node>
    T* childByTag(int tag) const {
        return dynamic_cast<T*>(findChild(tag));
    }
    template <class T = Node>
    T* childByName(std::string_view name) const {
        return dynamic_cast<T*>(findChild(name));
    }
    /// Visits this node, then its descendants, parents first.
    void forEachInTree(const std::function<void(Node&)>& visit);
    /// Whether the node is part of the running scene.
    bool isOnStage() const { return onStage_; }

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    /// Order among siblings; below 0 is behind the parent. A change counts as a new arrival.
    int z() const { return z_; }
    void setZ(int z);
    /// Order in the whole scene, ahead of the tree's order. Not inherited.
    float globalZ() const { return globalZ_; }
    void setGlobalZ(float z) { change(globalZ_, z); }

    // Place

    /// Where the anchor lies, from the parent's lower-left corner.
    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { change(position_, position); }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    void setX(float x) { change(position_.x, x); }
    void setY(float y) { change(position_.y, y); }

    /// The point it is placed by, turns about and scales about, as a share of its size.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { change(anchor_, anchor); }

    /// The content size, before any scale.
    Size size() const {
        if (sizeIsStale_) refreshSize();
        return size_;
    }
    float width() const { return size().width; }
    float height() const { return size().height; }
    virtual void setSize(Size size);

    float scale() const { return scale_.x; }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { changeScale(scale, scale); }
    void setScale(float x, float y) { changeScale(x, y); }
    void setScaleX(float x) { changeScale(x, {}); }
    void setScaleY(float y) { changeScale({}, y); }

    float rotation() const { return rotation_; }
    void setRotation(float degrees) { change(rotation_, degrees); }

    Affine toParentTransform() const;
    Affine toWorldTransform() const;
    Vec2 toWorld(Vec2 local) const;
    /// Into a node of scale 0, every point maps far outside anything.
    Vec2 toLocal(Vec2 world) const;
    /// The upright hull of the content in the parent's space, whether shown or not.
    Rect box() const;
    Rect worldBox() const;

    // Look

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { change(visible_, visible); }
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    /// Whether it and all its ancestors are visible.
    bool isShown() const;
    /// Whether the clip of this node or of an ancestor cuts that point away.
    bool isClippedAt(Vec2 world) const;

    /// 0 to 255. Neither opacity nor tint passes to children.
    int opacity() const { return opacity_; }
    void setOpacity(int opacity);
    Color tint() const { return tint_; }
    void setTint(Color tint);

    // Actions

    /// Runs the actions and callbacks one after another, from the next step on.
    template <class... Steps>
    void run(Steps&&... steps) {
        start(sequence(std::forward<Steps>(steps)...), kNoTag);
    }
    template <class... Steps>
    void runTagged(int tag, Steps&&... steps) {
        start(sequence(std::forward<Steps>(steps)...), tag);
    }
    /// A delay and a callback. It is an action, so it makes the node busy.
    void after(float seconds, Callback callback);
    void stopActions();
    void stopActionsTagged(int tag);
    bool hasActionTagged(int tag) const;
    /// Delays and paused actions count; the children's actions do not.
    int actionCount() const;
    bool isBusy() const { return actionCount() > 0; }

    // Timers: one to a key. They do not make the node busy.

    /// Starts over when the key is pending.
    void scheduleOnce(std::string_view key, float delay, Callback callback);
    /// Only changes the period when the key already repeats. A period of 0 is every step.
    void scheduleEvery(std::string_view key, float period, Callback callback);
    void cancelTimer(std::string_view key);
    void cancelTimers();
    bool hasTimer(std::string_view key) const;

    /// Silences the listeners and freezes the actions and timers that this node (not its children)
    /// has now. An action started later on a node that had none still runs.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }

    // Input. The node owns its listeners, and the pointers last as long as it does.

    TouchListener* listenForTouch(TouchHandlers handlers);
    AllTouchesListener* listenForAllTouches(AllTouchesHandlers handlers);
    KeyListener* listenForKeys(std::function<void(int code)> released);
    TiltListener* listenForTilt(std::function<void(Vec2 tilt)> tilted);
    const std::vector<std::unique_ptr<Listener>>& listeners() const { return listeners_; }

    // For kinds of node

    /// Draws the node's own content, whose lower-left corner is the origin of `toTarget`.
    virtual void draw(Renderer& /*renderer*/, const Affine& /*toTarget*/) {}
    /// The box, in the node's own space, outside which no descendant shows or is pressed.
    virtual std::optional<Rect> clipRect() const { return std::nullopt; }
    /// The picture's name or the text that the node shows, for tools.
    virtual std::string caption() const { return {}; }

    static int liveCount();
    /// No other node of the run has had it, not even one made where a freed node stood.
    std::uint64_t serial() const { return serial_; }

    // What the next frame must show

    /// Something that may change what is drawn has happened since the last `takeChanges`. The
    /// setters here call it when a value really changes; a kind of node calls it when its own
    /// content does, and the director at each step that runs actions, timers, updates or input.
    static void noteChange() { changed_ = true; }
    /// Whether anything was noted since the last call. Frame thread only.
    static bool takeChanges() { return std::exchange(changed_, false); }

protected:
    /// The set-up that needs the finished object: `make` calls it after the constructor.
    virtual void init() {}
    /// The node became part of the running scene, or its covered scene came back.
    virtual void onEnter() {}
    /// The node left the running scene, or its scene was covered.
    virtual void onExit() {}
    /// The node was removed or its scene is gone for good: the place to end its sounds.
    virtual void onDiscard() {}
    /// The scale was set along the axes given.
    virtual void onScaleSet(std::optional<float> /*x*/, std::optional<float> /*y*/) {}
    /// Told after the tint or the opacity changed.
    virtual void onPaintSet() {}
    /// Called each step while on stage and not paused, once `setUpdating` has asked for it.
    virtual void update(float /*seconds*/) {}
    void setUpdating(bool updating) { updating_ = updating; }
    /// Sets a field that drawing reads, and notes the change if there is one. Answers whether there was.
    template <class T>
    static bool change(T& field, const T& value) {
        if (field == value) return false;
        field = value;
        noteChange();
        return true;
    }

    /// Places the node by its lower-left corner, whatever its anchor.
    void placeByCorner() { change(placedByCorner_, true); }
    /// For content that is costly to measure: `measure` is asked when the size is next needed.
    void invalidateSize() {
        sizeIsStale_ = true;
        noteChange();
    }
    /// As `invalidateSize`, for a change that the frame being drawn shows already.
    void markSizeStale() { sizeIsStale_ = true; }
    virtual Size measure() const { return size_; }

private:
    template <class T>
    friend class Ref;
    template <class T, class... Args>
    friend T* make(Args&&... args);
    friend class Director;

    void addOwner() { ++owners_; }
    void dropOwner();
    static void freeUnowned();

    void adopt(Node* child, std::optional<int> z, std::optional<int> tag);
    void insertChild(Node* child);
    void eraseChild(Node* child);
    Node* findChild(int tag) const;
    Node* findChild(std::string_view name) const;
    void enterStage();
    void exitStage();
    void discard();
    void refreshSize() const;
    void changeScale(std::optional<float> x, std::optional<float> y);
    void start(Action action, int tag);
    Agenda& agenda();
    template <class L>
    L* newListener();

    static inline bool changed_ = false;

    std::uint64_t serial_;
    int owners_ = 0;
    bool awaitsFreeing_ = false;
    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    std::unique_ptr<Agenda> agenda_;
    std::vector<std::unique_ptr<Listener>> listeners_;
    std::string name_;
    int tag_ = kNoTag;
    int z_ = 0;
    float globalZ_ = 0;
    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    mutable Size size_;
    mutable bool sizeIsStale_ = false;
    Color tint_;
    std::uint8_t opacity_ = 255;
    bool visible_ = true;
    bool onStage_ = false;
    bool paused_ = false;
    bool updating_ = false;
    bool placedByCorner_ = false;
};

template <class T, class... Args>
T* make(Args&&... args) {
    T* made = new T(std::forward<Args>(args)...);
    const Ref<Node> node(made);
    node->init();
    return made;
}

}  // namespace engine
