#pragma once

#include "engine/skeleton/skeleton.h"
#include "framework/prelude.h"

namespace wembleton {

/// The data of a figure, read once in a run and known from then on by its atlas's name. Null when
/// the files cannot be read. `make<Skeleton>(SkeletonDataCache(json, atlas))` makes the figure.
std::shared_ptr<const SkeletonData> SkeletonDataCache(const std::string& json, const std::string& atlas,
                                                      float scale = 1);
/// Forgets what the store says an earlier run had cached.
void resetSkeletonCacheKeys();

Skeleton* createSkeletonAnimation(Node* parent, const std::string& json, const std::string& atlas,
                                  float scale, Vec2 position, int z = 0);
/// The figure starts its "Idle" clip.
Skeleton* createSkeletonAnimationWithData(Node* parent, std::shared_ptr<const SkeletonData> data, float scale,
                                          Vec2 position, int z = 0);

void HideSlot(Skeleton* figure, std::string_view slot);
void ShowSlot(Skeleton* figure, std::string_view slot);
/// For every slot whose name contains `text`.
void HideSlotSubStr(Skeleton* figure, const std::string& text);
void ShowSlotSubStr(Skeleton* figure, const std::string& text);

/// Whether that clip is playing on track 0.
bool CompareRunningAnimation(const Skeleton* figure, std::string_view clip);
float GetAnimationDuration(const Skeleton* figure, std::string_view clip);
/// A clip with "tap" in its name, in any case; "NOTFOUND" when there is none.
std::string GetRandomTapAnimation(const Skeleton* figure);

// To the debug log
void PrintAllAnimation(const Skeleton* figure);
void PrintAllSlots(const Skeleton* figure);
void PrintAllBones(const Skeleton* figure);
void PrintAllBonesPosition(const Skeleton* figure);

}  // namespace wembleton
