#pragma once

#include <array>

#include "levels/shared/item_pages.h"
#include "screens/video_lock.h"

namespace wembleton {

/// A board over a dimmed room, from which one of four things is chosen once; the fourth costs a video.
/// It rests at the origin and hears no touch itself.
class ChoiceBoard : public Layer {
public:
    static constexpr int kNoTile = 0;
    static constexpr std::array<Vec2, 4> kTilePlaces{{{354, 501}, {690, 501}, {354, 260}, {690, 260}}};

    /// Tiles are numbered from 1.
    struct Stock {
        float dimmerScale = 1;
        std::function<Sprite*(int tile)> makeTile;
        VideoLockedFamily::KeyOf keyOf;
    };

    explicit ChoiceBoard(Stock stock) : stock_(std::move(stock)) {}

    bool isAway() const { return y() != 0; }
    /// No tile answers unless the board is at rest.
    int tileAt(Vec2 point) const;
    /// Asks for the video if the tile is locked, and says whether it is.
    bool offerVideoFor(int tile);
    /// The tile wobbles, and the board leaves for good.
    void choose(int tile);

protected:
    void init() override;

private:
    static constexpr int kTileCount = kTilePlaces.size();

    Stock stock_;
    ItemPages tiles_{kTileCount};
    VideoLockedFamily* locks_ = nullptr;
};

}  // namespace wembleton
