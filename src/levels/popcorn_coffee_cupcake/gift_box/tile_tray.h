#pragma once

#include "levels/shared/item_pages.h"
#include "screens/video_lock.h"

namespace wembleton {

/// The gift box's tray of eight tiles on two pages; the last tile of each page costs a video.
/// It starts below the screen and hears no touch itself. Points are in its parent's space.
class TileTray : public Layer {
public:
    static constexpr int kNoTile = 0;
    static constexpr float kSlideSeconds = 0.5f;

    /// What the tray offers. Tiles are numbered from 1.
    struct Stock {
        /// Tells this stock's unlock keys from the others'.
        int family = 0;
        float tileScale = 1;
        std::function<Sprite*(int tile)> makeTile;
    };

    static Action slideIn();
    static Action slideOut();

    /// Replaces the tiles and opens the first page, with nothing chosen.
    void offer(const Stock& stock);

    /// The shown tile there, unless it is the chosen one.
    int tileAt(Vec2 point) const;
    Vec2 placeOfTile(int tile) const { return position() + pages_.item(tile)->position(); }
    /// Asks for the video if the tile is locked, and says whether it is.
    bool offerVideoFor(int tile);
    /// Greys that tile and no other.
    void choose(int tile);
    /// Turns the page if the point is on a lit arrow, and says whether it did.
    bool turnPageAt(Vec2 point);

protected:
    void init() override;

private:
    static constexpr int kTilesPerPage = 4;

    void showPage(int page);

    ItemPages pages_{kTilesPerPage};
    VideoLockedFamily* locks_ = nullptr;
    Sprite* pagePrevButton = nullptr;
    Sprite* pageNextButton = nullptr;
    int chosen_ = kNoTile;
};

}  // namespace wembleton
