#pragma once

#include "engine/render/nine_slice.h"
#include "framework/prelude.h"

namespace wembleton {

/// What a game may note on a sprite that stands for an item.
struct ItemState {
    int index = 0;
    int identity = 0;
    bool isBusy = false;
    bool isBurned = false;
    bool isItemReady = false;
    int actionStep = 0;
    int receipe = 0;
};

/// Gives a sprite that record. `setAll({.index = 3})` and `item().isBurned = true` both work.
class Item {
public:
    ItemState& item() { return item_; }
    const ItemState& item() const { return item_; }

    void setAll(const ItemState& state) { item_ = state; }
    /// The same, but the item keeps its index and its identity.
    void resetAll(ItemState state = {});

private:
    ItemState item_;
};

/// A sprite for a game item. It has an id of its own and remembers its resting scale.
class MSSprite : public Sprite, public Item {
public:
    MSSprite();
    explicit MSSprite(std::string_view picture);
    ~MSSprite() override;

    /// Unlike `setPicture`, these keep the old picture when the new one is missing.
    void setTexture(std::string_view picture);
    void setTPTexture(std::string_view picture) { setTexture(picture); }

    int getUniqueID() const { return uniqueId_; }
    void setUniqueID(int id) { uniqueId_ = id; }

    /// The scale that was last set while no action ran.
    float getOrgScale() const { return getOrgScaleX(); }
    float getOrgScaleX() const;
    float getOrgScaleY() const;

protected:
    void onScaleSet(std::optional<float> x, std::optional<float> y) override;

private:
    Vec2* restingScale() const;

    /// The registry entry that goes with this sprite, whatever `setUniqueID` has done since.
    const int registeredId_;
    int uniqueId_;
};

/// A nine-slice for panels, bars and buttons.
class SC9Sprite : public NineSlice, public Item {
public:
    SC9Sprite() = default;
    explicit SC9Sprite(std::string_view picture);
    SC9Sprite(std::string_view picture, Size size);

    /// Keeps the old picture when the new one is missing.
    void setTexture(std::string_view picture);
    /// A side of `borders` that is 0 or less stays as it is.
    void setScale9PrefSize(Size size, const Insets& borders = {});
};

/// Plain sprites from a frame or a file; what is missing gives an empty sprite.
namespace TPSprite {

Sprite* create(std::string_view picture);
Sprite* createWithTPTexture(const Picture& frame);
Sprite* createWithTPSpriteFrame(const Picture& frame);
Sprite* createWithTPTextureRect(const Picture& frame, const Rect& box);
void setTPTexture(Sprite* sprite, std::string_view picture);
/// An empty frame changes nothing.
void setTPTexture(Sprite* sprite, const Picture& frame);

}  // namespace TPSprite

namespace TPAnimation {

/// An animation is the list of its pictures' names, as `playFrames` takes it.
inline void addSpriteFrameWithTPFile(std::vector<std::string>& animation, std::string picture) {
    animation.push_back(std::move(picture));
}

}  // namespace TPAnimation

}  // namespace wembleton
