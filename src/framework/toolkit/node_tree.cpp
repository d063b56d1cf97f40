/*
 * Applies a scale, a z order or a pause to a node or its whole subtree. The pause walks the tree
 * parent first and can pass over children that bear the ad layer's name, with all that is below
 * them.
 */
#include "framework/toolkit/node_tree.h"

#include <algorithm>

#include "host/links.h"

namespace wembleton {
namespace {

void setTreePaused(Node* node, bool pause, bool skipLocalAds) {
    if (pause) {
        node->pause();
    } else {
        node->resume();
    }
    for (Node* child : node->children()) {
        if (!skipLocalAds || child->name() != kLocalAdsName) setTreePaused(child, pause, skipLocalAds);
    }
}

}  // namespace

void AdjustScale1(Node* node, float length) {
    const float longerSide = std::max(node->width(), node->height());
    // For a node of 200 by 100 and a length of 50 the scale is 50 / 200 = 0.25.
    if (longerSide > 0) node->setScale(length / longerSide);
}

void applyGlobalZOrderToChildren(Node* node) {
    setGlobalZOfTree(node, node->globalZ());
}

void setGlobalZOfTree(Node* node, float z) {
    node->forEachInTree([z](Node& each) { each.setGlobalZ(z); });
}

void applyLocalZOrderToChildren(Node* node) {
    for (Node* child : node->children()) {
        // The child takes its z before the recursion, which hands that same value further down.
        child->setZ(node->z());
        applyLocalZOrderToChildren(child);
    }
}

void pauseRecursive(Node* node, bool pause, bool skipLocalAds) {
    if (node) setTreePaused(node, pause, skipLocalAds);
    const Scene* scene = director().runningScene();
    // This comes last, because the walk above may just have paused the layer. It happens for a
    // null `node` too.
    if (Node* ads = scene ? scene->childByName(kLocalAdsName) : nullptr) ads->resume();
}

}  // namespace wembleton
