/*
 * Makes a sprite follow a bone by copying the bone's state, plus offsets, on each update. Scale,
 * rotation and position can each be switched off.
 */
#include "framework/nodes/skeleton_sprite.h"

namespace wembleton {

SkeletonSprite::SkeletonSprite(std::string_view picture, Skeleton* skeleton)
    : Sprite(picture), skeleton_(skeleton) {}

SkeletonSprite::SkeletonSprite(std::string_view picture, const Rect& box, Skeleton* skeleton)
    : SkeletonSprite(picture, skeleton) {
    setTextureRect(box);
}

void SkeletonSprite::init() {
    // Without a skeleton the sprite gets no parent here and does not ask for updates.
    if (!skeleton_) return;
    skeleton_->addChild(this);
    setUpdating(true);
}

void SkeletonSprite::AttachBone(std::string bone, Vec2 offset, Vec2 scaleOffset, float rotationOffset) {
    bone_ = std::move(bone);
    // Replaces all offsets, so call the single offset setters after this, not before.
    offset_ = {.position = offset, .rotation = rotationOffset, .scale = scaleOffset};
}

std::optional<Skeleton::BoneState> SkeletonSprite::GetBone() const {
    return skeleton_ ? skeleton_->bone(bone_) : std::nullopt;
}

void SkeletonSprite::update(float /*seconds*/) {
    const auto bone = GetBone();
    if (!bone) return;
    if (followsScale_) {
        // A bone's x runs along its length, which is an upright picture's y.
        const Vec2 scale = bone->local.scale + offset_.scale;
        // A bone scale of {1.2, 1} with an offset of {0.1, 0} gives the sprite x 1 and y 1.3.
        setScale(scale.y, scale.x);
    }
    // Bones turn clockwise, as nodes do.
    if (followsRotation_) setRotation(bone->local.rotation + offset_.rotation);
    // The offset does not turn with the bone: {0, 20} adds 20 to y at any rotation.
    if (followsPosition_) setPosition(Vec2{bone->toNode.tx, bone->toNode.ty} + offset_.position);
}

}  // namespace wembleton
