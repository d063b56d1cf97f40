#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "engine/skeleton/skeleton_data.h"

namespace engine {

/// A jointed figure that plays clips. Its root is the node's position. Without data it ignores every
/// call, and so it does a name that its data lacks.
class Skeleton : public Node {
public:
    struct BoneState {
        BonePose local;
        /// From the bone's space to this node's: `tx` and `ty` are where the joint is.
        Affine toNode;
    };

    explicit Skeleton(std::shared_ptr<const SkeletonData> data = nullptr);

    /// May be null.
    const std::shared_ptr<const SkeletonData>& data() const { return data_; }

    // Tracks play at the same time. Where two move the same thing, the higher one wins.

    /// Replaces the track's clip and its queue, with a short cross-fade.
    void play(int track, std::string_view clip, bool loop = false);
    /// Plays `delay` seconds after what is on the track has ended (a loop: its current round).
    void queue(int track, std::string_view clip, bool loop = false, float delay = 0);
    /// Empty once the track's last clip has ended.
    std::string_view currentClip(int track) const;
    bool isPlaying(int track) const { return tracks_.contains(track); }
    /// Whether a clip waits behind the current one.
    bool hasQueued(int track) const;
    /// 0 for an unknown clip.
    float clipDuration(std::string_view clip) const;

    /// 0 to 1; it multiplies what the clips do.
    void setSlotAlpha(std::string_view slot, float alpha);
    float slotAlpha(std::string_view slot) const;
    /// What the slot shows while no clip says otherwise; "" is nothing.
    void setAttachment(std::string_view slot, std::string_view attachment);
    /// What the slot shows now.
    std::string_view attachment(std::string_view slot) const;
    /// Undoes `setSlotAlpha` and `setAttachment`.
    void resetSlots();

    std::optional<BoneState> bone(std::string_view name) const;

    void draw(Renderer& renderer, const Affine& toTarget) override;
    std::string caption() const override { return data_ ? data_->pictureName : std::string(); }

protected:
    void update(float seconds) override;

private:
    struct Entry {
        const SkeletonData::Clip* clip = nullptr;
        bool loop = false;
        float delay = 0;
    };
    struct Track {
        /// The first is playing. Never empty.
        std::deque<Entry> entries;
        float time = 0;
    };
    struct SlotState {
        int attachment = SkeletonData::kNone;
        float alpha = 1;
    };

    const SkeletonData::Clip* findClip(std::string_view name) const;
    int findSlot(std::string_view name) const;
    /// False when the track has run out.
    bool advance(Track& track, float seconds);
    void beginCrossFade();
    void pose();
    void apply(const SkeletonData::Curve& curve, float time);

    std::shared_ptr<const SkeletonData> data_;
    std::map<int, Track> tracks_;
    std::vector<BoneState> bones_;
    /// What the setters asked for, and that with the clips applied.
    std::vector<SlotState> chosenSlots_;
    std::vector<SlotState> slots_;
    std::vector<BoneState> fadingFrom_;
    float fadeLeft_ = 0;
};

}  // namespace engine
