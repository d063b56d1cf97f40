#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/picture.h"

namespace engine {

/// A bone's place in its parent's space.
struct BonePose {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
};

/// What all figures of one kind share. Every index in it is in range, or `kNone` where it says so.
struct SkeletonData {
    static constexpr int kNone = -1;

    struct Bone {
        std::string name;
        /// An earlier bone, or `kNone`.
        int parent = kNone;
        BonePose rest;
    };

    /// A piece of the atlas picture.
    struct Attachment {
        std::string name;
        /// In pixels from the picture's top-left corner.
        Rect source;
        /// In the space of the bone that carries it.
        Rect box;
    };

    /// A place on a bone that shows one attachment at a time.
    struct Slot {
        std::string name;
        int bone = 0;
        /// May be `kNone`.
        int attachment = kNone;
    };

    /// Position and rotation add to the rest pose; scale multiplies it. The last two belong to slots.
    enum class Property { X, Y, Rotation, ScaleX, ScaleY, Alpha, Attachment };

    struct Key {
        float time = 0;
        float value = 0;
    };

    /// One property of one bone or slot over time. It has at least one key, and its keys are in order.
    struct Curve {
        int target = 0;
        Property property = Property::X;
        std::vector<Key> keys;

        /// Eases from key to key; an attachment changes at its key.
        float valueAt(float time) const;
    };

    struct Clip {
        std::string name;
        float duration = 0;
        std::vector<Curve> curves;
    };

    std::vector<Bone> bones;
    /// Back to front.
    std::vector<Slot> slots;
    std::vector<Attachment> attachments;
    std::vector<Clip> clips;
    std::string pictureName;
    /// Empty until `readSkeletonData` has loaded it.
    Picture picture;
};

/// The index of the bone, slot, attachment or clip of that name, or `SkeletonData::kNone`.
template <class Named>
int indexByName(const std::vector<Named>& items, std::string_view name) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].name == name) return static_cast<int>(i);
    }
    return SkeletonData::kNone;
}

/// Null, with a log line, when either text is damaged. `scale` multiplies every length.
std::shared_ptr<SkeletonData> parseSkeletonData(std::string_view json, std::string_view atlas,
                                                float scale = 1);

/// Reads both files anew on each call and loads the picture. Keeping the result is the caller's business.
std::shared_ptr<const SkeletonData> readSkeletonData(const std::string& jsonFile,
                                                     const std::string& atlasFile, float scale = 1);

}  // namespace engine
