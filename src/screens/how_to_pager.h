#pragma once

#include <array>

#include "framework/popup.h"
#include "screens/change_of_scene.h"

namespace engine {
class ScrollView;
}

namespace wembleton {

/// Four pictures of how the chosen level is played. It cannot be closed: Done starts the level.
class LVL_StoryScreen : public Popup {
public:
    /// `ad` says whether a full-screen ad comes between Done and the level.
    static LVL_StoryScreen* showOn(Node* parent, FullScreenAd ad);
    /// The same over a popup, whose pieces have a global z of up to 50.
    static LVL_StoryScreen* showOnPopup(Node* popup, FullScreenAd ad);

    explicit LVL_StoryScreen(FullScreenAd ad = FullScreenAd::OnLevelEntry) : ad_(ad) {}

protected:
    void init() override;
    void onTouchesBegan(Vec2 point) override;
    void onDiscard() override;

private:
    static constexpr int kPageCount = 4;

    void addPages(float y, float scale);
    void addControls(float y);
    void turn(Node* button, int pages);
    void startLevel();

    FullScreenAd ad_;
    /// From 0; `kPageCount` once Done has been pressed.
    int page_ = 0;
    ScrollView* pages_ = nullptr;
    Node* nextButton_ = nullptr;
    Node* prevButton_ = nullptr;
    Label* nextCaption_ = nullptr;
    std::array<Sprite*, kPageCount> dots_{};
};

}  // namespace wembleton
