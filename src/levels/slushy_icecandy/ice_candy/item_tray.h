#pragma once

#include <array>
#include <optional>

#include "framework/prelude.h"
#include "levels/shared/item_pages.h"

namespace wembleton {

class VideoLockedFamily;

/// The candy editor's four tabs and the tray that slides out from behind them. It lies at the origin
/// of its step, so points are the step's.
class CandyItemTray : public Node {
public:
    /// Numbered as the pictures and the video keys are.
    enum class Tab { Decorations = 1, Candies, Faces, Backgrounds };

    struct Choice {
        Tab tab;
        int number;
    };

    Vec2 firstTabPlace() const;
    /// Where a hand leads to the open tab's first item: the item while its page shows, or else the arrow
    /// that turns back to it.
    Vec2 wayToFirstItem() const;

    std::optional<Tab> tabAt(Vec2 point) const;
    /// Opens the tab on its first page, or closes it if it is open. Answers whether it is open now.
    bool toggle(Tab tab);
    void close();
    /// No tab looks pressed any more, although the tray may stay open.
    void releaseTabs();

    /// Answers whether an arrow was there.
    bool turnPageAt(Vec2 point);
    std::optional<Choice> itemAt(Vec2 point) const;
    bool isLocked(Choice item) const;
    void requestVideo(Choice item);

    bool isOnCloseButton(Vec2 point) const;
    /// Closes the tray, and the button goes a moment later.
    void pressCloseButton();
    /// The tray or its forward arrow, wherever they are just now.
    bool isOnTray(Vec2 point) const;
    bool isOnTabBar(Vec2 point) const { return tabBar_->box().contains(point); }

protected:
    void init() override;

private:
    struct Family {
        Sprite* button = nullptr;
        VideoLockedFamily* locks = nullptr;
        ItemPages items{4};
    };

    void addFamily(int tab);
    Family& family(Tab tab) { return families_[static_cast<int>(tab) - 1]; }
    const Family& family(Tab tab) const { return families_[static_cast<int>(tab) - 1]; }
    void open(Tab tab);
    void slide(float traySeconds, float trayY, float arrowsY);

    Sprite* tray_ = nullptr;
    Sprite* backArrow_ = nullptr;
    Sprite* forwardArrow_ = nullptr;
    Sprite* tabBar_ = nullptr;
    Sprite* closeButton_ = nullptr;
    std::array<Family, 4> families_;
    std::optional<Tab> openTab_;
};

}  // namespace wembleton
