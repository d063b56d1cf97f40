// The node's life, its place in the tree and its geometry. What it does over time is in
// node_activity.cpp.

#include "engine/scene/node.h"

#include <algorithm>

#include "engine/actions/agenda.h"

namespace engine {
namespace {

int liveNodes = 0;
std::uint64_t madeNodes = 0;

/// Nodes whose last owner let go during this frame. Never destroyed, because a Ref in a global may
/// let go while the process exits.
std::vector<Node*>& unowned() {
    static auto* nodes = new std::vector<Node*>;
    return *nodes;
}

}  // namespace

Node::Node() : serial_(++madeNodes) {
    ++liveNodes;
}

Node::~Node() {
    // A child that something else still owns outlives this node and must not point back at it.
    for (const Ref<Node>& child : children_) child->parent_ = nullptr;
    --liveNodes;
}

int Node::liveCount() {
    return liveNodes;
}

void Node::dropOwner() {
    // A node may lose its last owner, gain one and lose that again within a frame; the flag lists
    // it once, so that it is not deleted twice.
    if (--owners_ == 0 && !std::exchange(awaitsFreeing_, true)) unowned().push_back(this);
}

void Node::freeUnowned() {
    // Children join the list as their parent goes, so a destructor still finds its own children.
    while (!unowned().empty()) {
        // Deleting a node lets go of its children, which may append to the list, so each round
        // walks a list taken out of it. A node that found an owner again is spared, and can be
        // listed anew.
        for (Node* node : std::exchange(unowned(), {})) {
            node->awaitsFreeing_ = false;
            if (node->owners_ == 0) delete node;
        }
    }
}

void Node::adopt(Node* child, std::optional<int> z, std::optional<int> tag) {
    // This may drop the child's last owner and list it for freeing; the insertion below owns it
    // again before anything is freed.
    if (child->parent_) child->parent_->eraseChild(child);
    child->z_ = z.value_or(child->z_);
    child->tag_ = tag.value_or(child->tag_);
    insertChild(child);
    noteChange();
    // A child moved between two nodes on stage gets neither `onExit` nor `onEnter`, since its
    // stage flag already matches.
    if (onStage_) {
        child->enterStage();
    } else {
        child->exitStage();
    }
}

void Node::insertChild(Node* child) {
    child->parent_ = this;
    // The upper bound puts the child after its equals: z 0 into 0, 0, 1 goes to index 2, so
    // arrival order holds.
    const auto place =
        std::ranges::upper_bound(children_, child->z_, {}, [](const Ref<Node>& node) { return node->z_; });
    children_.emplace(place, child);
}

void Node::eraseChild(Node* child) {
    noteChange();
    child->parent_ = nullptr;
    children_.erase(std::ranges::find(children_, child, &Ref<Node>::get));
}

void Node::removeFromParent() {
    if (!parent_) return;
    exitStage();
    discard();
    // `onExit` or `onDiscard` may have taken the node out already, so the parent is asked for
    // again.
    if (parent_) parent_->eraseChild(this);
}

void Node::removeChildByTag(int tag) {
    if (Node* child = findChild(tag)) child->removeFromParent();
}

void Node::removeAllChildren() {
    for (Node* child : children()) child->removeFromParent();
}

std::vector<Node*> Node::children() const {
    return {children_.begin(), children_.end()};
}

Node* Node::findChild(int tag) const {
    const auto found = std::ranges::find(children_, tag, [](const Ref<Node>& node) { return node->tag_; });
    return found == children_.end() ? nullptr : found->get();
}

Node* Node::findChild(std::string_view name) const {
    const auto found =
        std::ranges::find_if(children_, [name](const Ref<Node>& node) { return node->name_ == name; });
    return found == children_.end() ? nullptr : found->get();
}

void Node::forEachInTree(const std::function<void(Node&)>& visit) {
    visit(*this);
    for (Node* child : children()) child->forEachInTree(visit);
}

void Node::setZ(int z) {
    if (std::exchange(z_, z) == z || !parent_) return;
    noteChange();
    Node* owner = parent_;
    // `z_` is already the new value, so the list may be out of order here, but erasing searches by
    // pointer. It also clears `parent_`, hence `owner`.
    owner->eraseChild(this);
    owner->insertChild(this);
}

void Node::enterStage() {
    if (std::exchange(onStage_, true)) return;
    for (Node* child : children()) {
        // An earlier child's `onEnter` may have removed or moved this one.
        if (child->parent_ == this) child->enterStage();
    }
    onEnter();
}

void Node::exitStage() {
    if (!std::exchange(onStage_, false)) return;
    for (Node* child : children()) child->exitStage();
    onExit();
}

void Node::discard() {
    forEachInTree([](Node& node) {
        node.onDiscard();
        node.stopActions();
        node.cancelTimers();
        for (const auto& listener : node.listeners_) listener->retired = true;
    });
}

void Node::setSize(Size size) {
    if (size != size_ || sizeIsStale_) noteChange();
    size_ = size;
    sizeIsStale_ = false;
}

void Node::refreshSize() const {
    // Cleared first, so that a `measure` that asks for `size()` gets the last size instead of
    // recursing.
    sizeIsStale_ = false;
    size_ = measure();
}

Affine Node::toParentTransform() const {
    const Vec2 pivot = anchor_ == Vec2{} ? Vec2{} : Vec2{anchor_.x * width(), anchor_.y * height()};
    Affine transform = Affine::placing({}, rotation_, scale_);
    // Puts the anchor on the position or, placed by corner, where it would lie unscaled and
    // unturned. With size 100 by 50, anchor (0.5, 0.5), scale 2 and position (10, 20), the pivot
    // (50, 25) maps to (100, 50), so the origin goes to (-90, -30), or by corner to (-40, -5).
    const Vec2 pivotShift = (placedByCorner_ ? pivot : Vec2{}) - transform.apply(pivot);
    transform.tx = position_.x + pivotShift.x;
    transform.ty = position_.y + pivotShift.y;
    return transform;
}

Affine Node::toWorldTransform() const {
    return parent_ ? parent_->toWorldTransform() * toParentTransform() : toParentTransform();
}

Vec2 Node::toWorld(Vec2 local) const {
    return toWorldTransform().apply(local);
}

Vec2 Node::toLocal(Vec2 world) const {
    constexpr Vec2 kNowhere{-1e12f, -1e12f};
    const std::optional<Affine> back = toWorldTransform().inverse();
    return back ? back->apply(world) : kNowhere;
}

Rect Node::box() const {
    return toParentTransform().apply(Rect{0, 0, width(), height()});
}

Rect Node::worldBox() const {
    return toWorldTransform().apply(Rect{0, 0, width(), height()});
}

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

bool Node::isClippedAt(Vec2 world) const {
    const std::optional<Rect> clip = clipRect();
    if (clip && !clip->contains(toLocal(world))) return true;
    return parent_ && parent_->isClippedAt(world);
}

void Node::changeScale(std::optional<float> x, std::optional<float> y) {
    change(scale_, {x.value_or(scale_.x), y.value_or(scale_.y)});
    onScaleSet(x, y);
}

void Node::setOpacity(int opacity) {
    // Clamped before narrowing: 300 becomes 255, where the bare cast would give 44.
    if (change(opacity_, static_cast<std::uint8_t>(std::clamp(opacity, 0, 255)))) onPaintSet();
}

void Node::setTint(Color tint) {
    if (change(tint_, tint)) onPaintSet();
}

}  // namespace engine
