/*
 * Makes sprites and buttons and hangs them on a parent, which must not be null, by way of `place`.
 * `createButtonTP` is the exception: its button has no parent yet, and the caller has to position
 * and add it.
 */
#include "framework/toolkit/factories.h"

#include "framework/globals.h"

namespace wembleton {
namespace {

constexpr int kVideoBadgeZ = 1000;

// Answers the node under its own type, so callers get a `Sprite` or `Button` back without a cast.
template <class T>
T* place(Node* parent, T* node, Vec2 position, int z = 0, int tag = Node::kNoTag) {
    node->setPosition(position);
    return parent->addChild(node, z, tag);
}

}  // namespace

Sprite* createSprite(Node* parent, std::string_view picture, Vec2 position, int z) {
    return place(parent, make<Sprite>(picture), position, z);
}

Sprite* createSprite(Node* parent, Picture picture, Vec2 position) {
    return place(parent, make<Sprite>(std::move(picture)), position);
}

Sprite* createBackground(Node* parent, std::string_view picture) {
    // The canvas centre is taken in the parent's space, so a parent that is moved or scaled
    // carries the background with it.
    return createSprite(parent, picture, kCanvasCenter);
}

MSSprite* createTPSprite(Node* parent, std::string_view picture, Vec2 position, int z) {
    return createSprite2(parent, picture, position, Node::kNoTag, z);
}

// The tag comes before the depth here, while `createTPSprite` takes only a depth. Both are ints,
// so a mix-up still compiles.
MSSprite* createSprite2(Node* parent, std::string_view picture, Vec2 position, int tag, int z) {
    return place(parent, make<MSSprite>(picture), position, z, tag);
}

Picture getSpriteFrame(std::string_view picture) {
    return loadPicture(picture);
}

Button* createButton(Node* parent, std::string picture, std::string pressedPicture, Callback clicked,
                     Vec2 position) {
    Button* button = createButtonTP(std::move(picture));
    button->setPressedPicture(std::move(pressedPicture));
    // The press is shown by the second picture, so the zoom is switched off.
    button->setZoomsOnPress(false);
    button->onClick(std::move(clicked));
    return place(parent, button, position);
}

Button* createButtonTP(std::string picture) {
    return make<Button>(std::move(picture));
}

void loadTextureButtonTP(Button* button, std::string picture) {
    button->setPicture(std::move(picture));
    // The old pressed picture belonged to the former look, so it is not kept.
    button->setPressedPicture({});
}

Sprite* createVideoBTN(Node* item, Vec2 position, float scale) {
    // The high depth draws the badge over siblings with a lower one, and the shared tag lets other
    // code find it on the item.
    Sprite* badge = place(item, make<Sprite>("CMN_AdIconPanel.png"), position, kVideoBadgeZ, kVideoBadgeTag);
    badge->setScale(scale);
    return badge;
}

}  // namespace wembleton
