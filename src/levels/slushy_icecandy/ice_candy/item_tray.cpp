/*
 * Four families of items, each with a tab button, video locks and pages of its own, take turns on
 * a single tray with one pair of arrows. openTab_ says whose turn it is, and is empty while the
 * tray is in; paging, picking and the close button depend on it. Opening goes through toggle(),
 * which first closes whatever was open. The tray and arrows slide, while the items stay in place
 * and are only shown or hidden.
 */
#include "levels/slushy_icecandy/ice_candy/item_tray.h"

#include "screens/screen.h"
#include "screens/video_lock.h"

namespace wembleton {
namespace {

struct TabLayout {
    float x;
    const char* itemPicture;
    float slideSeconds;
};
// Row by row in the order of Tab, whose values start at 1, so a tab's row is its number minus 1.
constexpr TabLayout kTabs[] = {
    {111, "Decoration_%d.png", 0.2f},
    {293, "candy_%d.png", 0.3f},
    {474, "face_%d.png", 0.2f},
    {659, "bg_%d.png", 0.2f},
};
constexpr int kTabCount = std::size(kTabs);
constexpr int kItemsPerTab = 10;
constexpr int kTabBarZ = 1;
constexpr float kItemSpacing = 150;
constexpr float kSlideSeconds = 0.2f;

// Heights above the bottom edge
constexpr float kClosedY = 0;
constexpr float kTabsY = 73;
constexpr float kArrowsY = 253;
constexpr float kItemsY = 256;
constexpr float kTrayY = 266;

// Items 4, 8, 9 and 10 cost a video; 1 to 3 and 5 to 7 are free.
bool costsVideo(int item) {
    return item > 7 || item % 4 == 0;
}

}  // namespace

void CandyItemTray::init() {
    tray_ = createSprite(this, "v6_upper_panel.png", {384, nearBottom(kClosedY)});
    forwardArrow_ = createSprite(this, "v4_panel_next.png", {731, nearBottom(kClosedY)});
    backArrow_ = createSprite(this, "v4_panel_prev.png", {39, nearBottom(kClosedY)});
    tabBar_ = createSprite(this, "v6_bottom_panel.png", {384, nearBottom(-101)}, kTabBarZ);
    // The arrows must exist by now, since each family is handed pointers to them.
    for (int tab = 1; tab <= kTabCount; ++tab) addFamily(tab);
    closeButton_ = createSprite(this, "Closer.png", {59, nearBottom(365)}, kTabBarZ);
    closeButton_->hide();
}

void CandyItemTray::addFamily(int tab) {
    const TabLayout& layout = kTabs[tab - 1];
    auto& [button, locks, items] = families_[tab - 1];
    button =
        createSprite(this, numbered("bottom_panel_%d.png", tab), {layout.x, nearBottom(kTabsY)}, kTabBarZ);
    locks = add<VideoLockedFamily>(1, kItemsPerTab,
                                   [tab](int item) { return keys::Tool_Sub_IceCandy(tab, item).name(); });
    items.setArrows(backArrow_, forwardArrow_);
    for (int number = 1; number <= kItemsPerTab; ++number) {
        // Slots count from 1 to 4, which puts the items at x = 150, 300, 450 and 600.
        const Vec2 place{kItemSpacing * items.slotOf(number), nearBottom(kItemsY)};
        Sprite* item = createSprite(this, numbered(layout.itemPicture, number), place);
        if (costsVideo(number)) locks->lock(number, item, item->size().center(), 0.9f);
        items.add(item);
    }
}

Vec2 CandyItemTray::firstTabPlace() const {
    return families_.front().button->position();
}

Vec2 CandyItemTray::wayToFirstItem() const {
    // With no tab open, the way leads to the first decoration.
    const ItemPages& items = family(openTab_.value_or(Tab::Decorations)).items;
    return items.wayTo(1, backArrow_, forwardArrow_)->position();
}

std::optional<CandyItemTray::Tab> CandyItemTray::tabAt(Vec2 point) const {
    for (int tab = 1; tab <= kTabCount; ++tab) {
        if (families_[tab - 1].button->box().contains(point)) return static_cast<Tab>(tab);
    }
    return std::nullopt;
}

bool CandyItemTray::toggle(Tab tab) {
    // Read before close(), which empties openTab_. With Candies open, toggling Candies only closes
    // it and answers false, while toggling Faces swaps the tabs and answers true.
    const bool wasOpen = openTab_ == tab;
    close();
    if (!wasOpen) open(tab);
    return !wasOpen;
}

void CandyItemTray::open(Tab tab) {
    const int number = static_cast<int>(tab);
    openTab_ = tab;
    // The button may still be shrinking from pressCloseButton, with its vanishing to come. Without
    // the stop and the reset it could disappear from the open tray or keep a wrong size.
    closeButton_->stopActions();
    closeButton_->setScale(1);
    closeButton_->show();
    family(tab).button->setPicture(numbered("bottom_panel_s%d.png", number));
    family(tab).items.showPage(1);
    slide(kTabs[number - 1].slideSeconds, kTrayY, kArrowsY);
}

void CandyItemTray::close() {
    if (!openTab_) return;
    // The items are hidden while openTab_ still names their family; after the reset it could not
    // be looked up.
    family(*openTab_).items.hideItems();
    openTab_.reset();
    closeButton_->hide();
    releaseTabs();
    slide(kSlideSeconds, kClosedY, kClosedY);
}

void CandyItemTray::slide(float traySeconds, float trayY, float arrowsY) {
    const auto slideTo = [](Node* node, float seconds, float y) {
        // Moves add up, so one that is still under way would carry the node past its target.
        node->stopActions();
        node->run(moveTo(seconds, {node->x(), nearBottom(y)}));
    };
    slideTo(tray_, traySeconds, trayY);
    slideTo(backArrow_, kSlideSeconds, arrowsY);
    slideTo(forwardArrow_, kSlideSeconds, arrowsY);
}

// Resets all four buttons and leaves openTab_ alone, so the open tab's items still answer.
void CandyItemTray::releaseTabs() {
    for (int tab = 1; tab <= kTabCount; ++tab)
        families_[tab - 1].button->setPicture(numbered("bottom_panel_%d.png", tab));
}

bool CandyItemTray::turnPageAt(Vec2 point) {
    // Until the tray is out, the arrows lie hidden behind the tab bar.
    return openTab_ && !isOnTabBar(point) && family(*openTab_).items.turnAt(point);
}

std::optional<CandyItemTray::Choice> CandyItemTray::itemAt(Vec2 point) const {
    // With the tray in, the number is 0 and no item is found, whatever the point.
    const int number = openTab_ ? family(*openTab_).items.itemAt(point) : 0;
    if (number == 0) return std::nullopt;
    return Choice{*openTab_, number};
}

bool CandyItemTray::isLocked(Choice item) const {
    return family(item.tab).locks->isLocked(item.number);
}

void CandyItemTray::requestVideo(Choice item) {
    family(item.tab).locks->requestVideo(item.number);
}

bool CandyItemTray::isOnCloseButton(Vec2 point) const {
    return openTab_ && closeButton_->box().contains(point);
}

void CandyItemTray::pressCloseButton() {
    close();
    // close() has just hidden the button, so it is shown again for its farewell. The two actions
    // run side by side, and the button vanishes after 0.2 seconds.
    closeButton_->show();
    closeButton_->run(backOut(sequence(scaleTo(0.2f, 0.8f), scaleTo(0.2f, 1))));
    closeButton_->run(delay(0.2f), vanish());
}

bool CandyItemTray::isOnTray(Vec2 point) const {
    return tray_->box().contains(point) || forwardArrow_->box().contains(point);
}

}  // namespace wembleton
