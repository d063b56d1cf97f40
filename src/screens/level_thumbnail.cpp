/*
 * Draws one level's entry and keeps its locked state in the visibility of the lock panel, which
 * both the tint and `isLocked` follow.
 */
#include "screens/level_thumbnail.h"

#include "engine/storage/files.h"
#include "framework/level_order.h"
#include "framework/toolkit.h"
#include "screens/level_catalogue.h"

namespace wembleton {
namespace {

constexpr Color kLockedTint{150, 150, 150};

// A view without a picture of its own borrows the first one, so a thumbnail can be built for it
// all the same.
std::string pictureAt(int position) {
    const std::string own = numbered("NEW_LS_Thumb%d.png", GetViewNum(position));
    return files().exists(own) ? own : "NEW_LS_Thumb1.png";
}

}  // namespace

LevelThumbnail::LevelThumbnail(int position) : Button(pictureAt(position)), position_(position) {}

void LevelThumbnail::init() {
    // The level list looks a thumbnail up by this tag, so it has to stay the position plus 1.
    setTag(position_ + 1);
    if (const std::string name = levelNameAt(position_); !name.empty()) {
        createLabelTTF(this, name, 42, {210, 50}, {width() / 2 + 1, height() - 35});
    }
    addNewTag();
    addLockPanel();
    // Comes last because it changes the lock panel, which `addLockPanel` has just created.
    setLocked(!isLevelOpen(position_));
}

// Shows the tag whatever `LevelNewTagAt` holds, and does not store the change.
void LevelThumbnail::showUnlocked() {
    setLocked(false);
    newTag_->show();
}

void LevelThumbnail::addNewTag() {
    newTag_ = createSprite(this, "LVL_NewTag.png", {width() / 2, height() - 80});
    newTag_->setName("NewTag");
    newTag_->setVisible(keys::LevelNewTagAt(position_).get());
    Label* word = createLabelTTF(newTag_, "New", 30, {110, 30}, newTag_->size().center());
    word->setBold(true);
    StringConvertToUpperCase(word);
}

void LevelThumbnail::addLockPanel() {
    lockPanel_ = createSprite(this, "LVL_WatchAdBack.png", {178, 56});
    createSprite(lockPanel_, "CMN_AdIconPanel.png", {54, 41})->setScale(0.94f);
    Label* offer = createLabelTTF(lockPanel_, "Free Unlock", 45, {215, 45},
                                  {103, lockPanel_->height() / 2 + 3}, kWhite, -15);
    offer->setAnchor({0, 0.5f});
    offer->setAlignment(HAlign::Left, VAlign::Center);
}

void LevelThumbnail::setLocked(bool locked) {
    lockPanel_->setVisible(locked);
    setTint(locked ? kLockedTint : kWhite);
}

}  // namespace wembleton
