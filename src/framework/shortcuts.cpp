/*
 * Turns shortcut ids into labels and actions. A tap arrives as two stored keys, a click flag and
 * an id, and `followTappedShortcut` uses up both, so that one tap is followed once.
 */
#include "framework/shortcuts.h"

#include "engine/platform/application.h"
#include "host/demo_class.h"
#include "host/settings.h"
#include "host/stored_keys.h"

namespace wembleton {

std::string getAppShortCutName(int id) {
    switch (static_cast<Shortcut>(id)) {
        case Shortcut::PlayLevels: return "Play Levels";
        case Shortcut::MoreGames: return "More Games";
        case Shortcut::Support: return "Support";
        case Shortcut::MoreVideos: return "More Videos";
        case Shortcut::NotificationRemove: return "Notification Remove";
    }
    // Reached for an id outside the enum. With no default case above, a compiler can warn about a
    // shortcut that lacks a label.
    return {};
}

void followTappedShortcut() {
    if (!keys::ShortCutClick.get()) return;
    // Cleared before the action runs, so a further call returns at the check above.
    keys::ShortCutClick.set(false);

    const int id = keys::ShortCutTap.get();
    switch (static_cast<Shortcut>(id)) {
        case Shortcut::PlayLevels: break;
        case Shortcut::MoreGames: demoClass::showMoreAppWeb(settings().PromotionPageLink()); break;
        case Shortcut::Support: OpenURL(settings().MessagingChannelLink); break;
        case Shortcut::MoreVideos: demoClass::showMoreAppWeb(keys::youtubelink.get()); break;
        case Shortcut::NotificationRemove:
            // Removes the very shortcut that was tapped, whose id is 6, and only while the stored
            // flag is set.
            if (keys::NotificationRemove.get()) demoClass::RemoveDynamicAppShortCut(id);
            break;
    }
    keys::ShortCutTap.set(0);
}

void OpenURL(const std::string& url) {
    // With no current application the link is dropped silently.
    if (auto* application = engine::Application::current()) application->openUrl(url);
}

}  // namespace wembleton
