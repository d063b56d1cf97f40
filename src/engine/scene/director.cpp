#include "engine/scene/director.h"

#include <mutex>

#include "engine/actions/agenda.h"
#include "engine/core/spare_memory.h"
#include "engine/input/input.h"

namespace engine {

struct Director::Mailbox {
    struct Posted {
        Callback work;
        bool isSeen;
    };

    std::mutex mutex;
    std::vector<Posted> work;

    void add(Callback work, bool isSeen) {
        const std::lock_guard lock(mutex);
        this->work.push_back({std::move(work), isSeen});
    }

    std::vector<Posted> takeAll() {
        const std::lock_guard lock(mutex);
        return std::exchange(work, {});
    }
};

Director& director() {
    // Never destroyed: a worker thread may still post while the process exits.
    static auto* instance = new Director;
    return *instance;
}

Director::Director() : mailbox_(std::make_unique<Mailbox>()) {}
Director::~Director() = default;

void Director::post(Callback work) {
    mailbox_->add(std::move(work), true);
}

void Director::postUnseen(Callback work) {
    mailbox_->add(std::move(work), false);
}

void Director::step() {
    for (const Mailbox::Posted& posted : mailbox_->takeAll()) {
        if (posted.isSeen) Node::noteChange();
        posted.work();
    }
    const bool advances = !paused_;
    if (advances) {
        switchScenes();
        input().dispatch();
        ++stepCount_;
        advanceNodes();
    }
    Node::freeUnowned();
    // The heap keeps what it frees for the next allocations, which is what a scene's first frames
    // want from the one before. What is still spare after that would only pile up level after level.
    if (advances && running_ && stepCount_ == enteredAt_ + kSettlingSteps) releaseSpareMemory();
}

void Director::push(Scene* scene) {
    stack_.emplace_back(scene);
    announce(SceneChange::Kind::Push);
}

void Director::replace(Scene* scene) {
    if (stack_.empty()) return push(scene);
    if (stack_.back() == scene) return;
    dropped_.push_back(std::exchange(stack_.back(), scene));
    announce(SceneChange::Kind::Replace);
}

void Director::replaceAll(Scene* scene) {
    replace(scene);
    dropped_.insert(dropped_.end(), stack_.begin(), stack_.end() - 1);
    stack_ = {scene};
}

void Director::pop() {
    if (stack_.empty()) return;
    dropped_.push_back(stack_.back());
    stack_.pop_back();
    if (stack_.empty()) end();
    announce(SceneChange::Kind::Pop);
}

Scene* Director::incomingScene() const {
    Scene* top = stack_.empty() ? nullptr : stack_.back().get();
    return top == running_ ? nullptr : top;
}

void Director::onSceneChange(std::function<void(const SceneChange&)> observer) {
    observer_ = std::move(observer);
}

void Director::announce(SceneChange::Kind kind) {
    ++changesAsked_;
    if (observer_) observer_({kind, running_, stack_.empty() ? nullptr : stack_.back().get()});
}

void Director::switchScenes() {
    Scene* next = stack_.empty() ? nullptr : stack_.back().get();
    Scene* previous = std::exchange(running_, next);
    if (previous != next) {
        enteredAt_ = stepCount_;
        Node::noteChange();
    }
    if (previous && previous != next) previous->exitStage();
    for (const Ref<Scene>& scene : std::exchange(dropped_, {})) scene->discard();
    if (next) next->enterStage();
}

void Director::collectActive(Node& node, std::vector<Node*>& active) {
    if (node.updating_ || (node.agenda_ && !node.agenda_->isIdle())) active.push_back(&node);
    for (const Ref<Node>& child : node.children_) collectActive(*child, active);
}

void Director::advanceNodes() {
    if (!running_) return;
    // Callbacks may change the tree, but no node is freed before the step ends.
    std::vector<Node*> active;
    collectActive(*running_, active);
    // Kinds of node keep state of their own that their actions, timers and updates change: the
    // renderer finds out whether anything in sight did.
    if (!active.empty()) Node::noteChange();
    for (Node* node : active) {
        if (node->onStage_ && node->agenda_) node->agenda_->stepActions();
    }
    for (Node* node : active) {
        if (node->onStage_ && node->agenda_) node->agenda_->stepTimers();
        if (node->onStage_ && node->updating_ && !node->paused_) node->update(kStepSeconds);
    }
}

void Director::reset() {
    dropped_.insert(dropped_.end(), stack_.begin(), stack_.end());
    stack_.clear();
    switchScenes();
    mailbox_->takeAll();
    input() = Input();
    Node::freeUnowned();
    observer_ = nullptr;
    paused_ = false;
    ended_ = false;
}

}  // namespace engine
