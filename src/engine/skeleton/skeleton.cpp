/*
 * Rebuilds a figure's pose from its rest pose as time passes or a setter changes something, and
 * draws its slots from the result. update() moves the tracks' clocks through advance(), then
 * pose() turns their curves into bone transforms and slot states. chosenSlots_ holds what callers
 * asked for and slots_ what is shown, so clips never overwrite a caller's choice.
 */
#include "engine/skeleton/skeleton.h"

#include <algorithm>
#include <cmath>

#include "engine/render/renderer.h"

namespace engine {
namespace {

constexpr float kCrossFadeSeconds = 0.2f;
constexpr int kNone = SkeletonData::kNone;

// Starts and ends at zero speed: 0.25 becomes 0.0625 * 2.5 = 0.15625, while 0, 0.5 and 1 stay as
// they are.
float smooth(float share) {
    return share * share * (3 - 2 * share);
}

BonePose blend(const BonePose& from, const BonePose& to, float share) {
    return {mix(from.position, to.position, share), mix(from.rotation, to.rotation, share),
            mix(from.scale, to.scale, share)};
}

}  // namespace

// Needs at least one key. The search finds the first key later than `time`, so the division can't
// be by zero even where keys share a time. Keys (0, 0) and (1, 10) give 1.5625 at 0.25.
float SkeletonData::Curve::valueAt(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    // Attachment values are indexes, and a mix of two could name an unrelated piece.
    if (next == keys.end() || property == Property::Attachment) return last.value;
    return mix(last.value, next->value, smooth((time - last.time) / (next->time - last.time)));
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    if (!data_) return;
    // Sized before resetSlots(), whose pose() fills as many bones as it finds.
    bones_.resize(data_->bones.size());
    resetSlots();
    setUpdating(true);
}

void Skeleton::play(int track, std::string_view clip, bool loop) {
    noteChange();
    const SkeletonData::Clip* found = findClip(clip);
    // Leaves before the track is touched, so an unknown clip doesn't stop the current one.
    if (!found) return;
    tracks_[track] = {{{found, loop}}};
    beginCrossFade();
    pose();
}

void Skeleton::queue(int track, std::string_view clip, bool loop, float delay) {
    noteChange();
    // An idle track starts the clip at once, without the delay.
    if (!isPlaying(track)) return play(track, clip, loop);
    if (const SkeletonData::Clip* found = findClip(clip))
        tracks_[track].entries.push_back({found, loop, delay});
}

std::string_view Skeleton::currentClip(int track) const {
    if (!isPlaying(track)) return {};
    return tracks_.at(track).entries.front().clip->name;
}

bool Skeleton::hasQueued(int track) const {
    return isPlaying(track) && tracks_.at(track).entries.size() > 1;
}

float Skeleton::clipDuration(std::string_view clip) const {
    const SkeletonData::Clip* found = findClip(clip);
    return found ? found->duration : 0;
}

void Skeleton::setSlotAlpha(std::string_view slot, float alpha) {
    noteChange();
    const int index = findSlot(slot);
    if (index == kNone) return;
    chosenSlots_[index].alpha = std::clamp(alpha, 0.0f, 1.0f);
    pose();
}

// Includes the clips' part: a chosen 0.5 under a curve at 0.5 gives 0.25.
float Skeleton::slotAlpha(std::string_view slot) const {
    const int index = findSlot(slot);
    return index == kNone ? 0 : slots_[index].alpha;
}

void Skeleton::setAttachment(std::string_view slot, std::string_view attachment) {
    noteChange();
    const int index = findSlot(slot);
    if (index == kNone) return;
    const int found = indexByName(data_->attachments, attachment);
    // An empty name may go on with kNone and clear the slot; an unknown one changes nothing.
    if (found == kNone && !attachment.empty()) return;
    chosenSlots_[index].attachment = found;
    pose();
}

std::string_view Skeleton::attachment(std::string_view slot) const {
    const int index = findSlot(slot);
    if (index == kNone || slots_[index].attachment == kNone) return {};
    return data_->attachments[slots_[index].attachment].name;
}

void Skeleton::resetSlots() {
    noteChange();
    if (!data_) return;
    chosenSlots_.clear();
    for (const SkeletonData::Slot& slot : data_->slots) chosenSlots_.push_back({slot.attachment});
    pose();
}

std::optional<Skeleton::BoneState> Skeleton::bone(std::string_view name) const {
    const int index = data_ ? indexByName(data_->bones, name) : kNone;
    if (index == kNone) return std::nullopt;
    return bones_[index];
}

void Skeleton::draw(Renderer& renderer, const Affine& toTarget) {
    if (!data_) return;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].attachment == kNone) continue;
        const SkeletonData::Attachment& piece = data_->attachments[slots_[i].attachment];
        Paint paint = paintOf(*this);
        // The cast drops the fraction: 255 * 0.5 becomes 127.
        paint.color.a = static_cast<std::uint8_t>(paint.color.a * slots_[i].alpha);
        renderer.drawPicture(data_->picture.part(piece.source), piece.box,
                             toTarget * bones_[data_->slots[i].bone].toNode, paint);
    }
}

