#pragma once

#include <map>

#include "levels/slushy_icecandy/slushy/panel.h"
#include "screens/video_lock.h"

namespace wembleton {

/// The numbers are part of file names and stored keys.
enum class DecorationTab { Straws = 1, StrawStickers, Stickers };

/// The tray that slides up with the thumbnails of one tab, four to a page.
class DecorationTray : public Layer {
public:
    using Choice = std::function<void(DecorationTab tab, int item)>;
    using Turned = std::function<void()>;

    static constexpr float kSlideSeconds = 0.5f;

    /// `chosen` hears of every tap on a thumbnail that is not locked, and `turned` of every page turn.
    DecorationTray(Choice chosen, Turned turned) : chosen_(std::move(chosen)), turned_(std::move(turned)) {}

    std::optional<DecorationTab> openTab() const { return openTab_; }
    void open(DecorationTab tab);
    void close();

    /// Acts on the arrow or thumbnail at a point of the parent's space, and answers whether there was one.
    bool pressAt(Vec2 point);
    /// Where a hand leads to an item of the open tab, in the parent's space now: the thumbnail while its
    /// page shows, or else the arrow that turns towards it.
    Vec2 wayToItem(int item) const;
    /// The chosen thumbnail of a tab wiggles, and takes no second tap, until this is called.
    void stopWiggling(DecorationTab tab);

private:
    struct Shelf {
        ItemPages pages{4};
        VideoLockedFamily* locks = nullptr;
    };

    void init() override;
    void addShelf(DecorationTab tab, const char* pictures, int count, int lastOfFreeRun);
    void pressArrow(Sprite* arrow, int step);
    void tapThumbnail(DecorationTab tab, int item);

    Choice chosen_;
    Turned turned_;
    std::map<DecorationTab, Shelf> shelves_;
    std::optional<DecorationTab> openTab_;
    Sprite* backArrow_ = nullptr;
    Sprite* nextArrow_ = nullptr;
};

}  // namespace wembleton
