#pragma once

#include "framework/prelude.h"

namespace wembleton {

/// A level's picture with its name, its "New" tag and, while it costs a video, its lock panel. With
/// `setEnabled(false)` it is only a picture.
class LevelThumbnail : public Button {
public:
    /// `position` is the level's place in the list, from 0. The node's tag is that place from 1.
    explicit LevelThumbnail(int position);

    int listPosition() const { return position_; }
    bool isLocked() const { return lockPanel_->isVisible(); }
    /// Takes the lock away and shows the "New" tag.
    void showUnlocked();

protected:
    void init() override;

private:
    void addNewTag();
    void addLockPanel();
    void setLocked(bool locked);

    int position_;
    Sprite* newTag_ = nullptr;
    Sprite* lockPanel_ = nullptr;
};

}  // namespace wembleton
