/*
 * Wraps sounds, picture changes, draw order, tags and skeleton clips as actions, so that sequences
 * can mix them with motions. The closures own their file and clip names, because they run after
 * the factory function has returned.
 */
#include "framework/toolkit/custom_actions.h"

#include "engine/skeleton/skeleton.h"
#include "framework/toolkit/motions.h"

namespace wembleton {
namespace {

constexpr float kFrameSeconds = 0.1f;

}  // namespace

Action SoundAction(std::string file, float seconds, bool loop) {
    // Starting the sound answers a second callback, which ends it. That one holds the id, so it
    // stops this playback and no other.
    return lasting(seconds, [file = std::move(file), loop](Node&) -> Callback {
        const SoundId id = audio().playEffect(file, loop);
        return [id] { audio().stopEffect(id); };
    });
}

Action startSound(std::string file) {
    return [file = std::move(file)] { audio().playEffect(file); };
}

Action ImageChange(std::string picture, float seconds) {
    auto startChange = [picture = std::move(picture), seconds](Node& node) {
        node.run(delay(seconds), showPicture(picture), delay(kFrameSeconds));
    };
    // This delay matches the inner one, so the next step of a sequence waits for the change. With
    // 0.5 the picture changes at about 0.5 s, and the inner run ends 0.1 s later.
    return sequence(instant(std::move(startChange)), delay(seconds));
}

Action ImageChanges(const std::vector<std::string>& pictures, float secondsEach) {
    std::vector<Action> steps;
    steps.reserve(pictures.size());
    for (const std::string& picture : pictures) steps.push_back(ImageChange(picture, secondsEach));
    return sequence(std::move(steps));
}

Action ZorderLocal(int z) {
    return instant([z](Node& node) { node.setZ(z); });
}

Action ZorderGlobal(float z) {
    return instant([z](Node& node) { node.setGlobalZ(z); });
}

Action TagChange(int tag) {
    return instant([tag](Node& node) { node.setTag(tag); });
}

Action SetAnimation(Skeleton* skeleton, std::string clip, bool loop) {
    return [skeleton, clip = std::move(clip), loop] {
        // Slots come first, or what the previous clip changed in them could show through in this
        // one.
        skeleton->resetSlots();
        skeleton->play(0, clip, loop);
    };
}

Action AddAnimation(Skeleton* skeleton, std::string clip, bool loop) {
    // No slot reset here, since the clip before may still be playing.
    return [skeleton, clip = std::move(clip), loop] { skeleton->queue(0, clip, loop); };
}

}  // namespace wembleton
