#pragma once

#include "framework/prelude.h"

namespace wembleton {

/// What the language and age pickers share: a page that covers the screen and swallows its touches,
/// with a heading above a scrolling list of rows. It goes on a layer that lies on the canvas.
class ListPicker : public Layer {
public:
    void EnableTouch() { listener_->enabled = true; }
    void DisableTouch() { listener_->enabled = false; }

protected:
    /// With `leavesRoomForBanner` the heading and the list keep to the lower half of the screen.
    void buildPage(int rowCount, bool leavesRoomForBanner);

    /// Neither is called while `page_` is busy.
    virtual void LangBTNPressed(int row) = 0;
    virtual void onPageTouched(Vec2 /*world*/) {}

    /// Puts a picture behind the page, between two heights, if there is room for it.
    void decorate(std::string_view picture, float bottom, float top);
    void addHeading(std::string_view english, Vec2 position);
    /// The heading's height when the list has the whole screen.
    static float topHeadingY();
    void highlight(int row, bool isSelected);
    /// Puts a text on a row, shrunk to fit `box`.
    Label* addRowLabel(int row, std::string text, std::string font, float size, Size box, Color color);

    Node* background_ = nullptr;
    /// The parent of all but the background. Its actions lock the picker.
    Node* page_ = nullptr;
    std::vector<Button*> rows_;

private:
    void createScrollNew(int rowCount, float height);
    void addRow(Node* list, int row);

    TouchListener* listener_ = nullptr;
};

}  // namespace wembleton
