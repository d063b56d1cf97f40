/*
 * Builds a page with a scrolling list of rows and passes presses on to the derived picker by row
 * number. A derived class calls `buildPage` first, since the headings, pictures and row labels all
 * hang on what it creates.
 */
#include "screens/list_picker.h"

#include "engine/ui/scroll_view.h"
#include "screens/screen.h"

namespace wembleton {
namespace {

constexpr Size kRowSize{690, 115};
constexpr int kRowPitch = 129;
constexpr int kFirstRowDrop = 77;
constexpr int kListPadding = 50;
constexpr int kFirstRowTag = 5000;

constexpr const char* kNormalRow = "SC9_LS_Normal.png";
constexpr const char* kSelectedRow = "SC9_LS_Selected.png";

}  // namespace

void ListPicker::buildPage(int rowCount, bool leavesRoomForBanner) {
    listener_ = listenForTouch({.began = [this](const Touch& touch) {
        // The touch is claimed even while the page is busy, so it does not reach what lies
        // beneath.
        if (!page_->isBusy()) onPageTouched(touch.position);
        return true;
    }});

    background_ = add<SC9Sprite>("LS_BG.png", Size{IPAD_WIDTH1 * 1.5f, IPAD_HEIGHT1 * 1.5f});
    background_->setPosition(kCanvasCenter);
    page_ = add<Layer>();

    createScrollNew(rowCount,
                    leavesRoomForBanner ? HeightAdjust + NotchPixel + 510 : IPAD_HEIGHT1 - NotchPixel - 150);
}

// The content's height follows from the rows: ten need 10 * 129 + 50 = 1340.
void ListPicker::createScrollNew(int rowCount, float height) {
    auto* list = page_->add<ScrollView>(ScrollView::Axis::Vertical, Size{IPAD_WIDTH, height},
                                        Size{IPAD_WIDTH, rowCount * kRowPitch + kListPadding});
    list->setBounces(true);
    list->setPosition({0, -HeightAdjust});
    for (int row = 0; row < rowCount; ++row) addRow(list->content(), row);
}

void ListPicker::addRow(Node* list, int row) {
    auto* button = list->add<Button>(kNormalRow);
    button->sliceTo(kRowSize);
    button->setZoomsOnPress(false);
    // Rows are laid from the top down. In a content 1340 high, row 0 is centred at 1263 and row 9
    // at 102. The pitch of 129 leaves 14 between rows 115 high.
    button->setPosition({list->width() / 2, list->height() - kFirstRowDrop - kRowPitch * row});
    button->setTag(kFirstRowTag + row);
    button->onClick([this, button, row] {
        if (page_->isBusy()) return;
        TapEffect2(button);
        // Makes the page busy for a tenth of a second, so a second press right after this one is
        // dropped.
        page_->run(delay(0.1f));
        LangBTNPressed(row);
    });
    rows_.push_back(button);
}

void ListPicker::decorate(std::string_view picture, float bottom, float top) {
    Sprite* sprite = createSprite(page_, picture, {IPAD_WIDTH / 2, (bottom + top) / 2}, -1);
    // A picture taller than the gap is hidden, not shrunk.
    sprite->setVisible(sprite->height() <= top - bottom);
}

void ListPicker::addHeading(std::string_view english, Vec2 position) {
    createLabelTTF(page_, english, 60, {450, 60}, position, kBlack);
}

float ListPicker::topHeadingY() {
    return nearTop(IPAD_HEIGHT - 80);
}

// `row` counts from 0 and must be below the count given to `buildPage`; it is not checked.
void ListPicker::highlight(int row, bool isSelected) {
    rows_[row]->setPicture(isSelected ? kSelectedRow : kNormalRow);
}

Label* ListPicker::addRowLabel(int row, std::string text, std::string font, float size, Size box,
                               Color color) {
    Label* label =
        createVerbatimLabel(rows_[row], std::move(text), size, box, kRowSize.center() + Vec2{-10, 2}, color);
    label->setFont(std::move(font));
    return label;
}

}  // namespace wembleton
