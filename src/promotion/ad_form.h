#pragma once

#include "framework/nodes/item_sprites.h"
#include "promotion/ad_layouts.h"

namespace wembleton {

/// One in-house ad: the promoted app's icon and name, and a download button. It starts hidden, and
/// takes no taps while it runs an action.
class AdForm : public Layer {
public:
    explicit AdForm(const AdLayout& layout) : layout_(layout) {}

    /// Stretches the ad by that share of its height, to make up for a scene that is squeezed.
    void stretch(float gap);
    /// Turns over, by way of that scale, and shows the app whose turn it is.
    void flipToCurrentApp(Vec2 flipped);

    /// Whether a touch at that place in the world is one on this ad.
    bool takes(Vec2 world) const;

protected:
    void init() override;
    void showCurrentApp();

    const AdLayout layout_;
    SC9Sprite* background_ = nullptr;
    SC9Sprite* icon_ = nullptr;
    SC9Sprite* button_ = nullptr;
    Label* name_ = nullptr;

private:
    SC9Sprite* addPiece(std::string_view picture, const AdLayout::Piece& piece);
    void addButton();
    void addName();
};

}  // namespace wembleton
