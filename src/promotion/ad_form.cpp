/*
 * Builds one in-house ad from the figures of an AdLayout and keeps it showing the promoted app
 * whose turn it is. init() hangs the badge, icon, button and name on one background, so stretch()
 * moves and scales them together. The app's details are read through getLocalAdsDetail(), first in
 * init() and again in showCurrentApp(). Whatever action runs on the form itself also locks it,
 * because takes() refuses touches while the form is busy.
 */
#include "promotion/ad_form.h"

#include <algorithm>
#include <cmath>

#include "engine/render/color_layer.h"
#include "engine/storage/property_list.h"
#include "framework/toolkit.h"
#include "promotion/app_icons.h"
#include "promotion/rotation.h"

namespace wembleton {
namespace {

/// That of the background picture.
constexpr Color kBorderColor{0x90, 0xd5, 0xff};
/// Between the download button's caption and its arrow.
constexpr float kCaptionGap = 4;

std::string currentIcon() {
    return cachedIconOr(getLocalAdsDetail(MAPP_APPID), getLocalAdsDetail(MAPP_IMAGENAME));
}

/// Most names have no translation, and that is no fault of the table.
std::string translatedIfKnown(const std::string& name) {
    return towerPositions && !(*towerPositions)[name].isNull() ? MultiLanguage(name) : name;
}

}  // namespace

void AdForm::init() {
    hide();
    // It has to come first, since every other piece becomes its child.
    background_ = add<SC9Sprite>("LocalAds_BannerBG.png", layout_.size);
    background_->add<ColorLayer>(kBorderColor, Size{layout_.size.width, layout_.bleed})
        ->setY(layout_.size.height);
    addPiece("LocalAds_AD.png", layout_.badge);
    icon_ = addPiece(currentIcon(), layout_.icon);
    addButton();
    addName();
}

SC9Sprite* AdForm::addPiece(std::string_view picture, const AdLayout::Piece& piece) {
    auto* sprite = background_->add<SC9Sprite>(picture);
    sprite->setAnchor(piece.anchor);
    sprite->setPosition(piece.position);
    AdjustScale1(sprite, piece.length);
    return sprite;
}

void AdForm::addButton() {
    const AdLayout::DownloadButton& place = layout_.button;
    const auto [width, height] = place.size;
    button_ = background_->add<SC9Sprite>(place.picture, place.size);
    button_->setPosition(place.center);

    // On a narrow button the caption would run into the arrow.
    const float left = width * 0.09f;
    // The arrow is placed by its centre, so half its length comes off as well. For a 200 x 70
    // button with inset 40 and share 0.58, the arrow starts at 200 - 40 - 20.3 = 139.7. The
    // caption starts at 18 and so gets 117.7 instead of 0.7 * 200 = 140.
    const float arrowLeft = width - place.arrowInset - height * place.arrowShare / 2;
    const Size box{std::min(width * 0.7f, arrowLeft - kCaptionGap - left), height * 0.56f};
    Label* caption = createLabelTTF(button_, "Download Now", std::trunc(box.height), box, {left, height / 2});
    caption->setAnchor({0, 0.5f});
    caption->setBold(true);

    Sprite* arrow =
        createSprite(button_, "LocalAds_DownloadIcon.png", {width - place.arrowInset, height / 2});
    AdjustScale1(arrow, height * place.arrowShare);
    arrow->run(bob(0.5f, {0, 5}));
}

void AdForm::addName() {
    const AdLayout::Name& place = layout_.name;
    name_ = createVerbatimLabel(background_, translatedIfKnown(getLocalAdsDetail(MAPP_ANDROIDAPPNAME)),
                                std::trunc(place.fontSize), place.box, place.center, kBlack);
    name_->setAlignment(place.alignment, VAlign::Center);
}

void AdForm::stretch(float gap) {
    // Only the background is scaled, as the form's own scale belongs to flipToCurrentApp(), which
    // ends at 1. Both values are set outright, so repeated calls do not add up.
    background_->setScaleY(1 + gap);
    background_->setPosition(layout_.centerFor({layout_.size.width, layout_.size.height * (1 + gap)}));
}

void AdForm::flipToCurrentApp(Vec2 flipped) {
    // The last delay keeps the form busy, and so deaf to taps, for 0.7 seconds in all, while the
    // button is still coming back.
    run(scaleTo(0.2f, flipped.x, flipped.y), scaleTo(0.2f, 1), delay(0.3f));
    showCurrentApp();
    button_->hide();
    button_->run(delay(0.3f), appear());
}

void AdForm::showCurrentApp() {
    name_->setText(getLocalAdsDetail(MAPP_ANDROIDAPPNAME));
    icon_->setTexture(currentIcon());
    // The new picture may have another size, so the scale has to be worked out again.
    AdjustScale1(icon_, layout_.icon.length);
}

bool AdForm::takes(Vec2 world) const {
    return isVisible() && !isBusy() && isTapped(background_, world);
}

}  // namespace wembleton
