#pragma once

#include "screens/level_thumbnail.h"

namespace wembleton {

/// What the level list and the exit popup both do with a pressed thumbnail: a locked level asks for
/// its video, an open one for its asset pack and then its how-to pager.
class LevelChooser {
public:
    virtual ~LevelChooser() = default;

    void ThumbPressed(LevelThumbnail* thumbnail);
    /// For a popup that has cleared the way to the level pressed last. Does nothing if there is none.
    void pressSelectedThumbAgain();

protected:
    /// `owner` is the object itself, as the node that carries the video poll and the popups.
    explicit LevelChooser(Node* owner) : owner_(owner) {}

    LevelThumbnail* addThumbnail(Node* parent, int position);

    /// While this node runs an action, presses are ignored.
    virtual Node* pressGuard() const = 0;
    /// The thumbnail's answer to the finger.
    virtual void acknowledgePress(LevelThumbnail* thumbnail) = 0;
    virtual void celebrateUnlock(LevelThumbnail* thumbnail) = 0;
    /// The level has been chosen and its files are there.
    virtual void openPager() = 0;

private:
    void unlockSelected();

    Node* owner_;
    LevelThumbnail* selected_ = nullptr;
    /// The pager swallows new touches, but not the lifting of a finger that was down before it came.
    bool hasOpenedPager_ = false;
};

}  // namespace wembleton