void Skeleton::update(float seconds) {
    if (tracks_.empty() && fadeLeft_ == 0) return;
    // Shrinks before the tracks advance, so a fade that begins in advance() is first posed at full
    // length. max() ends it at exactly 0, which the test above relies on.
    fadeLeft_ = std::max(0.0f, fadeLeft_ - seconds);
    for (auto it = tracks_.begin(); it != tracks_.end();) {
        // A finished track has no entries left, so it must go before pose() reads its front.
        it = advance(it->second, seconds) ? std::next(it) : tracks_.erase(it);
    }
    pose();
}

const SkeletonData::Clip* Skeleton::findClip(std::string_view name) const {
    const int index = data_ ? indexByName(data_->clips, name) : kNone;
    return index == kNone ? nullptr : &data_->clips[index];
}

int Skeleton::findSlot(std::string_view name) const {
    return data_ ? indexByName(data_->slots, name) : kNone;
}

bool Skeleton::advance(Track& track, float seconds) {
    track.time += seconds;
    const Entry& current = track.entries.front();
    const float duration = current.clip->duration;
    const bool isLast = track.entries.size() == 1;
    if (isLast && current.loop) {
        // Keeps the overshoot: 2.3 s in a 1 s loop becomes 0.3. fmod by 0 would give NaN.
        track.time = duration > 0 ? std::fmod(track.time, duration) : 0;
        return true;
    }
    // A loop with a clip behind it gets here too: it no longer wraps, and its time runs on through
    // the delay.
    const float end = duration + (isLast ? 0 : track.entries[1].delay);
    if (track.time < end) return true;

    // The next clip inherits what is over: with a duration of 1 s and a delay of 0.5 s, 1.6 s
    // leaves 0.1.
    track.time -= end;
    track.entries.pop_front();
    beginCrossFade();
    return !isLast;
}

// Copies the bones as last posed, so it has to run before the pose() that shows the new clip.
void Skeleton::beginCrossFade() {
    fadingFrom_ = bones_;
    fadeLeft_ = kCrossFadeSeconds;
}

void Skeleton::pose() {
    noteChange();
    slots_ = chosenSlots_;
    for (std::size_t i = 0; i < bones_.size(); ++i) bones_[i].local = data_->bones[i].rest;
    // The map goes from low to high numbers and apply() sets values instead of adding them up, so
    // the highest track's value stands.
    for (const auto& [number, track] : tracks_) {
        for (const SkeletonData::Curve& curve : track.entries.front().clip->curves) apply(curve, track.time);
    }

    // With 0.05 s left the share is 0.75, eased to 0.84375. Only bones blend; slots switch at
    // once.
    const float faded = smooth(1 - fadeLeft_ / kCrossFadeSeconds);
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        BoneState& bone = bones_[i];
        if (fadeLeft_ > 0) bone.local = blend(fadingFrom_[i].local, bone.local, faded);
        bone.toNode = Affine::placing(bone.local.position, bone.local.rotation, bone.local.scale);
        const int parent = data_->bones[i].parent;
        // Parents come earlier in the list, so this one's toNode already belongs to the new pose.
        if (parent != kNone) bone.toNode = bones_[parent].toNode * bone.toNode;
    }
}

void Skeleton::apply(const SkeletonData::Curve& curve, float time) {
    using enum SkeletonData::Property;
    const float value = curve.valueAt(time);
    const int target = curve.target;
    switch (curve.property) {
        case X: bones_[target].local.position.x = data_->bones[target].rest.position.x + value; break;
        case Y: bones_[target].local.position.y = data_->bones[target].rest.position.y + value; break;
        case Rotation: bones_[target].local.rotation = data_->bones[target].rest.rotation + value; break;
        case ScaleX: bones_[target].local.scale.x = data_->bones[target].rest.scale.x * value; break;
        case ScaleY: bones_[target].local.scale.y = data_->bones[target].rest.scale.y * value; break;
        case Alpha: slots_[target].alpha = chosenSlots_[target].alpha * std::clamp(value, 0.0f, 1.0f); break;
        // The key holds an attachment's index as a float, or kNone.
        case Attachment: slots_[target].attachment = static_cast<int>(value); break;
    }
}

}  // namespace engine
