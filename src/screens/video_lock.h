#pragma once

#include <map>
#include <set>
#include <string_view>

#include "framework/prelude.h"

namespace wembleton {

/// Items, numbered `first` to `last`, of which some cost a rewarded video. One video, for any of
/// them, unlocks them all. It is a node so that its poll ends, and pauses, with the step it is on.
///
///     const auto keyOf = [](int cone) { return keys::Tool_Sub_ConeSelection(1, cone).name(); };
///     locks_ = add<VideoLockedFamily>(1, 12, keyOf);
///     locks_->lock(cone, card, {40, 40});
///     ...
///     if (locks_->isLocked(cone)) return locks_->requestVideo(cone);
class VideoLockedFamily : public Node {
public:
    using KeyOf = std::function<std::string(int item)>;

    VideoLockedFamily(int first, int last, KeyOf keyOf);

    /// Puts the video badge on `node` and answers it; null when the item is unlocked already.
    /// An item that is drawn anew, as on a page turn, can be locked again.
    Sprite* lock(int item, Node* node, Vec2 badgePosition, float badgeScale = 1);
    bool isLocked(int item) const { return badges_.contains(item); }

    /// Asks the host for the item's video, and watches for the reward from then on.
    void requestVideo(int item);
    /// What a tap on a locked item does in a panel of choices: `sound`, then `requestVideo`.
    /// Answers whether the item is locked.
    bool offerVideo(int item, std::string_view sound);

private:
    bool isGranted(int item) const;
    void unlockAll();

    int first_;
    int last_;
    KeyOf keyOf_;
    std::multimap<int, Ref<Node>> badges_;
    std::set<int> requested_;
};

}  // namespace wembleton
