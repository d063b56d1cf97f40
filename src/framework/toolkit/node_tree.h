#pragma once

#include "framework/prelude.h"

namespace wembleton {

/// Scales the node evenly so that its longer side is `length`. A node without size is left alone.
void AdjustScale1(Node* node, float length);

/// Every descendant gets the node's own global z.
void applyGlobalZOrderToChildren(Node* node);
/// The node and every descendant get that global z.
void setGlobalZOfTree(Node* node, float z);
/// Every descendant gets the node's own local z.
void applyLocalZOrderToChildren(Node* node);

/// Pauses or resumes the node and its descendants. The running scene's in-house ad layer itself
/// always runs on; `skipLocalAds` leaves what is inside it alone too.
void pauseRecursive(Node* node, bool pause, bool skipLocalAds = false);

/// No layout changes for a banner: the whole scene is squeezed instead.
inline bool isPlayareaAdjustForBannerAds() {
    return false;
}

}  // namespace wembleton
