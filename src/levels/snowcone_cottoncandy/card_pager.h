#pragma once

#include "levels/shared/item_pages.h"
#include "screens/video_lock.h"

namespace wembleton {

/// Large cards to choose one from, two to a page; the even ones cost a video. Cards count from 1.
/// It hears no touch itself, and its space is the step's.
class CardPager : public Node {
public:
    static constexpr int kNoCard = 0;
    static constexpr Vec2 kLeftPlace{234, 512};
    static constexpr Vec2 kRightPlace{534, 512};
    /// How long a step ignores the finger after a page turn.
    static constexpr float kPageSeconds = 0.5f;

    using AddCard = std::function<Sprite*(Node* parent, int card, Vec2 position)>;

    CardPager(int count, AddCard addCard, VideoLockedFamily::KeyOf keyOf);

    Sprite* card(int number) const { return pages_.item(number); }

    /// Turns the page if the point is on a lit arrow, and says whether it did.
    bool turnPageAt(Vec2 point);
    /// The card at the point, unless it is locked: then its video is asked for instead.
    int freeCardAt(Vec2 point);
    /// All else goes, and the card grows to its full size on its way to `place`.
    void keepOnly(int number, Vec2 place);

protected:
    void init() override;

private:
    void showPage(int page);

    int count_;
    AddCard addCard_;
    VideoLockedFamily* locks_;
    ItemPages pages_{2};
    Sprite* pageNextButton = nullptr;
    Sprite* pagePrevButton = nullptr;
};

}  // namespace wembleton
