#pragma once

#include "framework/prelude.h"

namespace wembleton {

/// What the language and age pickers share: a page that covers the screen and swallows its touches,
/// with a heading above a scrolling list of rows. It goes on a layer that lies on the canvas.
class ListPicker : public Layer {
protected:
    /// With `leavesRoomForBanner` the heading and the list keep to the lower half of the screen.
    void buildPage(int rowCount, bool leavesRoomForBanner);

    /// Neither is called while `page` is busy.
    virtual void onRowTapped(int row) = 0;
    virtual void onPageTouched(Vec2 /*world*/) {}

    /// Puts a picture behind the page, between two heights, if there is room for it.
    void decorate(std::string_view picture, float bottom, float top);
    void addHeading(std::string_view english, Vec2 position);
    /// The heading's height when the list has the whole screen.
    static float topHeadingY();
    void highlight(int row, bool isSelected);
    /// Puts a text on a row, shrunk to fit `box`.
    Label* addRowLabel(int row, std::string text, std::string font, float size, Size box, Color color);

    Node* background = nullptr;
    /// The parent of all but the background. Its actions lock the picker.
    Node* page = nullptr;
    std::vector<Button*> rows;

private:
    void addRow(Node* list, int row);
};

}  // namespace wembleton
