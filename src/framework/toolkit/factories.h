#pragma once

// Nodes made, placed and added in one call. A missing picture is logged and gives an empty sprite.

#include "framework/nodes/item_sprites.h"
#include "framework/prelude.h"

namespace wembleton {

Sprite* createSprite(Node* parent, std::string_view picture, Vec2 position, int z = 0);
Sprite* createSprite(Node* parent, Picture picture, Vec2 position);
/// At the centre of the canvas.
Sprite* createBackground(Node* parent, std::string_view picture);

MSSprite* createTPSprite(Node* parent, std::string_view picture, Vec2 position, int z = 0);
/// Mind the order: the tag comes before the z.
MSSprite* createSprite2(Node* parent, std::string_view picture, Vec2 position, int tag = Node::kNoTag,
                        int z = 0);
Picture getSpriteFrame(std::string_view picture);

/// A button that shows a second picture while it is pressed.
Button* createButton(Node* parent, std::string picture, std::string pressedPicture, Callback clicked,
                     Vec2 position);
/// A button with one picture, not added to anything.
Button* createButtonTP(std::string picture);
void loadTextureButtonTP(Button* button, std::string picture);

/// An item that has a child with this tag is locked behind a rewarded video.
inline constexpr int kVideoBadgeTag = 24262830;
/// Puts that badge on an item.
Sprite* createVideoBTN(Node* item, Vec2 position, float scale = 1);

/// The number of the player's portrait. There is only one to choose from.
inline int getAvatarPic() {
    return 0;
}

}  // namespace wembleton
