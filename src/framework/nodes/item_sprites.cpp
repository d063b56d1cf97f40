/*
 * Gives item sprites a record, an id and a remembered resting scale, and wraps plain sprites and
 * nine-slices. Resting scales live in the global `SpriteUniqueDetail`, keyed by sprite id and then
 * by a fixed inner key. An entry is made on construction, updated by `onScaleSet` while the sprite
 * is idle, and erased on destruction.
 */
#include "framework/nodes/item_sprites.h"

#include "framework/globals.h"

namespace wembleton {
namespace {

constexpr int kRestingScaleKey = 0;

int registerSprite() {
    // The counter also grows in `setTexture`, so ids are distinct but may have gaps.
    const int id = ++SpriteUniqueID;
    SpriteUniqueDetail[id].try_emplace(kRestingScaleKey, Vec2{1, 1});
    return id;
}

/// Answers whether there is such a picture; if not, the sprite keeps its old one.
bool trySetPicture(Sprite& sprite, std::string_view picture) {
    if (loadPicture(picture).isEmpty()) return false;
    sprite.setPicture(picture);
    return true;
}

void logMissing(const char* what, std::string_view picture) {
    logDebug("%s %s", what, std::string(picture).c_str());
}

}  // namespace

void Item::resetAll(ItemState state) {
    // `state` is a copy, so index and identity can be put into it before it replaces the whole
    // record.
    state.index = item_.index;
    state.identity = item_.identity;
    item_ = state;
}

MSSprite::MSSprite() : registeredId_(registerSprite()), uniqueId_(registeredId_) {}

MSSprite::MSSprite(std::string_view picture) : MSSprite() {
    setPicture(picture);
    // `this->` is needed because the parameter hides the method `picture()`.
    if (this->picture().isEmpty()) logMissing("Missing Sprite :", picture);
}

MSSprite::~MSSprite() {
    // Uses the id from construction, so a sprite given another's id does not erase that one's
    // entry.
    SpriteUniqueDetail.erase(registeredId_);
}

void MSSprite::setTexture(std::string_view picture) {
    if (!trySetPicture(*this, picture)) {
        logMissing("Missing Sprite setTexture:", picture);
    } else if (!hasFrame(picture)) {
        // Ids count every picture taken from a file, not only those that start a sprite.
        ++SpriteUniqueID;
    }
}

float MSSprite::getOrgScaleX() const {
    const Vec2* resting = restingScale();
    // Without an entry, the current scale stands in.
    return resting ? resting->x : scaleX();
}

float MSSprite::getOrgScaleY() const {
    const Vec2* resting = restingScale();
    return resting ? resting->y : scaleY();
}

void MSSprite::onScaleSet(std::optional<float> x, std::optional<float> y) {
    // Scales set during an action are passing values and must not replace the resting one.
    if (isBusy()) return;
    // An axis that was not set keeps its value: from {1, 1}, setting only x to 0.8 stores {0.8,
    // 1}.
    if (Vec2* resting = restingScale()) *resting = {x.value_or(resting->x), y.value_or(resting->y)};
}

Vec2* MSSprite::restingScale() const {
    // Looks up by the changeable id, so sprites that share one through `setUniqueID` share a
    // resting scale. `find` keeps a lookup from creating entries.
    const auto entry = SpriteUniqueDetail.find(uniqueId_);
    if (entry == SpriteUniqueDetail.end()) return nullptr;
    const auto scale = entry->second.find(kRestingScaleKey);
    return scale == entry->second.end() ? nullptr : &scale->second;
}

SC9Sprite::SC9Sprite(std::string_view picture) : NineSlice(picture) {
    if (this->picture().isEmpty()) logMissing("Missing Image:", picture);
}

SC9Sprite::SC9Sprite(std::string_view picture, Size size) : SC9Sprite(picture) {
    setScale9PrefSize(size);
}

void SC9Sprite::setTexture(std::string_view picture) {
    if (!trySetPicture(*this, picture)) logMissing("Missing Sprite :", picture);
}

void SC9Sprite::setScale9PrefSize(Size size, const Insets& borders) {
    Insets merged = insets();
    for (const auto side : {&Insets::top, &Insets::right, &Insets::bottom, &Insets::left}) {
        // With insets of 10 all round, borders of only top 20 give 20 at the top and 10 elsewhere.
        if (borders.*side > 0) merged.*side = borders.*side;
    }
    setSize(size);
    setInsets(merged);
}

namespace TPSprite {

Sprite* create(std::string_view picture) {
    return make<Sprite>(picture);
}

Sprite* createWithTPTexture(const Picture& frame) {
    return make<Sprite>(frame);
}

Sprite* createWithTPSpriteFrame(const Picture& frame) {
    return make<Sprite>(frame);
}

Sprite* createWithTPTextureRect(const Picture& frame, const Rect& box) {
    auto* sprite = make<Sprite>(frame);
    // The box is applied only when there is a picture for it to cut from.
    if (!frame.isEmpty()) sprite->setTextureRect(box);
    return sprite;
}

void setTPTexture(Sprite* sprite, std::string_view picture) {
    // Unlike the overload for frames, this one does not check first, so a missing picture replaces
    // the old one.
    sprite->setPicture(picture);
}

void setTPTexture(Sprite* sprite, const Picture& frame) {
    if (!frame.isEmpty()) sprite->setPicture(frame);
}

}  // namespace TPSprite

}  // namespace wembleton
