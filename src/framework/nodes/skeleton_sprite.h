#pragma once

#include "engine/skeleton/skeleton.h"
#include "framework/prelude.h"

namespace wembleton {

/// A picture that follows a bone, as a hat follows a head. It adds itself to its skeleton.
class SkeletonSprite : public Sprite {
public:
    SkeletonSprite() = default;
    SkeletonSprite(std::string_view picture, Skeleton* skeleton);
    SkeletonSprite(std::string_view picture, const Rect& box, Skeleton* skeleton);

    /// The offsets are added to what the bone gives. An unknown bone leaves the sprite where it is.
    void AttachBone(std::string bone, Vec2 offset = {}, Vec2 scaleOffset = {}, float rotationOffset = 0);
    std::optional<Skeleton::BoneState> GetBone() const;
    Skeleton* getSkeletonNode() const { return skeleton_; }

    void SetOffsetPosition(Vec2 offset) { offset_.position = offset; }
    void SetOffsetRotation(float degrees) { offset_.rotation = degrees; }
    void SetOffsetScaleX(float offset) { offset_.scale.x = offset; }
    void SetOffsetScaleY(float offset) { offset_.scale.y = offset; }
    float GetOffsetX() const { return offset_.position.x; }
    float GetOffsetY() const { return offset_.position.y; }
    float GetOffsetRotation() const { return offset_.rotation; }
    float GetOffsetScaleX() const { return offset_.scale.x; }
    float GetOffsetScaleY() const { return offset_.scale.y; }

    void CanUpdateScaling(bool follows) { followsScale_ = follows; }
    void CanUpdateRotation(bool follows) { followsRotation_ = follows; }
    void CanUpdatePosition(bool follows) { followsPosition_ = follows; }
    bool GetAttachedScaling() const { return followsScale_; }
    bool GetAttachedRotation() const { return followsRotation_; }
    bool GetAttachedPosition() const { return followsPosition_; }

    // Notes for the sprite's owner; the sprite does not act on them.

    void SetForcedVisibility(bool forced) { isVisibilityForced_ = forced; }
    bool GetForcedVisibility() const { return isVisibilityForced_; }
    void SetTrack(int track) { track_ = track; }
    int GetTrack() const { return track_; }
    void ExcludedAnimationInList(std::string clip) { excludedClips_.push_back(std::move(clip)); }

protected:
    void init() override;
    void update(float seconds) override;

private:
    Skeleton* skeleton_ = nullptr;
    std::string bone_;
    BonePose offset_{.scale = {0, 0}};
    bool followsScale_ = true;
    bool followsRotation_ = true;
    bool followsPosition_ = true;
    bool isVisibilityForced_ = false;
    int track_ = 0;
    std::vector<std::string> excludedClips_;
};

}  // namespace wembleton
