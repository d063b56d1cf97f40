/*
 * Loads skeleton data, keeps it in the table `mydata` for reuse, and creates and queries figures
 * made from it. `SkeletonDataCache` asks `findCached` first, and reads the files and calls
 * `addToCache` only when that gives null. Stored keys tell which slot belongs to which atlas: a
 * flag and a slot number under the atlas, and the atlas name under the slot's number.
 * `resetSkeletonCacheKeys` clears the flags and starts filling from the first slot again. The
 * other functions show or hide slots, look up clips and log a figure's parts.
 */
#include "framework/toolkit/skeletons.h"

#include <algorithm>
#include <cctype>

#include "framework/globals.h"
#include "host/stored_keys.h"

namespace wembleton {
namespace {

constexpr int kFirstSlot = 1;
constexpr int kSlotCount = std::tuple_size_v<decltype(mydata)>;
constexpr int kFirstNameNumber = 1000;

bool isSlot(int slot) {
    // Slot 0 is never used, so the table holds one figure fewer than its size.
    return slot >= kFirstSlot && slot < kSlotCount;
}

int nameNumberOf(int slot) {
    // Slot 1 has the number 1000 and slot 3 has 1002.
    return kFirstNameNumber + slot - kFirstSlot;
}

/// The keys outlive the table. A flag left by an earlier run may name any slot, even another figure's.
std::shared_ptr<const SkeletonData> findCached(const std::string& atlas) {
    if (!keys::SkeletonDataFlag(atlas).get()) return nullptr;
    const int slot = keys::SkeletonDataIndexNumber(atlas).get();
    // The slot must name this atlas in return, or the data could be that of a figure stored there
    // later.
    if (!isSlot(slot) || keys::SkeletonAtlasName(nameNumberOf(slot)).get() != atlas) return nullptr;
    // This may be null even when the keys agree, as the table starts empty in a new run. The
    // caller then reads the files.
    return mydata[slot];
}

void addToCache(const std::string& atlas, std::shared_ptr<const SkeletonData> data) {
    const int slot = keys::SkeletonIndex.get();
    // Once the last slot is filled, the index equals the table's size and fails this test. Further
    // figures still work, but their files are read at every request.
    if (!isSlot(slot)) return;
    mydata[slot] = std::move(data);
    logDebug("%d Created From File index", slot);
    keys::SkeletonDataFlag(atlas).write(true);
    keys::SkeletonDataIndexNumber(atlas).write(slot);
    keys::SkeletonAtlasName(nameNumberOf(slot)).write(atlas);
    keys::SkeletonIndex.write(slot + 1);
    // The number kept is one past the last name in use: after slot 1 is filled it is 1001.
    keys::SkeletonResetData.set(nameNumberOf(slot + 1));
}

const SkeletonData& dataOf(const Skeleton* figure) {
    static const SkeletonData kNothing;
    // A figure without data gets empty lists, so the loops over slots, clips and bones do nothing
    // for it.
    return figure->data() ? *figure->data() : kNothing;
}

Skeleton* addFigure(Node* parent, std::shared_ptr<const SkeletonData> data, float scale, Vec2 position,
                    int z) {
    auto* figure = make<Skeleton>(std::move(data));
    figure->setScale(scale);
    figure->setPosition(position);
    return parent->addChild(figure, z);
}

void setMatchingSlotsHidden(Skeleton* figure, const std::string& text, bool hidden) {
    for (const auto& slot : dataOf(figure).slots) {
        // Any part of the name may match, and case counts: "arm" finds "arm_left" and "forearm",
        // but not "Arm".
        if (slot.name.find(text) == std::string::npos) continue;
        figure->setSlotAlpha(slot.name, hidden ? 0 : 1);
        logDebug("Slot %s", slot.name.c_str());
        logDebug("Str %s", text.c_str());
        logDebug("Hidden %d", hidden);
    }
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonDataCache(const std::string& json, const std::string& atlas,
                                                      float scale) {
    // The atlas name alone is the key. A later call with another `json` or `scale` gets the data
    // that was read first.
    if (auto cached = findCached(atlas)) {
        logDebug("%s Created From Cache Animations ", atlas.c_str());
        return cached;
    }
    auto data = readSkeletonData(json, atlas, scale);
    // A failed read is not recorded, so the next call tries again.
    if (data) addToCache(atlas, data);
    return data;
}

void resetSkeletonCacheKeys() {
    const int recorded = keys::SkeletonResetData.get();
    if (recorded >= kFirstNameNumber) {
        // The end is not included: a recorded 1003 clears the names 1000, 1001 and 1002. The clamp
        // bounds the loop by the table's size, whatever number was stored, and visits 1000 at
        // least.
        const int end = std::clamp(recorded, kFirstNameNumber + 1, kFirstNameNumber + kSlotCount);
        for (int number = kFirstNameNumber; number < end; ++number) {
            keys::SkeletonDataFlag(keys::SkeletonAtlasName(number).get()).write(false);
        }
    }
    // The table itself is left as it is. With the flags off its old entries are not found, and
    // they are replaced as slots fill up again.
    keys::SkeletonIndex.write(kFirstSlot);
    keys::IsAppOpenFirsTime_Skeleton.write(false);
    keys::SkeletonResetData.set(kFirstNameNumber);
}

Skeleton* createSkeletonAnimation(Node* parent, const std::string& json, const std::string& atlas,
                                  float scale, Vec2 position, int z) {
    return addFigure(parent, SkeletonDataCache(json, atlas), scale, position, z);
}

Skeleton* createSkeletonAnimationWithData(Node* parent, std::shared_ptr<const SkeletonData> data, float scale,
                                          Vec2 position, int z) {
    Skeleton* figure = addFigure(parent, std::move(data), scale, position, z);
    // The clip loops on track 0, the one that `CompareRunningAnimation` looks at.
    figure->play(0, "Idle", true);
    return figure;
}

void HideSlot(Skeleton* figure, std::string_view slot) {
    figure->setSlotAlpha(slot, 0);
}

void ShowSlot(Skeleton* figure, std::string_view slot) {
    figure->setSlotAlpha(slot, 1);
}

void HideSlotSubStr(Skeleton* figure, const std::string& text) {
    setMatchingSlotsHidden(figure, text, true);
}

void ShowSlotSubStr(Skeleton* figure, const std::string& text) {
    setMatchingSlotsHidden(figure, text, false);
}

bool CompareRunningAnimation(const Skeleton* figure, std::string_view clip) {
    return figure->isPlaying(0) && figure->currentClip(0) == clip;
}

float GetAnimationDuration(const Skeleton* figure, std::string_view clip) {
    return figure->clipDuration(clip);
}

std::string GetRandomTapAnimation(const Skeleton* figure) {
    std::vector<std::string> taps;
    for (const auto& clip : dataOf(figure).clips) {
        // Only this copy is lowered for the search, so "TapHead" matches and is returned in its
        // own spelling, as the clip must be played by it.
        std::string lower = clip.name;
        for (char& letter : lower)
            letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        if (lower.find("tap") != std::string::npos) taps.push_back(clip.name);
    }
    // `randomInt` includes both ends, hence the - 1. Without a tap clip the answer is the plain
    // text "NOTFOUND", which callers must check for before they play it.
    return taps.empty() ? "NOTFOUND" : taps[randomInt(0, static_cast<int>(taps.size()) - 1)];
}

void PrintAllAnimation(const Skeleton* figure) {
    for (const auto& clip : dataOf(figure).clips) logDebug("%s,%f", clip.name.c_str(), clip.duration);
}

void PrintAllSlots(const Skeleton* figure) {
    for (const auto& slot : dataOf(figure).slots) logDebug("%s", slot.name.c_str());
}

void PrintAllBones(const Skeleton* figure) {
    for (const auto& bone : dataOf(figure).bones) logDebug("%s", bone.name.c_str());
}

void PrintAllBonesPosition(const Skeleton* figure) {
    for (const auto& bone : dataOf(figure).bones) {
        // The translation part of the bone's transform is the joint's position in the figure's own
        // coordinates.
        const Affine joint = figure->bone(bone.name)->toNode;
        logDebug("%s,%f,%f", bone.name.c_str(), joint.tx, joint.ty);
    }
}

}  // namespace wembleton
