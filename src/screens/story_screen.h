#pragma once

#include "screens/screen.h"

namespace wembleton {

/// Four pictures with a spoken line each, told at every launch. Its button turns one page at a time.
class StoryScreen : public Screen {
public:
    /// Replaces the running scene with the story.
    static void open() { director().replace(createScene<StoryScreen>()); }

protected:
    void init() override;
    void onTouchesBegan(Vec2 point) override;

private:
    void addButton();
    void holdButtonBack();
    void tellPanel(float wait);
    void turnPage();

    Node* strip_ = nullptr;
    Node* button_ = nullptr;
    /// From 0.
    int panel_ = 0;
};

}  // namespace wembleton
