#pragma once

// Counters and video flags for items, kept in the store.

#include "host/demo_class.h"
#include "host/stored_keys.h"

namespace wembleton {

inline void IncrementItem(std::string_view key) {
    Key<int>(key).add(1);
}

inline void DecrementItem(std::string_view key) {
    Key<int>(key).add(-1);
}

inline int GetValueForKey(std::string_view key) {
    return Key<int>(key).get();
}

inline bool isWatchAdVideoCheck(int item) {
    return keys::WatchvideoadShow(item).get();
}

inline void setWatchAdVideoCheck(int item) {
    keys::WatchvideoadShow(item).set(true);
}

inline void WatchAdPopupOpen(const std::string& item, bool ask) {
    if (ask) demoClass::showVideoAd(item);
}

// A delivered asset pack is used whole and is kept, so these two have nothing to do.

inline void RemoveAssetPack(const std::string& /*pack*/) {}

inline void copyViewWiseResource(const std::string& /*from*/, const std::string& /*to*/) {}

}  // namespace wembleton
