#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/layer.h"

namespace engine {

/// Game logic advances by exactly this much at a time, whatever the display does.
inline constexpr int kStepsPerSecond = 60;
inline constexpr float kStepSeconds = 1.0f / kStepsPerSecond;
/// By then a new scene has set itself up and shown its pictures, under the loading cover if it has one.
inline constexpr std::uint64_t kSettlingSteps = 3 * kStepsPerSecond;

/// A change of scene that has just been asked for.
struct SceneChange {
    enum class Kind { Push, Replace, Pop };

    Kind kind;
    Scene* outgoing;  ///< The running scene; null at the first push.
    Scene* incoming;  ///< Null when the last scene is popped.
};

/// Owns the stack of scenes and advances the running one. Every change of scene takes effect at
/// the start of the next step.
class Director {
public:
    Director();
    ~Director();

    /// Posted work, the pending change of scene, input, actions, timers and updates, in that
    /// order; then the nodes that nothing owns are freed. While paused, only the posted work.
    /// Once a scene has settled, the memory that the scenes before it freed goes back to the system.
    void step();
    std::uint64_t stepCount() const { return stepCount_; }
    /// Runs `work` at the start of the next step. Any thread may call this.
    void post(Callback work);
    /// The same for work that changes nothing a frame shows, such as pixels that join a picture no
    /// frame has drawn yet: it notes no change, so the next frame is not recorded for it.
    void postUnseen(Callback work);

    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    /// Covers the running scene, which is kept as it is until a pop.
    void push(Scene* scene);
    void replace(Scene* scene);
    /// Replaces the running scene and drops the covered ones too.
    void replaceAll(Scene* scene);
    /// Popping the last scene ends the director.
    void pop();
    /// Tells the game of each change when it is asked for, so that it can prepare both scenes.
    void onSceneChange(std::function<void(const SceneChange&)> observer);

    Scene* runningScene() const { return running_; }
    /// The scene that the next step brings, if a change is pending.
    Scene* incomingScene() const;
    /// How many pushes, replacements and pops have been asked for. While it stays the same, so does
    /// the pending change, even where a scene has come and gone and the same one is pending again.
    std::uint64_t changesAsked() const { return changesAsked_; }
    int sceneCount() const { return static_cast<int>(stack_.size()); }

    /// Asks whoever runs the frame loop to stop.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

    /// The drawing area in pixels, as the platform reports it before the launch.
    Size frameSize() const { return frameSize_; }
    void setFrameSize(Size pixels) { frameSize_ = pixels; }
    /// The world that fills the drawing area, in points.
    Size screenSize() const { return screenSize_; }
    void setScreenSize(Size points) { screenSize_ = points; }

    /// Frees every scene and returns to the state of a new process, input included.
    void reset();

private:
    struct Mailbox;

    void announce(SceneChange::Kind kind);
    void switchScenes();
    void advanceNodes();
    static void collectActive(Node& node, std::vector<Node*>& active);

    std::unique_ptr<Mailbox> mailbox_;
    std::vector<Ref<Scene>> stack_;
    std::vector<Ref<Scene>> dropped_;
    Ref<Scene> running_;
    std::function<void(const SceneChange&)> observer_;
    std::uint64_t stepCount_ = 0;
    std::uint64_t enteredAt_ = 0;  ///< The step at which the running scene started.
    std::uint64_t changesAsked_ = 0;
    Size frameSize_;
    Size screenSize_;
    bool paused_ = false;
    bool ended_ = false;
};

Director& director();

}  // namespace engine
